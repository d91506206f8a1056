// STUB-UNTIL-MERGED
#include "modules/checkmatrix/dialogs/CLogicValidationDlg.h"

CLogicValidationDlg::CLogicValidationDlg(QWidget* parent) : QDialog(parent) {}
CLogicValidationDlg::~CLogicValidationDlg() = default;
CImageList& CLogicValidationDlg::ImageList() { return m_images; }
void CLogicValidationDlg::SetLogicBlock(LayoutMatrixSpace::CLayoutLogicBlock*) {}
