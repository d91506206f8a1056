// STUB-UNTIL-MERGED
#include "modules/checkmatrix/dialogs/CMCFastEditorModalDlg.h"

CMCFastEditorModalDlg::CMCFastEditorModalDlg(QWidget* parent) : QDialog(parent) {}

CMCFastEditorModalDlg::~CMCFastEditorModalDlg() = default;
