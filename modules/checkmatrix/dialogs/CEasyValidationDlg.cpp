// STUB-UNTIL-MERGED
#include "modules/checkmatrix/dialogs/CEasyValidationDlg.h"

CEasyValidationDlg::CEasyValidationDlg(QWidget* parent) : QDialog(parent) {}
CEasyValidationDlg::~CEasyValidationDlg() = default;
void CEasyValidationDlg::SetElement(LayoutMatrixSpace::CLayoutElement*) {}
void CEasyValidationDlg::SetLabelDisplayOption(int) {}
