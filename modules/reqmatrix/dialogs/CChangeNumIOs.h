#pragma once

#include <QDialog>

class CMovrekDoc;
class QLabel;
namespace CustomUICtrls {
class CMFCButtonEx;
class CNumEditCtrl;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CLayoutIOModule;
}

// How many inputs and outputs an IO module offers. A number below what the module's links
// already use is refused: OK stays disabled while either number is too low.
class CChangeNumIOs : public QDialog
{
    Q_OBJECT
public:
    enum ControlId {
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_NUMINPUTS = 1401,
        IDC_NUMOUTPUTS = 1402,
        IDC_USEDINPUTS = 1403,
        IDC_USEDOUTPUTS = 1404,
        IDC_STATICNINS = 1405,
        IDC_STATICNOUTS = 1406,
        IDC_MESSAGE = 1407,
    };

    explicit CChangeNumIOs(QWidget* parent = nullptr);
    ~CChangeNumIOs() override;

    // Both set before the dialog is shown; the numbers start as the module's maxima.
    void SetDocument(CMovrekDoc* document) { m_document = document; }
    void SetIOModule(LayoutMatrixSpace::CLayoutIOModule* module);

    // Valid after OK.
    quint8 NumInputs() const { return m_inputs; }
    quint8 NumOutputs() const { return m_outputs; }

    void OnOK();

    // "used/maximum", as the module's counts are shown.
    static QString UsedText(quint32 used, quint8 maximum);

private:
    enum Changed { InputsChanged, OutputsChanged };

    void BuildLayout();
    void TranslateControls();
    void ShowUsedCounts();
    // The refusal of the number just changed, else of the other one, shown on the message
    // line; OK only while neither number is below its used count.
    void CheckNumbers(Changed changed);
    quint32 UsedInputs() const;
    quint32 UsedOutputs() const;

    CMovrekDoc* m_document = nullptr;
    LayoutMatrixSpace::CLayoutIOModule* m_module = nullptr;
    quint8 m_inputs = 0;
    quint8 m_outputs = 0;

    CustomUICtrls::CNumEditCtrl* m_inputsEdit;
    CustomUICtrls::CNumEditCtrl* m_outputsEdit;
    QLabel* m_inputsLabel;
    QLabel* m_outputsLabel;
    QLabel* m_usedInputs;
    QLabel* m_usedOutputs;
    QLabel* m_message;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};
