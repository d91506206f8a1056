// STUB-UNTIL-MERGED
#include "modules/checkmatrix/CValidationTabbedViews.h"

CValidationTabbedViews::CValidationTabbedViews(QWidget* parent) : CTabbedViewView(parent)
{
    SetToolBarResourceId(ToolBarId);
}
bool CValidationTabbedViews::CreateToolBar() { return false; }
bool CValidationTabbedViews::OnUpdateCommandUI(CCmdUI& state) { return CTabbedViewView::OnUpdateCommandUI(state); }
bool CValidationTabbedViews::OnViewCommand(int command) { return CTabbedViewView::OnViewCommand(command); }
