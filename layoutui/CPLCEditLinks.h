#pragma once

#include <QDialog>

class QGroupBox;

namespace CustomUICtrls {
class CMFCButtonEx;
}
namespace LayoutMatrixSpace {
class CLayoutPLC;
}
class CRuntimeClass;

namespace LayoutMatrixUI {

class CLayoutViewBasic;

// The connections of one PLC by class: Inputs, Outputs and I/O Modules each open the PLC's
// connection list for that class.
class CPLCEditLinks : public QDialog
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 3104,
        IDC_OK = 1,
        IDC_GROUP = 1132,
        IDC_INPUTS = 1617,
        IDC_OUTPUTS = 1585,
        IDC_IOMODULES = 1618
    };

    explicit CPLCEditLinks(QWidget* parent = nullptr);
    ~CPLCEditLinks() override;

    // Before DoModal.
    void SetPLC(LayoutMatrixSpace::CLayoutPLC* plc) { m_pPLC = plc; }
    // The layout view the connection lists work for; without one the main frame's active one.
    void SetLayoutView(CLayoutViewBasic* view) { m_pView = view; }

    void OnInitDialog();
    int DoModal();

    void OnConnectInputs();
    void OnConnectOutputs();
    void OnConnectIOModules();

    CustomUICtrls::CMFCButtonEx* GetButton(int id) const;

private:
    void Connect(const CRuntimeClass* runtimeClass);

    LayoutMatrixSpace::CLayoutPLC* m_pPLC = nullptr;
    CLayoutViewBasic* m_pView = nullptr;
    QGroupBox* m_group;
    CustomUICtrls::CMFCButtonEx* m_inputs;
    CustomUICtrls::CMFCButtonEx* m_outputs;
    CustomUICtrls::CMFCButtonEx* m_ioModules;
    CustomUICtrls::CMFCButtonEx* m_okButton;
};

} // namespace LayoutMatrixUI
