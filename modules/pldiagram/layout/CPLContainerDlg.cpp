// STUB-UNTIL-MERGED
#include "modules/pldiagram/layout/CPLContainerDlg.h"

CPLContainerDlg::CPLContainerDlg(QWidget* parent) : QDialog(parent) {}
CPLContainerDlg::~CPLContainerDlg() = default;
