// STUB-UNTIL-MERGED
#include "modules/reqmatrix/dialogs/CContainerEditDlg.h"

CContainerEditDlg::CContainerEditDlg(QWidget* parent) : QDialog(parent) {}
CContainerEditDlg::~CContainerEditDlg() = default;
void CContainerEditDlg::SetDocument(CMovrekDoc*) {}
void CContainerEditDlg::SetContainer(LayoutMatrixSpace::CLayoutContainer*) {}
void CContainerEditDlg::SetLayoutView(LayoutMatrixUI::CLayoutViewBasic*) {}
