// STUB-UNTIL-MERGED
#include "modules/pldiagram/CPLGfxTabbedView.h"

CPLGfxTabbedView::CPLGfxTabbedView(QWidget* parent) : CTabbedViewView(parent) {}
bool CPLGfxTabbedView::CreateToolBar() { return false; }
bool CPLGfxTabbedView::OnUpdateCommandUI(CCmdUI& state) { return CTabbedViewView::OnUpdateCommandUI(state); }
bool CPLGfxTabbedView::OnViewCommand(int command) { return CTabbedViewView::OnViewCommand(command); }
