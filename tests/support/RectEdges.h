#pragma once

#include <QRect>

// A rectangle by its edges, right and bottom exclusive, as Windows-style boxes are stored.
inline QRect edges(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}
