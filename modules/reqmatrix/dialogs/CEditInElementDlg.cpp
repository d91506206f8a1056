// STUB-UNTIL-MERGED
#include "modules/reqmatrix/dialogs/CEditInElementDlg.h"

CEditInElementDlg::CEditInElementDlg(QWidget* parent) : QDialog(parent) {}
CEditInElementDlg::~CEditInElementDlg() = default;
void CEditInElementDlg::SetDocument(CMovrekDoc*) {}
void CEditInElementDlg::SetElement(LayoutMatrixSpace::CLayoutElement*) {}
void CEditInElementDlg::SetIdEditable(bool) {}
