// STUB-UNTIL-MERGED
#include "modules/reqmatrix/CMatrixView.h"

int CMatrixView::EditElement(CLayoutElement*, QWidget*, int, QWidget*)
{
    return 0;
}
