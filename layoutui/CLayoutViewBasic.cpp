#include "layoutui/CLayoutViewBasic.h"

#include "layout/CLayoutContainer.h"
#include "layout/CLayoutLink.h"

namespace LayoutMatrixUI {

QENTAR_IMPLEMENT_DYNAMIC(CLayoutViewBasic, CLayoutBase)

CLayoutViewBasic::CLayoutViewBasic(QWidget* parent) : CLayoutBase(parent) {}

void CLayoutViewBasic::InvalidateElementRect(const QRect& rect)
{
    viewport()->update(DocToClient(rect).normalized().adjusted(-1, -1, 1, 1));
}

void CLayoutViewBasic::DrawLinks(QPainter* painter, const LayoutMatrixSpace::CLayoutObjectList& objects)
{
    using LayoutMatrixSpace::CLayoutLink;
    CLayoutLink::EnableDrawValidationWidget(ShowsValidationWidget());
    CLayoutLink::EnableDrawOSSDsWidget(ShowsOSSDsWidget());
    CLayoutLink::EnableDrawSFReference(ShowsSFReference());
    for (LayoutMatrixSpace::CLayoutObject* object : objects) {
        if (object && object->IsLayoutLink())
            object->Draw(painter);
    }
}

void CLayoutViewBasic::OnObjectRectChanged(LayoutMatrixSpace::CLayoutObject* object)
{
    if (auto* container = dynamic_cast<LayoutMatrixSpace::CLayoutContainer*>(object))
        container->UpdateContainerElementRects();
}

void CLayoutViewBasic::OnDraw(QPainter* dc)
{
    DrawGrid(dc);
}

} // namespace LayoutMatrixUI
