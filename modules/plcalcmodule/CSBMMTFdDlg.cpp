// STUB-UNTIL-MERGED
#include "modules/plcalcmodule/CSBMMTFdDlg.h"

CSBMMTFdDlg::CSBMMTFdDlg(QWidget* parent) : QWidget(parent)
{
}
