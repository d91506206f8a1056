#include "layoutui/CLinkIOToInputOptDlg.h"

#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "platform/MessageBoxStyles.h"

#include <QCursor>
#include <QRadioButton>

namespace LayoutMatrixUI {

int CLinkIOToInputOptDlg::m_nSignals = 1;

CLinkIOToInputOptDlg::CLinkIOToInputOptDlg(QWidget* parent)
    : QDialog(parent)
    , m_controls(this, {{IDC_1SIGNAL, "1 Signal"}, {IDC_2SIGNALS, "2 Signals"}})
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Select signals:"));
    connect(m_controls.Ok(), &QPushButton::clicked, this, &CLinkIOToInputOptDlg::OnBnClickedOk);
}

int CLinkIOToInputOptDlg::DoModal()
{
    OnInitDialog();
    // Opened where the link is being drawn: centred on the mouse pointer.
    adjustSize();
    move(QCursor::pos() - rect().center());
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CLinkIOToInputOptDlg::OnInitDialog()
{
    int position = m_nSignals == 2 ? 1 : 0;
    if (m_bAllowOnly1Signal) {
        position = 0;
        m_controls.Radio(1)->setEnabled(false);
    }
    m_controls.Translate("DLG_SIGNALS", MovrekUi, {"LABEL_1SIGNAL", "LABEL_2SIGNAL"});
    m_controls.Check(position);
}

void CLinkIOToInputOptDlg::OnBnClickedOk()
{
    const int position = m_controls.Checked();
    if (position == 0 || position == 1)
        m_nSignals = position + 1;
    accept();
}

} // namespace LayoutMatrixUI
