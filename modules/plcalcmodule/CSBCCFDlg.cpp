// STUB-UNTIL-MERGED
#include "modules/plcalcmodule/CSBCCFDlg.h"

CSBCCFDlg::CSBCCFDlg(QWidget* parent) : QWidget(parent)
{
}
