#pragma once

#include <QImage>
#include <QSize>

// The program's start-up picture, drawn at the given size. Its lower band stays dark so the
// splash window's white step text and progress bar read well over it.
QImage DrawSplashPicture(const QSize& size = QSize(521, 326));
