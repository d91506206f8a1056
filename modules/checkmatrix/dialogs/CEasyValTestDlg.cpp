// STUB-UNTIL-MERGED
#include "modules/checkmatrix/dialogs/CEasyValTestDlg.h"

CEasyValTestDlg::CEasyValTestDlg(QWidget* parent) : QDialog(parent) {}
CEasyValTestDlg::~CEasyValTestDlg() = default;
void CEasyValTestDlg::SetElement(LayoutMatrixSpace::CLayoutElement*) {}
void CEasyValTestDlg::SetNotes(const QStringList&) {}
QStringList CEasyValTestDlg::Notes() const { return {}; }
void CEasyValTestDlg::SetPosition(const QPoint&) {}
