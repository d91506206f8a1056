#include "layoutui/CLayoutViewBasic.h"

#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "layout/CLayoutContainer.h"
#include "layoutui/CCustomToolTipCtrl.h"
#include "riskdata/CRiskZone.h"

#include <QHelpEvent>

namespace LayoutMatrixUI {

QENTAR_IMPLEMENT_DYNAMIC(CLayoutViewBasic, CLayoutBase)

CLayoutViewBasic::CLayoutViewBasic(QWidget* parent)
    : CLayoutBase(parent)
    , m_accessPointLabel(QStringLiteral("Access point"))
    , m_toolTip(new CCustomToolTipCtrl(this))
{
    // Products are dropped from the product databases (CLayoutViewBasicExchange.cpp).
    (new COleDropTargetEx(this))->Register(this, this);
}

LayoutMatrixSpace::CLayoutObjectList CLayoutViewBasic::GetElementLst() const
{
    return GetDocument() ? GetDocument()->GetLayoutElementLst() : LayoutMatrixSpace::CLayoutObjectList();
}

void CLayoutViewBasic::UpdateModuleViews()
{
    if (IDocumentFrame* frame = GetDocument() ? GetDocument()->GetFrame() : nullptr)
        frame->UpdateModuleViews(nullptr, 0, false);
}

void CLayoutViewBasic::InvalidateElementRect(const QRect& rect)
{
    viewport()->update(DocToClient(rect).normalized().adjusted(-1, -1, 1, 1));
}

int CLayoutViewBasic::GetToolTipLabelText(const QPoint& clientPoint, QString& label, QString& description) const
{
    const CMovrekDoc* document = GetDocument();
    if (!document)
        return 0;
    const QPoint point = ClientToDoc(clientPoint);
    const RisksAssessmentSpace::CAccessPoints& accessPoints = document->GetAccessPointsArray();
    for (int i = 0; i < accessPoints.GetSize(); ++i) {
        const RisksAssessmentSpace::CRiskZone* accessPoint = accessPoints.GetAt(i);
        if (!accessPoint || !accessPoint->HitTest(&point, RisksAssessmentSpace::CRiskZone::LayoutOutline))
            continue;
        const QString tag = accessPoint->GetAccessPointTag(); // a shared text: copied first
        label = QStringLiteral("%1: %2").arg(m_accessPointLabel, tag);
        description = accessPoint->GetDescription();
        return 1;
    }
    return 0;
}

void CLayoutViewBasic::OnObjectRectChanged(LayoutMatrixSpace::CLayoutObject* object)
{
    if (auto* container = dynamic_cast<LayoutMatrixSpace::CLayoutContainer*>(object))
        container->UpdateContainerElementRects();
}

bool CLayoutViewBasic::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        m_toolTip->OnShow(static_cast<QHelpEvent*>(event)->globalPos());
        return true;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
        m_toolTip->hide();
        break;
    default:
        break;
    }
    return CLayoutBase::viewportEvent(event);
}

} // namespace LayoutMatrixUI
