// STUB-UNTIL-MERGED
#include "modules/reqmatrix/dialogs/CSafeRelayEditDlg.h"

namespace LayoutMatrixUI {
CSafeRelayEditDlg::CSafeRelayEditDlg(QWidget* parent) : QDialog(parent) {}
CSafeRelayEditDlg::~CSafeRelayEditDlg() = default;
void CSafeRelayEditDlg::SetRelay(LayoutMatrixSpace::CLayoutSafetyRelay*) {}
} // namespace LayoutMatrixUI
