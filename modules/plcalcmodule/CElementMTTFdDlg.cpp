// STUB-UNTIL-MERGED
#include "modules/plcalcmodule/CElementMTTFdDlg.h"

CElementMTTFdDlg::CElementMTTFdDlg(QWidget* parent) : QWidget(parent)
{
}

void CElementMTTFdDlg::EnableTabs()
{
}
