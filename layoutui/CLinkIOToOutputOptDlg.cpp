#include "layoutui/CLinkIOToOutputOptDlg.h"

#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "platform/MessageBoxStyles.h"

#include <QRadioButton>

namespace LayoutMatrixUI {

int CLinkIOToOutputOptDlg::m_nSignal = CLinkIOToOutputOptDlg::OneOutput;

namespace {
// The signal code of each radio button, in their order.
constexpr int OutputSignalOfRadio[] = {CLinkIOToOutputOptDlg::OneOutput, CLinkIOToOutputOptDlg::TwoOutputs,
                                       CLinkIOToOutputOptDlg::Feedback};
} // namespace

CLinkIOToOutputOptDlg::CLinkIOToOutputOptDlg(QWidget* parent)
    : QDialog(parent)
    , m_controls(this, {{IDC_1OUTPUT, "1 Output"}, {IDC_2OUTPUTS, "2 Outputs"}, {IDC_FEEDBACK, "Feedback"}})
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Select signals:"));
    connect(m_controls.Ok(), &QPushButton::clicked, this, &CLinkIOToOutputOptDlg::OnBnClickedOk);
}

int CLinkIOToOutputOptDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CLinkIOToOutputOptDlg::OnInitDialog()
{
    if (!m_bEnable2ndSignal) {
        m_controls.Radio(1)->setEnabled(false);
        m_nSignal = OneOutput;
        m_nRadio = 0;
    } else {
        m_nRadio = m_nSignal == TwoOutputs ? 1 : m_nSignal == Feedback ? 2 : 0;
    }
    m_controls.Translate("DLG_SIGNALS", MovrekUi, {"LABEL_1SIGNAL", "LABEL_2SIGNAL", "LABEL_FEEDBACK"});
    m_controls.Check(m_nRadio);
}

void CLinkIOToOutputOptDlg::OnBnClickedOk()
{
    m_nRadio = m_controls.Checked();
    if (m_nRadio >= 0 && m_nRadio < int(std::size(OutputSignalOfRadio)))
        m_nSignal = OutputSignalOfRadio[m_nRadio];
    accept();
}

} // namespace LayoutMatrixUI
