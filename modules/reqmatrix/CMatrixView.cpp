// STUB-UNTIL-MERGED
#include "modules/reqmatrix/CMatrixView.h"

QENTAR_IMPLEMENT_DYNAMIC(CMatrixView, CLayoutViewBasic)

CMatrixView::CMatrixView(QWidget* parent) : CLayoutViewBasic(parent) {}
CMatrixView::~CMatrixView() = default;
void CMatrixView::OnInitialUpdate() { CLayoutViewBasic::OnInitialUpdate(); }
void CMatrixView::OnActivateView(bool activate, QWidget* activated, QWidget* deactivated)
{
    CLayoutViewBasic::OnActivateView(activate, activated, deactivated);
}
void CMatrixView::OnUpdate(QWidget* sender, qintptr hint, CObject* hintObject)
{
    CLayoutViewBasic::OnUpdate(sender, hint, hintObject);
}
int CMatrixView::CreateContextMenu() { return 0; }
void CMatrixView::OnViewSelect() { CLayoutViewBasic::OnViewSelect(); }
void CMatrixView::OnUpdateContextMenuItems(QMenu*, int, CLayoutElement*) {}
void CMatrixView::OnHandleContextCommand(int, const QPoint&) {}
int CMatrixView::OnEndObjectsMoved() { return CLayoutViewBasic::OnEndObjectsMoved(); }
bool CMatrixView::PasteElementsFromClipBoard(const QPoint& point)
{
    CLayoutViewBasic::PasteElementsFromClipBoard(point);
    return true;
}
RiskAssessmentUI::CTabbedViewView* CMatrixView::GetTabsView() { return nullptr; }
int CMatrixView::MoveElementToContainer(LayoutMatrixSpace::CLayoutObject* object, CLayoutContainer* container)
{
    return CLayoutViewBasic::MoveElementToContainer(object, container);
}
void CMatrixView::OnLoadValidationsLibrary() {}
int CMatrixView::SaveViewDataExcel(const QString&, const std::set<long>&, CPrintWorkBase*, int) { return 0; }
int CMatrixView::DeleteLink(CLayoutLink* link) { return CLayoutViewBasic::DeleteLink(link); }
int CMatrixView::OnSelectLink(CLayoutElement* element, QWidget* parent)
{
    return CLayoutViewBasic::OnSelectLink(element, parent);
}
int CMatrixView::OnToolAddLink(CLayoutElement* source, CLayoutElement* target)
{
    return CLayoutViewBasic::OnToolAddLink(source, target);
}
bool CMatrixView::OnUpdateCommandUI(CCmdUI& state) { return CLayoutViewBasic::OnUpdateCommandUI(state); }
bool CMatrixView::OnViewCommand(int command) { return CLayoutViewBasic::OnViewCommand(command); }
void CMatrixView::OnDataMappingManager() {}
void CMatrixView::OnChangeProductImage() {}
void CMatrixView::OnLinkToElement() {}
void CMatrixView::OnEditElementLinks() {}
void CMatrixView::OnCopyLinksFromElement() {}
void CMatrixView::OnDeleteAllLinks() {}
bool CMatrixView::CanLinkSelection() { return false; }
void CMatrixView::MakeActive() {}
