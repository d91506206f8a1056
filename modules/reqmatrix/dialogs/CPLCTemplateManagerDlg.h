#pragma once

#include "layout/CParamData.h"

#include <QDialog>

#include <memory>

namespace LayoutMatrixSpace {
class CXMLPLCParamManager;
}

namespace LayoutMatrixUI {

// The PLC parameter mapping tool: the values of the PLC's parameters per element type, kept in
// a template that is saved to and loaded from files. After OK the caller assigns the template
// to the PLC's elements.
class CPLCTemplateManagerDlg : public QDialog
{
    Q_OBJECT
public:
    using ParamMap = LayoutMatrixSpace::CParamData::ParamMap;

    explicit CPLCTemplateManagerDlg(QWidget* parent = nullptr);
    ~CPLCTemplateManagerDlg() override;

    // The PLC's input parameters and its output parameters used as feedback, copied in.
    void SetParamDefinitions(const ParamMap& inputs, const ParamMap& feedbacks);
    LayoutMatrixSpace::CXMLPLCParamManager& GetTemplate() { return *m_template; }

private:
    std::unique_ptr<LayoutMatrixSpace::CXMLPLCParamManager> m_template;
};

} // namespace LayoutMatrixUI
