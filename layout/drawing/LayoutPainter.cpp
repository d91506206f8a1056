#include "layout/drawing/LayoutPainter.h"

#include "layout/CLayoutContainer.h"
#include "layout/CLayoutLink.h"

#include <vector>

namespace LayoutMatrixSpace {

int LayoutPainter::Draw(const CLayoutObjectList& objects) const
{
    if (!m_painter)
        return 0;
    int drawn = 0;
    // One pass tells the links from the elements, which are drawn first, and keeps the links in
    // view. Links are tested before any element is drawn: the elements a link joins are then
    // still in the processor's caches, from which drawing a screenful of pixels would push them.
    std::vector<CLayoutObject*> elements;
    std::vector<CLayoutLink*> links;
    elements.reserve(objects.size());
    links.reserve(objects.size());
    for (CLayoutObject* object : objects) {
        if (!object || !object->IsVisible())
            continue;
        if (!object->IsLayoutLink())
            elements.push_back(object);
        else if (auto* link = static_cast<CLayoutLink*>(object); link->AllElementsAreVisible() && Shows(*link))
            links.push_back(link);
    }
    for (CLayoutObject* element : elements)
        drawn += drawElement(*element);
    for (CLayoutLink* link : links)
        draw(*link);
    return drawn + int(links.size());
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
