// STUB-UNTIL-MERGED
#include "modules/checkmatrix/CValidationView.h"

int CValidationView::CreateContextMenu() { return 0; }
void CValidationView::OnUpdateContextMenuItems(QMenu*, int, CLayoutElement*) {}
void CValidationView::OnHandleContextCommand(int, const QPoint&) {}
int CValidationView::EditElement(CLayoutElement*, QWidget*, int, QWidget*) { return 0; }
bool CValidationView::OnUpdateCommandUI(CCmdUI& state) { return CLayoutViewBasic::OnUpdateCommandUI(state); }
bool CValidationView::OnViewCommand(int command) { return CLayoutViewBasic::OnViewCommand(command); }
bool CValidationView::ElementTestValidation(CLayoutElement*, QWidget*) { return false; }
void CValidationView::ZoneMeasuresValidation() {}
unsigned CValidationView::ValidateSelection() { return 0; }
unsigned CValidationView::ValidateElementTree(LayoutMatrixSpace::CLayoutObject*,
                                              std::vector<LayoutMatrixSpace::CLayoutElement*>&)
{
    return 0;
}
