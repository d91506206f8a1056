// STUB-UNTIL-MERGED
#include "modules/plcalcmodule/CBlockDCDlg.h"

CBlockDCDlg::CBlockDCDlg(QWidget* parent) : QWidget(parent)
{
}
