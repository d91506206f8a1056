#include "layoutui/CLayoutViewBasic.h"

#include "app/CMainFrame.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "layout/CLayoutElement.h"
#include "layoutui/CComponentsGrid.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskui/CTabbedViewView.h"

#include <QDockWidget>

using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutObject;

namespace LayoutMatrixUI {

IDocumentFrame* CLayoutViewBasic::documentFrame() const
{
    return GetDocument() ? GetDocument()->GetFrame() : nullptr;
}

CMainFrame* CLayoutViewBasic::mainFrame() const
{
    return dynamic_cast<CMainFrame*>(documentFrame());
}

// ---------------------------------------------------------------- status bar and tooltip

QString CLayoutViewBasic::ElementStatusText(const CLayoutElement* element)
{
    if (!element)
        return QString();
    const QString id = QStringLiteral("%1").arg(element->GetId(), 4, 10, QLatin1Char('0'));
    const QString code = element->GetUserCode();
    const QString description = element->GetDescription().left(64);
    if (!code.isEmpty() && !description.isEmpty())
        return QStringLiteral("%1 - %2, %3").arg(id, code, description);
    if (code.isEmpty() && !description.isEmpty())
        return QStringLiteral("%1 - %2").arg(id, description);
    return QStringLiteral("%1 - %2").arg(id, code);
}

void CLayoutViewBasic::ShowElementInfoOnStatusBar(CLayoutElement* element)
{
    if (IDocumentFrame* frame = documentFrame())
        frame->SetStatusBarText(ElementStatusText(element));
}

int CLayoutViewBasic::GetToolTipLabelText(const QPoint& clientPoint, QString& label, QString& description) const
{
    const CMovrekDoc* document = GetDocument();
    if (!document)
        return 0;
    AccessPointArray found;
    GetAccessPointsOnPoint(ClientToDoc(clientPoint), &document->GetAccessPointsArray(), found);
    const RisksAssessmentSpace::CRiskZone* smallest = GetLowestAPArea(found);
    if (!smallest)
        return 0;
    const QString tag = smallest->GetAccessPointTag(); // a shared text: copied first
    label = QStringLiteral("%1: %2").arg(m_accessPointLabel, tag);
    description = smallest->GetDescription();
    return 1;
}

// ---------------------------------------------------------------- selection and the panes

void CLayoutViewBasic::SelectElementById(long id, int clear)
{
    CMovrekDoc* document = GetDocument();
    if (id < 0 || !document)
        return;
    if (CLayoutElement* element = document->LayoutFindElementById(id))
        SelectElement(element, clear, 1);
}

int CLayoutViewBasic::SelectElement(CLayoutObject* object, int clear, int showInTabbedView)
{
    CMainFrame* frame = mainFrame();
    if (!CLayoutBase::SelectElement(object, clear)) {
        if (frame)
            frame->RefreshElementPropertyPane();
        return 0;
    }
    if (frame)
        frame->NotifyElementSelected(object, 0xFF);
    if (auto* element = dynamic_cast<CLayoutElement*>(object); element && showInTabbedView)
        SelectElementOnTabbedView(element);
    return 1;
}

int CLayoutViewBasic::SelectElementOnTabbedView(CLayoutElement* element)
{
    auto* tabs = GetTabsView();
    CustomUICtrls::CComponentsGrid* grid = tabs ? tabs->GetComponentsGrid() : nullptr;
    if (!grid || !element)
        return 0;
    for (int row = 1; row < grid->GetRowCount(); ++row) {
        if (grid->GetElementByRow(unsigned(row)) != element)
            continue;
        grid->EnsureRowVisible(unsigned(row));
        return grid->SelectRow(unsigned(row), true) ? 1 : 0;
    }
    return 0;
}

void CLayoutViewBasic::UpdateTabbedViewForElement(CLayoutElement* element, QWidget* view)
{
    auto* tabs = dynamic_cast<RiskAssessmentUI::CTabbedViewView*>(view ? view : GetTabsView());
    CMovrekDoc* document = GetDocument();
    if (!element || !tabs || !document)
        return;
    // The rows are rebuilt from the layout: the element's own row, or the row it now needs.
    if (CustomUICtrls::CComponentsGrid* grid = tabs->GetComponentsGrid())
        grid->Populate(document->IsEditAllowed(), nullptr);
    if (element->IsESSElement())
        tabs->UpdateTabs(this);
}

void CLayoutViewBasic::SelectSubsystems(const std::vector<long>& subsystemIds)
{
    CMovrekDoc* document = GetDocument();
    UnSelectAll();
    if (!document)
        return;
    for (long subsystemId : subsystemIds) {
        std::set<long> elementIds;
        document->GetPLGfxData().GetAllLayoutIdRefs(subsystemId, elementIds, true);
        for (long elementId : elementIds)
            if (CLayoutElement* element = document->LayoutFindElementById(elementId))
                SelectElement(element, 0, 0);
    }
}

void CLayoutViewBasic::RefreshGridTabs(int a, int b, int c, int d, int e, int f, int g)
{
    if (RiskAssessmentUI::CTabbedViewView* tabs = GetTabsView(); tabs && (a || b || c || d || e || f || g))
        tabs->UpdateTabs(this);
}

QWidget* CLayoutViewBasic::elementsPane() const
{
    CMainFrame* frame = mainFrame();
    return frame ? frame->GetElementsPane() : nullptr;
}

void CLayoutViewBasic::OnShowElementsPane()
{
    if (QWidget* pane = elementsPane())
        pane->setVisible(!pane->isVisible());
}

int CLayoutViewBasic::UnSelectObject(const CLayoutObject* object)
{
    if (!object)
        return 0;
    InvalidateElementRect(object);
    return m_tracker.Remove(const_cast<CLayoutObject*>(object));
}

int CLayoutViewBasic::OnAppMsgDocumentClose(qintptr, qintptr)
{
    // The next project's page is fitted when the view shows it.
    FitWhenShown();
    SetTool(ToolNone);
    TrackerRemoveAll();
    return 0;
}

} // namespace LayoutMatrixUI
