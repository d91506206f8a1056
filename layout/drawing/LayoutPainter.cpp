#include "layout/drawing/LayoutPainter.h"

#include "layout/CLayoutContainer.h"
#include "layout/CLayoutLink.h"

namespace LayoutMatrixSpace {

int LayoutPainter::Draw(const CLayoutObjectList& objects) const
{
    if (!m_painter)
        return 0;
    int drawn = 0;
    for (CLayoutObject* object : objects) {
        if (object && !object->IsLayoutLink() && object->IsVisible())
            drawn += drawElement(*object);
    }
    for (CLayoutObject* object : objects) {
        if (!object || !object->IsLayoutLink() || !object->IsVisible())
            continue;
        auto& link = static_cast<CLayoutLink&>(*object);
        if (link.AllElementsAreVisible() && Shows(link)) {
            draw(link);
            ++drawn;
        }
    }
    return drawn;
}

void LayoutPainter::draw(CLayoutObject& object) const
{
    if (m_draw)
        m_draw(object, m_painter);
    else
        object.Draw(m_painter);
}

bool LayoutPainter::Shows(const CLayoutObject& object) const
{
    return m_area.intersects(object.GetPaintBounds());
}

int LayoutPainter::drawElement(CLayoutObject& object) const
{
    int drawn = 0;
    if (Shows(object)) {
        draw(object);
        drawn = 1;
    }
    // Held elements lie in their container's slots, yet each is tested on its own. An
    // embedded solution's picture stands for what it holds, which has no slots to be drawn in.
    if (object.IsContainer() && !object.IsESSElement()) {
        for (CLayoutElement* element : static_cast<CLayoutContainer&>(object).GetContainedElements()) {
            if (element && element->IsVisible())
                drawn += drawElement(*element);
        }
    }
    return drawn;
}

} // namespace LayoutMatrixSpace
