#pragma once

#include <QImage>
#include <QSize>

// The program's bitmap resource that holds its start-up picture.
inline constexpr int SplashPictureId = 191;
inline constexpr QSize SplashPictureSize(521, 326);

// The start-up picture: the program's bitmap stretched to the splash window's size, in the
// format the window draws without converting it, on any thread. Null when the program has no
// such bitmap or it cannot be read. Its lower band stays dark so the splash window's white step
// text and progress bar read well over it.
QImage ReadSplashPicture(int id = SplashPictureId);
