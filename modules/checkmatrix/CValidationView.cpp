#include "modules/checkmatrix/CValidationView.h"

#include "app/CViewMessage.h"
#include "controls/CModelessWithMenu.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CValidableElement.h"
#include "layout/drawing/LayoutPainter.h"
#include "modules/checkmatrix/CValDataForm.h"
#include "modules/checkmatrix/CValidationTabbedViews.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/reports/OutLinkPairs.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/CZoneSelectorDlg.h"

#include <QPaintEvent>

#include <algorithm>
#include <QPainter>
#include <QPicture>

using LayoutMatrixSpace::CLayoutLink;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CValidableElement;

namespace {

const quint32 ValidatedLink = RGBValue(0, 255, 0);
const quint32 PendingLink = RGBValue(128, 128, 128);
// How far left of the mouse a widget's centre may lie and still be looked at.
constexpr int WidgetReach = 6;
// The table stands below and right of the widget's centre.
const QPoint TableOffset(10, 10);

// One table on screen for all validation views: where it stands in client coordinates, whose
// it is, and where it is drawn in document coordinates.
QRect s_rcShownTable;
CLayoutLink* s_pHotLink = nullptr;
QPoint s_hotTableAt;

} // namespace

QENTAR_IMPLEMENT_DYNAMIC(CValidationView, CLayoutViewBasic)

CValidationView::CValidationView(QWidget* parent) : CLayoutViewBasic(parent) {}

CValidationView::~CValidationView()
{
    s_pHotLink = nullptr;
    s_rcShownTable = QRect();
}

// ---------------------------------------------------------------- drawing

void CValidationView::DrawElements(QPainter* dc)
{
    const CMovrekDoc* document = GetDocument();
    if (document && document->GetValidationMethod() == CValidableElement::StepByStep)
        DrawElementsStepByStep(dc);
    else
        DrawElementsFastMode(dc);
}

void CValidationView::DrawElementsStepByStep(QPainter* dc)
{
    drawElementsFor(dc, CValidableElement::StepByStep);
}

void CValidationView::DrawElementsFastMode(QPainter* dc)
{
    drawElementsFor(dc, CValidableElement::FastMethod);
}

void CValidationView::drawElementsFor(QPainter* dc, int mode)
{
    CMovrekDoc* document = GetDocument();
    if (!document)
        return;
    const auto byState = [mode](CLayoutObject& object, QPainter* painter) {
        const auto* validable = dynamic_cast<const CValidableElement*>(&object);
        if (!validable || validable->AllTestAndValidationsCompleted(CValidableElement::validationMode(mode)))
            object.Draw(painter);
        else if (auto* element = dynamic_cast<LayoutMatrixSpace::CLayoutElement*>(&object))
            element->DrawGrayscale(painter);
    };
    LayoutMatrixSpace::LayoutPainter(dc, PaintedArea(dc, DocumentSize()), byState)
        .Draw(document->GetLayoutElementLst());
}

void CValidationView::DrawLinks(QPainter* dc)
{
    // Rebuilt at every drawing: a hover never reaches a link the document deleted since.
    m_mapValWidgets.clear();
    CMovrekDoc* document = GetDocument();
    if (!document || !document->LayoutDrawLinks())
        return;
    CLayoutLink::EnableDrawOSSDsWidget(IsDrawOSSDsWidgetEnabled());
    if (IsDrawValidationWidgetEnabled() && document->GetValidationMethod() == CValidableElement::StepByStep)
        CLayoutLink::EnableDrawValidationWidget(1);
    const CLayoutObject* selected = GetSelectedItem();
    const int option = document->LayoutGetDrawLinkOpt();
    if (option == 1 && (!selected || !selected->IsVisible()))
        return;
    if (option != 0 && option != 1)
        return;
    // A link outside the painted area keeps its widget where its last drawing put it.
    const LayoutMatrixSpace::LayoutPainter area(dc, PaintedArea(dc, DocumentSize()));
    for (CLayoutObject* object : document->GetLayoutLinkLst()) {
        auto* link = static_cast<CLayoutLink*>(object);
        const bool drawn = option == 0 ? link->AllElementsAreVisible() != 0
                                       : link->GetInputElement() == selected || link->GetOutputElement() == selected;
        if (drawn && area.Shows(*link))
            link->DrawValidation(dc, ValidatedLink, PendingLink);
        // Of two widgets with the same centre the first drawn keeps the place.
        if (!link->IsEmptyValidation())
            m_mapValWidgets.emplace(link->GetValWidgetPoint().x(), link);
    }
}

// ---------------------------------------------------------------- the link tables

void CValidationView::OnMouseMove(int flags, const QPoint& clientPoint)
{
    if (IsDrawValidationWidgetEnabled() && !m_mapValWidgets.empty())
        hoverWidgetAt(ClientToDoc(clientPoint));
    CLayoutViewBasic::OnMouseMove(flags, clientPoint);
}

