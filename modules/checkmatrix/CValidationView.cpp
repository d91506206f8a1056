// STUB-UNTIL-MERGED
#include "modules/checkmatrix/CValidationView.h"

QENTAR_IMPLEMENT_DYNAMIC(CValidationView, CLayoutViewBasic)

CValidationView::CValidationView(QWidget* parent) : CLayoutViewBasic(parent) {}
CValidationView::~CValidationView() = default;
void CValidationView::OnActivateView(bool activate, QWidget* activated, QWidget* deactivated)
{
    CLayoutViewBasic::OnActivateView(activate, activated, deactivated);
}
void CValidationView::OnUpdate(QWidget* sender, qintptr hint, CObject* hintObject)
{
    CLayoutViewBasic::OnUpdate(sender, hint, hintObject);
}
void CValidationView::OnEditSelection(const QPoint&) {}
bool CValidationView::OnObjectMove(LayoutMatrixSpace::CLayoutObject*, const QRect&, bool) { return false; }
void CValidationView::OnMouseMove(int flags, const QPoint& clientPoint) { CLayoutViewBasic::OnMouseMove(flags, clientPoint); }
void CValidationView::DrawElements(QPainter* dc) { CLayoutViewBasic::DrawElements(dc); }
void CValidationView::DrawLinks(QPainter* dc) { CLayoutViewBasic::DrawLinks(dc); }
void CValidationView::EnableDrawValidationWidget(int enable) { m_bDrawValWidget = enable != 0; }
int CValidationView::IsDrawValidationWidgetEnabled() const { return m_bDrawValWidget; }
RiskAssessmentUI::CTabbedViewView* CValidationView::GetTabsView() { return nullptr; }
void CValidationView::OnShowElementsPaneUpdate(CCmdUI& state) { CLayoutViewBasic::OnShowElementsPaneUpdate(state); }
int CValidationView::OnAppMsgDocumentClose(qintptr wParam, qintptr lParam)
{
    return CLayoutViewBasic::OnAppMsgDocumentClose(wParam, lParam);
}
void CValidationView::DrawElementsStepByStep(QPainter*) {}
void CValidationView::DrawElementsFastMode(QPainter*) {}
int CValidationView::OnAppMsg(qintptr, qintptr) { return 0; }
bool CValidationView::event(QEvent* event) { return CLayoutViewBasic::event(event); }
bool CValidationView::ReassignInconsistentTests() { return true; }
