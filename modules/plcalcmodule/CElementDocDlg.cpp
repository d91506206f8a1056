// STUB-UNTIL-MERGED
#include "modules/plcalcmodule/CElementDocDlg.h"

CElementDocDlg::CElementDocDlg(QWidget* parent) : QWidget(parent)
{
}
