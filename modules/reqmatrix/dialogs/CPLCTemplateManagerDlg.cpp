// STUB-UNTIL-MERGED
#include "modules/reqmatrix/dialogs/CPLCTemplateManagerDlg.h"

#include "layout/libraries/CXMLPLCParamManager.h"

namespace LayoutMatrixUI {
CPLCTemplateManagerDlg::CPLCTemplateManagerDlg(QWidget* parent)
    : QDialog(parent), m_template(std::make_unique<LayoutMatrixSpace::CXMLPLCParamManager>())
{
}
CPLCTemplateManagerDlg::~CPLCTemplateManagerDlg() = default;
void CPLCTemplateManagerDlg::SetParamDefinitions(const ParamMap&, const ParamMap&) {}
} // namespace LayoutMatrixUI
