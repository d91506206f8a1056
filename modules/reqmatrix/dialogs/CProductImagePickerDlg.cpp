// STUB-UNTIL-MERGED
#include "modules/reqmatrix/dialogs/CProductImagePickerDlg.h"

CProductImagePickerDlg::CProductImagePickerDlg(int elementType, QWidget* parent)
    : QDialog(parent), m_elementType(elementType)
{
}
CProductImagePickerDlg::~CProductImagePickerDlg() = default;
