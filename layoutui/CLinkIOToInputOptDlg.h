#pragma once

#include "layoutui/LinkOptionControls.h"

#include <QDialog>

namespace LayoutMatrixUI {

// How many module inputs an input linked to an IO module takes: one signal or two. The
// answer outlives the dialog and is offered again at the next opening.
class CLinkIOToInputOptDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId { IDD = 310, IDC_OK = 1, IDC_1SIGNAL = 1559, IDC_2SIGNALS = 1560 };

    explicit CLinkIOToInputOptDlg(QWidget* parent = nullptr);

    // Non-zero offers only one signal, whatever was chosen last.
    void AllowOnly1Signal(int only) { m_bAllowOnly1Signal = only; }
    static int GetSignals() { return m_nSignals; }
    // MsgBox::IDOK, or MsgBox::IDCANCEL when closed otherwise; the answer changes only on OK.
    int DoModal();

    // The last confirmed answer of the run, 1 or 2 signals; the modules may preset it.
    static int m_nSignals;

private:
    void OnInitDialog();
    void OnBnClickedOk();

    int m_bAllowOnly1Signal = 0;
    LinkOptionControls m_controls;
};

} // namespace LayoutMatrixUI
