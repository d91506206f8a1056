// STUB-UNTIL-MERGED
#include "modules/pldiagram/dialogs/CPLAndSFEditDlg.h"

CPLAndSFEditDlg::CPLAndSFEditDlg(QWidget* parent) : QDialog(parent) {}
CPLAndSFEditDlg::~CPLAndSFEditDlg() = default;
