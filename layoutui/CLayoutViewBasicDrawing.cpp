// The document's layout as the layout views draw it.
#include "layoutui/CLayoutViewBasic.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutLink.h"
#include "serialization/CMetaFile.h"
#include "serialization/CPicture.h"

namespace LayoutMatrixUI {

void CLayoutViewBasic::InvalidateElementRect(const LayoutMatrixSpace::CLayoutObject* object)
{
    CLayoutBase::InvalidateElementRect(object);
    const CMovrekDoc* document = GetDocument();
    const auto* element = dynamic_cast<const LayoutMatrixSpace::CLayoutElement*>(object);
    if (!document || !element || !document->LayoutDrawLinks())
        return;
    std::vector<LayoutMatrixSpace::CLayoutLink*> links;
    document->LayoutGetLinksForElement(element, links, 1, 1);
    for (const LayoutMatrixSpace::CLayoutLink* link : links)
        CLayoutBase::InvalidateElementRect(link);
}

void CLayoutViewBasic::DrawElements(QPainter* dc)
{
    if (CMovrekDoc* document = GetDocument())
        DrawElementList(dc, &document->GetLayoutElementLst());
}

void CLayoutViewBasic::DrawAccessPoints(QPainter* dc)
{
    if (const CMovrekDoc* document = GetDocument())
        DrawAccessPoints(dc, &document->GetAccessPointsArray(), &document->GetLabelsFont(), LayoutZoneMode,
                         document->LayoutGetDrawAPGrayScale());
}

void CLayoutViewBasic::DrawLinks(QPainter* dc)
{
    if (CMovrekDoc* document = GetDocument(); document && document->LayoutDrawLinks())
        DrawLinks(dc, &document->GetLayoutLinkLst(), document->LayoutGetDrawLinkOpt());
}

void CLayoutViewBasic::DrawBackgroundImg(QPainter* dc)
{
    const CMovrekDoc* document = GetDocument();
    if (!document || !document->LayoutGetDrawBkgndImg())
        return;
    const int type = document->LayoutUsesExImg() ? document->GetLayoutBkgImageType() : document->GetBkgImageType();
    if (type == 1)
        DrawImage(dc);
    else if (type == 2)
        DrawMetaFile(dc);
}

void CLayoutViewBasic::DrawImage(QPainter* dc)
{
    if (const CMovrekDoc* document = GetDocument())
        DrawImage(dc, document->LayoutUsesExImg()
                          ? document->GetLayoutBkgImage(document->LayoutGetDrawBkgndImgGrayScale() != 0)
                          : document->GetBkgImage());
}

void CLayoutViewBasic::DrawMetaFile(QPainter* dc)
{
    if (CMovrekDoc* document = GetDocument())
        DrawMetaFile(dc, document->LayoutUsesExImg() ? &document->GetLayoutBkgWMF() : &document->GetBkgWMF());
}

} // namespace LayoutMatrixUI
