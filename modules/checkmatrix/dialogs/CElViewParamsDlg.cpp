// STUB-UNTIL-MERGED
#include "modules/checkmatrix/dialogs/CElViewParamsDlg.h"

CElViewParamsDlg::CElViewParamsDlg(QWidget* parent) : QDialog(parent) {}
CElViewParamsDlg::~CElViewParamsDlg() = default;
void CElViewParamsDlg::SetData(LayoutMatrixSpace::CLayoutPLC*, LayoutMatrixSpace::CLayoutElement*,
                               const LayoutMatrixSpace::PLCCfgParams*)
{
}
