// STUB-UNTIL-MERGED
#include "modules/pldiagram/layout/CDragDropElementDlg.h"

CDragDropElementDlg::CDragDropElementDlg(QWidget* parent) : QDialog(parent) {}
CDragDropElementDlg::~CDragDropElementDlg() = default;
