// STUB-UNTIL-MERGED
#include "modules/checkmatrix/dialogs/CMatrixValDlg.h"

CMatrixValDlg::CMatrixValDlg(QWidget* parent) : QDialog(parent) {}
CMatrixValDlg::~CMatrixValDlg() = default;
void CMatrixValDlg::SetElement(LayoutMatrixSpace::CLayoutElement*) {}
void CMatrixValDlg::SetFunctional(int) {}
int CMatrixValDlg::GetFunctional() const { return 0; }
void CMatrixValDlg::SetComment(const QString&) {}
QString CMatrixValDlg::GetComment() const { return {}; }
