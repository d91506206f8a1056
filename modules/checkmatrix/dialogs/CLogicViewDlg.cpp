// STUB-UNTIL-MERGED
#include "modules/checkmatrix/dialogs/CLogicViewDlg.h"

CLogicViewDlg::CLogicViewDlg(QWidget* parent) : QDialog(parent) {}
CLogicViewDlg::~CLogicViewDlg() = default;
void CLogicViewDlg::SetLogicBlocks(const LogicBlockList&) {}
void CLogicViewDlg::SetImageList(const CImageList*) {}
