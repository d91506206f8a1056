#pragma once

#include <QRect>
#include <vector>

// Shares a rectangle among `count` cells: rows of equal height, the full rows first, a last
// row holding what is left over. Fewer than two cells get the whole rectangle.
std::vector<QRect> SplitRectIntoGrid(const QRect& rect, unsigned count);
