// STUB-UNTIL-MERGED
#include "modules/plcalcmodule/CBlockDlg.h"

CBlockDlg::CBlockDlg(QWidget* parent) : QWidget(parent)
{
}