void CValidationView::hoverWidgetAt(const QPoint& point)
{
    CLayoutLink* hot = nullptr;
    for (auto entry = m_mapValWidgets.lower_bound(point.x() - WidgetReach); entry != m_mapValWidgets.end(); ++entry) {
        const auto& [centreX, link] = *entry;
        // Further widgets stand right of the mouse.
        if (centreX - link->GetValidationWidgetRadius() > point.x())
            break;
        if (link->HitTestValidationWidget(point)) {
            hot = link;
            break;
        }
    }
    // The table shown last goes; the one under the mouse is drawn again.
    if (!s_rcShownTable.isEmpty())
        InvalidateClient(s_rcShownTable);
    s_pHotLink = hot;
    if (!hot) {
        s_rcShownTable = QRect();
        return;
    }
    s_hotTableAt = QPoint(hot->GetValWidgetPoint().x(), hot->GetValWidgetPoint().y()) + TableOffset;
    // Measured on a recording: the table itself is drawn over the page when it is painted.
    QPicture measure;
    QPainter painter(&measure);
    hot->DrawValidationTable(&painter, s_hotTableAt, m_rcValTable);
    painter.end();
    s_rcShownTable = DocToClient(m_rcValTable).normalized().adjusted(-2, -2, 2, 2);
    InvalidateClient(s_rcShownTable);
}

void CValidationView::paintEvent(QPaintEvent* event)
{
    CLayoutViewBasic::paintEvent(event);
    if (!s_pHotLink || !IsDrawValidationWidgetEnabled())
        return;
    // Only a link of this drawing, found by address alone: the document may have deleted the
    // one hovered before, which must not be touched.
    const bool drawn = std::any_of(m_mapValWidgets.begin(), m_mapValWidgets.end(),
                                   [](const auto& entry) { return entry.second == s_pHotLink; });
    if (!drawn) {
        s_pHotLink = nullptr;
        return;
    }
    QPainter painter(viewport());
    OnPrepareDC(&painter);
    QRect table;
    s_pHotLink->DrawValidationTable(&painter, s_hotTableAt, table);
}

CLayoutLink* CValidationView::HotLink()
{
    return s_pHotLink;
}

// ---------------------------------------------------------------- updates and activation

bool CValidationView::OnObjectMove(CLayoutObject*, const QRect&, bool)
{
    return false;
}

void CValidationView::OnUpdate(QWidget* sender, qintptr hint, CObject*)
{
    if (hint != 1 && hint != 2) {
        CLayoutViewBasic::OnUpdate(sender, hint, nullptr);
        return;
    }
    // Access points, pictures, safety functions or hazards: only the data form shows them.
    if (CValDataForm* form = CheckMatrixModule::DataForm())
        form->OnUpdate(form, 0, nullptr);
}

int CValidationView::OnAppMsg(qintptr, qintptr lParam)
{
    OnUpdate(nullptr, lParam, nullptr);
    return 0;
}

void CValidationView::OnActivateView(bool activate, QWidget* activated, QWidget* deactivated)
{
    CLayoutViewBasic::OnActivateView(activate, activated, deactivated);
    if (activate) {
        if (activated != deactivated)
            if (RiskAssessmentUI::CTabbedViewView* tabs = GetTabsView())
                tabs->UpdateTabs(deactivated);
        return;
    }
    const CMovrekDoc* document = GetDocument();
    if (document && !document->GetLayoutElementLst().empty() && activated != CheckMatrixModule::DataForm())
        UnSelectAll();
}

void CValidationView::OnEditSelection(const QPoint& point)
{
    CMovrekDoc* document = GetDocument();
    if (!document)
        return;
    if (CLayoutElement* element = GetElementFromPoint(point, &document->GetLayoutElementLst());
        element && CheckMatrixModule::UserCanEdit()) {
        EditElement(element, this, 1, nullptr);
        return;
    }
    if (!IsAccessPointSelected())
        return;
    AccessPointArray found;
    GetAccessPointsOnPoint(ClientToDoc(point), &document->GetAccessPointsArray(), found);
    RisksAssessmentSpace::CRiskZone* chosen = found.size() == 1 ? found.front() : GetSelectedAccessPoint();
    if (found.size() >= 2) {
        RiskAssessmentUI::CZoneSelectorDlg selector(this);
        selector.m_offered = found;
        if (CheckMatrixModule::RunModal(selector) != MsgBox::IDOK)
            return;
        if (selector.m_selected)
            chosen = selector.m_selected;
    }
    ZoneMeasuresValidation(chosen);
}

int CValidationView::OnAppMsgDocumentClose(qintptr wParam, qintptr lParam)
{
    CLayoutViewBasic::OnAppMsgDocumentClose(wParam, lParam);
    UnSelectAll();
    m_mapValWidgets.clear();
    s_pHotLink = nullptr;
    s_rcShownTable = QRect();
    return 0;
}

bool CValidationView::event(QEvent* event)
{
    if (event->type() != QEvent::Type(CViewMessage::UpdateView))
        return CLayoutViewBasic::event(event);
    const auto* message = dynamic_cast<const CViewMessage*>(event);
    OnAppMsg(0, message ? message->lParam() : 0);
    event->accept();
    return true;
}

// ---------------------------------------------------------------- the tab's other parts

void CValidationView::EnableDrawValidationWidget(int enable)
{
    m_bDrawValWidget = enable != 0;
}

int CValidationView::IsDrawValidationWidgetEnabled() const
{
    return m_bDrawValWidget;
}

RiskAssessmentUI::CTabbedViewView* CValidationView::GetTabsView()
{
    return CheckMatrixModule::TabbedViews();
}

void CValidationView::OnShowElementsPaneUpdate(CCmdUI& state)
{
    state.Enable(false);
}

bool CValidationView::ReassignInconsistentTests()
{
    return ::ReassignInconsistentTests(GetDocument());
}
