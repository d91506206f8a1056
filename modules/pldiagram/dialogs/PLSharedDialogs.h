#pragma once

#include "modules/common/ModuleSupport.h"

// What the dialogs shared by the PL modules (the required-PL page and its measure chooser)
// take from the module that links them: its texts, pictures and modal runs.
namespace PLSharedDialogs {

using ModuleSupport::Bitmap;
using ModuleSupport::LookupText;
using ModuleSupport::RunModal;
using ModuleSupport::SetTextByKey;

} // namespace PLSharedDialogs
