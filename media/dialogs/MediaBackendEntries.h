#pragma once

#include "media/dialogs/ICaptureManager.h"
#include "media/dialogs/IVideoPlayback.h"

// The entries of the library that holds the program's Qt Multimedia back ends. The program
// loads it only when a dialog first asks for a camera or a film, so Qt Multimedia and its
// codecs are not mapped at start-up. Each entry hands over a new back end that the caller owns.
extern "C" {
ICaptureManager* CreateQtCaptureManager();
IVideoPlayback* CreateQtVideoPlayback();
}
