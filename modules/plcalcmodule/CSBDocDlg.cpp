// STUB-UNTIL-MERGED
#include "modules/plcalcmodule/CSBDocDlg.h"

CSBDocDlg::CSBDocDlg(QWidget* parent) : QWidget(parent)
{
}
