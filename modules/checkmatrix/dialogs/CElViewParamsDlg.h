#pragma once

#include <QDialog>

namespace LayoutMatrixSpace {
class CLayoutElement;
class CLayoutPLC;
class PLCCfgParams;
} // namespace LayoutMatrixSpace

// Read-only view of the PLC parameters of an element wired to a PLC, and of an output's PLC
// feedback parameters.
class CElViewParamsDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CElViewParamsDlg(QWidget* parent = nullptr);
    ~CElViewParamsDlg() override;

    // The PLC (none when the element is wired to none), the element and its parameter values.
    void SetData(LayoutMatrixSpace::CLayoutPLC* plc, LayoutMatrixSpace::CLayoutElement* element,
                 const LayoutMatrixSpace::PLCCfgParams* parameters);
};
