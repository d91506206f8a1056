#pragma once

#include <QPoint>
#include <QRect>

// Where the box's top left goes so that the box lies within the area, or starts at its top
// left when it is the bigger.
QPoint KeptInside(const QRect& box, const QRect& area);
