// STUB-UNTIL-MERGED
#include "modules/plcalcmodule/CSBPlDlg.h"

CSBPlDlg::CSBPlDlg(QWidget* parent) : QWidget(parent)
{
}

void CSBPlDlg::EnableTabs()
{
}
