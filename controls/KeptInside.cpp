#include "controls/KeptInside.h"

#include <algorithm>

QPoint KeptInside(const QRect& box, const QRect& area)
{
    const int left = std::clamp(box.left(), area.left(), std::max(area.left(), area.right() + 1 - box.width()));
    const int top = std::clamp(box.top(), area.top(), std::max(area.top(), area.bottom() + 1 - box.height()));
    return QPoint(left, top);
}
