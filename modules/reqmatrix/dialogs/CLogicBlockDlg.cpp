// STUB-UNTIL-MERGED
#include "modules/reqmatrix/dialogs/CLogicBlockDlg.h"

namespace LayoutMatrixUI {
CLogicBlockDlg::CLogicBlockDlg(QWidget* parent) : QDialog(parent) {}
CLogicBlockDlg::~CLogicBlockDlg() = default;
void CLogicBlockDlg::SetDocument(CMovrekDoc*) {}
void CLogicBlockDlg::SetBlock(LayoutMatrixSpace::CLayoutLogicBlock*) {}
} // namespace LayoutMatrixUI
