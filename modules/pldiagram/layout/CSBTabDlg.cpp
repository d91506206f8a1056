// STUB-UNTIL-MERGED
#include "modules/pldiagram/layout/CSBTabDlg.h"

CSBTabDlg::CSBTabDlg(QWidget* parent) : QDialog(parent) {}
CSBTabDlg::~CSBTabDlg() = default;
