#include "layoutui/CLayoutViewBasic.h"

#include "layout/CLayoutLink.h"

namespace LayoutMatrixUI {

QENTAR_IMPLEMENT_DYNAMIC(CLayoutViewBasic, CObject)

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

} // namespace LayoutMatrixUI
