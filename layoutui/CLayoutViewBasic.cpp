#include "layoutui/CLayoutViewBasic.h"

#include "app/CViewMessage.h"
#include "services/IAppInterface.h"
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
    , m_accessPointLabel(IAppInterface::TextOf(QStringLiteral("REPORT_MSG"), QStringLiteral("ZONE_LABEL"),
                                               QStringLiteral("Access Point")))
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

void CLayoutViewBasic::OnObjectRectChanged(LayoutMatrixSpace::CLayoutObject* object)
{
    if (auto* container = dynamic_cast<LayoutMatrixSpace::CLayoutContainer*>(object))
        container->UpdateContainerElementRects();
}

bool CLayoutViewBasic::event(QEvent* event)
{
    if (event->type() != QEvent::Type(CViewMessage::ContentsDeleted))
        return CLayoutBase::event(event);
    const auto* message = dynamic_cast<const CViewMessage*>(event);
    OnAppMsgDocumentClose(0, message ? message->lParam() : 0);
    event->accept();
    return true;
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
