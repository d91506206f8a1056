#pragma once

#include "layout/CLayoutObjectList.h"

#include <QRect>

#include <functional>

class QPainter;

namespace LayoutMatrixSpace {

class CLayoutObject;

// Draws a layout's objects into a painter for the area it paints, passing over every object
// whose paint bounds (CLayoutObject::GetPaintBounds) do not meet that area. A link passed over
// keeps the points of its last drawing, which its hit tests go on using.
class LayoutPainter
{
public:
    // How a view draws an object shown; its own Draw when not given.
    using DrawFn = std::function<void(CLayoutObject& object, QPainter* painter)>;

    // The area is in layout units, right and upper edge exclusive.
    LayoutPainter(QPainter* painter, const QRect& area, DrawFn draw = {})
        : m_painter(painter), m_area(area), m_draw(std::move(draw))
    {
    }

    // The visible objects of the list, in list order, each container but an embedded solution
    // followed by the elements it holds (its own drawing leaves them out; an invisible container
    // hides them), then the visible links of the list whose two ends are visible. Gives how
    // many objects were drawn.
    int Draw(const CLayoutObjectList& objects) const;

    // Whether the object's paint bounds meet the area.
    bool Shows(const CLayoutObject& object) const;

private:
    int drawElement(CLayoutObject& object) const;
    void draw(CLayoutObject& object) const;

    QPainter* m_painter;
    QRect m_area;
    DrawFn m_draw;
};

} // namespace LayoutMatrixSpace
