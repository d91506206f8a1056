// STUB-UNTIL-MERGED
#include "modules/plcalcmodule/CChannelDlg.h"

CChannelDlg::CChannelDlg(QWidget* parent) : QWidget(parent)
{
}
