// STUB-UNTIL-MERGED
#include "modules/reqmatrix/dialogs/CResetLogicBlockDlg.h"

namespace LayoutMatrixUI {
CResetLogicBlockDlg::CResetLogicBlockDlg(QWidget* parent) : QDialog(parent) {}
CResetLogicBlockDlg::~CResetLogicBlockDlg() = default;
void CResetLogicBlockDlg::SetDocument(CMovrekDoc*) {}
void CResetLogicBlockDlg::SetBlock(LayoutMatrixSpace::CLayoutResetLogicBlock*) {}
} // namespace LayoutMatrixUI
