#pragma once

#include "layout/CLayoutObjectList.h"

#include <QRect>

class QPainter;

namespace LayoutMatrixSpace {

class CLayoutObject;

// Draws a layout's objects into a painter for the area it paints, passing over every object
// whose paint bounds (CLayoutObject::GetPaintBounds) do not meet that area. A link passed over
// keeps the points of its last drawing, which its hit tests go on using.
class LayoutPainter
{
public:
    // The area is in layout units, right and upper edge exclusive.
    LayoutPainter(QPainter* painter, const QRect& area) : m_painter(painter), m_area(area) {}

    // The visible objects of the list, in list order, each container but an embedded solution
    // followed by the elements it holds (its own drawing leaves them out; an invisible container
    // hides them), then the visible links of the list whose two ends are visible. Gives how
    // many objects were drawn.
    int Draw(const CLayoutObjectList& objects) const;

private:
    bool shows(const CLayoutObject& object) const;
    int drawElement(CLayoutObject& object) const;

    QPainter* m_painter;
    QRect m_area;
};

} // namespace LayoutMatrixSpace
