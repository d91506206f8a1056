// STUB-UNTIL-MERGED
#include "modules/plcalcmodule/CElementDCDlg.h"

CElementDCDlg::CElementDCDlg(QWidget* parent) : QWidget(parent)
{
}

void CElementDCDlg::EnableTabs()
{
}
