// STUB-UNTIL-MERGED
#include "modules/plcalcmodule/CSBDCAvgDlg.h"

CSBDCAvgDlg::CSBDCAvgDlg(QWidget* parent) : QWidget(parent)
{
}
