// STUB-UNTIL-MERGED
#include "modules/reqmatrix/CLayoutMatrixTabbedViews.h"

CLayoutMatrixTabbedViews::CLayoutMatrixTabbedViews(QWidget* parent) : CTabbedViewView(parent)
{
    SetToolBarResourceId(ToolBarId);
}
bool CLayoutMatrixTabbedViews::CreateToolBar() { return false; }
bool CLayoutMatrixTabbedViews::OnUpdateCommandUI(CCmdUI& state) { return CTabbedViewView::OnUpdateCommandUI(state); }
bool CLayoutMatrixTabbedViews::OnViewCommand(int command) { return CTabbedViewView::OnViewCommand(command); }
void CLayoutMatrixTabbedViews::OnUpdateViewGrid(CCmdUI&) {}
