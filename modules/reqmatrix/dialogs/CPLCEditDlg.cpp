// STUB-UNTIL-MERGED
#include "modules/reqmatrix/dialogs/CPLCEditDlg.h"

namespace LayoutMatrixUI {
CPLCEditDlg::CPLCEditDlg(QWidget* parent) : QDialog(parent) {}
CPLCEditDlg::~CPLCEditDlg() = default;
void CPLCEditDlg::SetPLC(LayoutMatrixSpace::CLayoutPLC*) {}
void CPLCEditDlg::SetParamMaps(ParamMap* inputs, ParamMap* outputs)
{
    m_inputs = inputs;
    m_outputs = outputs;
}
} // namespace LayoutMatrixUI
