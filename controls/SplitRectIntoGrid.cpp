#include "controls/SplitRectIntoGrid.h"

namespace {

// The smallest k with k * k >= n, exact where a floating square root may not be.
unsigned ceilSqrt(unsigned n)
{
    unsigned k = 0;
    while (static_cast<unsigned long long>(k) * k < n)
        ++k;
    return k;
}

} // namespace

std::vector<QRect> SplitRectIntoGrid(const QRect& rect, unsigned count)
{
    if (count < 2)
        return {rect};
    const int fullRows = static_cast<int>(ceilSqrt(count));
    const int perRow = static_cast<int>(count) / fullRows;
    const int rest = static_cast<int>(count) % fullRows;
    const int rows = fullRows + (rest > 0 ? 1 : 0);
    const int height = rect.height() / rows;
    const int width = rect.width() / perRow;

    std::vector<QRect> cells;
    cells.reserve(count);
    for (int row = 0; row < fullRows; ++row)
        for (int place = 0; place < perRow; ++place)
            cells.emplace_back(rect.left() + place * width, rect.top() + row * height, width, height);
    if (rest > 0) {
        const int lastWidth = rect.width() / rest;
        for (int place = 0; place < rest; ++place)
            cells.emplace_back(rect.left() + place * lastWidth, rect.top() + fullRows * height, lastWidth, height);
    }
    return cells;
}
