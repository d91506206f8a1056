// STUB-UNTIL-MERGED
#include "modules/plcalcmodule/CSelFuncDlg.h"

CSelFuncDlg::CSelFuncDlg(QWidget* parent) : QWidget(parent)
{
}
