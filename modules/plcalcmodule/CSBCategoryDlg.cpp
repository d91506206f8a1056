// STUB-UNTIL-MERGED
#include "modules/plcalcmodule/CSBCategoryDlg.h"

CSBCategoryDlg::CSBCategoryDlg(QWidget* parent) : QWidget(parent)
{
}

void CSBCategoryDlg::SetCategoryManu(bool)
{
}
