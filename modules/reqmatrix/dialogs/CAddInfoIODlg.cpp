// STUB-UNTIL-MERGED
#include "modules/reqmatrix/dialogs/CAddInfoIODlg.h"

CAddInfoIODlg::CAddInfoIODlg(LayoutMatrixSpace::elementAddInfo& info, int mode, QWidget* parent)
    : QDialog(parent), m_info(info), m_mode(mode)
{
}
CAddInfoIODlg::~CAddInfoIODlg() = default;
