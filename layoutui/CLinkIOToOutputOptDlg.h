#pragma once

#include "layoutui/LinkOptionControls.h"

#include <QDialog>

namespace LayoutMatrixUI {

// How an output is wired to an IO module: one output signal, two, or a feedback signal. The
// answer outlives the dialog and is offered again at the next opening.
class CLinkIOToOutputOptDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId { IDD = 315, IDC_OK = 1, IDC_1OUTPUT = 1559, IDC_2OUTPUTS = 1560, IDC_FEEDBACK = 1562 };
    // The answer's codes, as the document's links count the module's signals.
    enum Signal { OneOutput = 0, Feedback = 1, TwoOutputs = 2 };

    explicit CLinkIOToOutputOptDlg(QWidget* parent = nullptr);

    // Zero takes away the choice of two output signals.
    void Enable2ndSignal(int enable) { m_bEnable2ndSignal = enable; }
    static int GetSignal() { return m_nSignal; }
    // MsgBox::IDOK, or MsgBox::IDCANCEL when closed otherwise; the answer changes on OK, and
    // at the opening when two signals are not offered.
    int DoModal();

    // The last answer of the run as a signal code; the modules may preset it.
    static int m_nSignal;

private:
    void OnInitDialog();
    void OnBnClickedOk();

    int m_bEnable2ndSignal = 1;
    int m_nRadio = 0;
    LinkOptionControls m_controls;
};

} // namespace LayoutMatrixUI
