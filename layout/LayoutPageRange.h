#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <span>

class CArchive;

namespace LayoutMatrixSpace {

// The coordinates and lengths (0.1 mm) that a stored layout record may hold. A page is as
// large as its background picture; the range lies far beyond any such page and far enough
// inside int that the arithmetic done on stored values (label strips, centres, moves, zoomed
// device coordinates) cannot overflow. Values are checked when read, so a damaged record is
// refused with the reader's error instead of reaching that arithmetic.
class LayoutPageRange
{
public:
    static constexpr int Limit = 1'000'000;

    static bool Contains(int value) { return value >= -Limit && value <= Limit; }
    static bool Contains(const QPoint& point) { return Contains(point.x()) && Contains(point.y()); }
    // All four edges.
    static bool Contains(const QRect& rect)
    {
        return Contains(rect.left()) && Contains(rect.top()) && Contains(rect.right()) && Contains(rect.bottom());
    }
    static bool Contains(const QSize& size) { return Contains(size.width()) && Contains(size.height()); }
    static bool Contains(std::span<const QPoint> points);

    // A stored rectangle, checked when read.
    static void Exchange(CArchive& ar, QRect& rect, const char* what);
    // Throws the archive's error for a stored value outside the range; what names the value.
    template <class T>
    static void Require(const CArchive& ar, const T& value, const char* what)
    {
        if (!Contains(value))
            refuse(ar, what);
    }

private:
    [[noreturn]] static void refuse(const CArchive& ar, const char* what);
};

} // namespace LayoutMatrixSpace
