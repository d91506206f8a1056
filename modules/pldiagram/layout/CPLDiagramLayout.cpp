// STUB-UNTIL-MERGED
#include "modules/pldiagram/layout/CPLDiagramLayout.h"

using namespace LayoutMatrixSpace;

QENTAR_IMPLEMENT_DYNAMIC(CPLDiagramLayout, CLayoutViewBasic)

CPLDiagramLayout::CPLDiagramLayout(QWidget* parent) : CLayoutViewBasic(parent) {}
CPLDiagramLayout::~CPLDiagramLayout() = default;
void CPLDiagramLayout::OnInitialUpdate() { CLayoutViewBasic::OnInitialUpdate(); }
void CPLDiagramLayout::OnActivateView(bool activate, QWidget* activated, QWidget* deactivated)
{
    CLayoutViewBasic::OnActivateView(activate, activated, deactivated);
}
void CPLDiagramLayout::OnUpdate(QWidget* sender, qintptr hint, CObject* hintObject)
{
    CLayoutViewBasic::OnUpdate(sender, hint, hintObject);
}
int CPLDiagramLayout::CreateContextMenu() { return 0; }
void CPLDiagramLayout::OnViewSelect() { CLayoutViewBasic::OnViewSelect(); }
void CPLDiagramLayout::OnUpdateContextMenuItems(QMenu*, int, CLayoutElement*) {}
void CPLDiagramLayout::OnHandleContextCommand(int, const QPoint&) {}
int CPLDiagramLayout::OnEndObjectsMoved() { return CLayoutViewBasic::OnEndObjectsMoved(); }
int CPLDiagramLayout::SelectElement(CLayoutObject* object, int clear) { return CLayoutViewBasic::SelectElement(object, clear, 1); }
void CPLDiagramLayout::DrawElements(QPainter* dc) { CLayoutViewBasic::DrawElements(dc); }
bool CPLDiagramLayout::PasteElementsFromClipBoard(const QPoint& point) { return CLayoutViewBasic::PasteElementsFromClipBoard(point); }
RiskAssessmentUI::CTabbedViewView* CPLDiagramLayout::GetTabsView() { return nullptr; }
int CPLDiagramLayout::MoveElementToContainer(CLayoutObject* object, CLayoutContainer* container)
{
    return CLayoutViewBasic::MoveElementToContainer(object, container);
}
int CPLDiagramLayout::OnAppMsgDocumentClose(qintptr wParam, qintptr lParam) { return CLayoutViewBasic::OnAppMsgDocumentClose(wParam, lParam); }
int CPLDiagramLayout::DeleteLink(CLayoutLink* link) { return CLayoutViewBasic::DeleteLink(link); }
int CPLDiagramLayout::OnSelectLink(CLayoutElement* element, QWidget* parent) { return CLayoutViewBasic::OnSelectLink(element, parent); }
int CPLDiagramLayout::OnToolAddLink(CLayoutElement* source, CLayoutElement* target) { return CLayoutViewBasic::OnToolAddLink(source, target); }
bool CPLDiagramLayout::OnUpdateCommandUI(CCmdUI& state) { return CLayoutViewBasic::OnUpdateCommandUI(state); }
bool CPLDiagramLayout::OnViewCommand(int command) { return CLayoutViewBasic::OnViewCommand(command); }
void CPLDiagramLayout::DrawPLElements(QPainter*, const CLayoutObjectList*) {}
void CPLDiagramLayout::VerifyDiagram() {}
void CPLDiagramLayout::RefreshAllAlerts() {}
void CPLDiagramLayout::RefreshSubsystemAlerts(const CIdRefList&) {}
void CPLDiagramLayout::OnBlinkTimer() {}
bool CPLDiagramLayout::event(QEvent* event) { return CLayoutViewBasic::event(event); }
void CPLDiagramLayout::SelectZone() {}
long CPLDiagramLayout::EditSafetyFunction(long, QWidget*) { return 0; }
long CPLDiagramLayout::CreateSafetyFunctionForElement(CLayoutElement*, QWidget*) { return 0; }
int CPLDiagramLayout::AssignSafetyFunction(QWidget*) { return 0; }
int CPLDiagramLayout::AssignMultipleSafetyFunctions(QWidget*) { return 0; }
int CPLDiagramLayout::AssignSFComponents(long, QWidget*) { return 0; }
int CPLDiagramLayout::AssignSFComponentsFromLogic(long, QWidget*) { return 0; }
int CPLDiagramLayout::LinkSafetyFunctionElements(long) { return 0; }
long CPLDiagramLayout::LoadSafetyFunctionTemplate(long, QWidget*) { return 0; }
int CPLDiagramLayout::PairElementsWithTemplate(QWidget*) { return 0; }
bool CPLDiagramLayout::SelectSafetyFunctionInTree(long) { return false; }
void CPLDiagramLayout::OnResetSFArchitecture() {}
void CPLDiagramLayout::OnGenerateSafetyMatrix() {}
void CPLDiagramLayout::OnAutoArchitecture() {}
void CPLDiagramLayout::OnBillOfMaterials() {}
void CPLDiagramLayout::OnGenerateLayoutRTF() {}
void CPLDiagramLayout::OnSavePLAsXML() {}
void CPLDiagramLayout::OnGlobalDataMapping() {}
