#include "layoutui/CSelectElementTypeToLinkDlg.h"

#include "controls/CMFCButtonEx.h"
#include "platform/MessageBoxStyles.h"

#include <QRadioButton>

namespace LayoutMatrixUI {

int CSelectElementTypeToLinkDlg::m_nType = CSelectElementTypeToLinkDlg::IOModules;

CSelectElementTypeToLinkDlg::CSelectElementTypeToLinkDlg(QWidget* parent)
    : CDialogExPos(IDD, parent)
    , m_controls(this, {{IDC_IOMODULES, "IO Modules"}, {IDC_OTHERS, "Others"}})
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Select element type to link:"));
    connect(m_controls.Ok(), &QPushButton::clicked, this, &CSelectElementTypeToLinkDlg::OnOK);
}

int CSelectElementTypeToLinkDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CSelectElementTypeToLinkDlg::OnInitDialog()
{
    m_controls.Translate("DLG_SELECTETYPE", QStringLiteral("RODEDEZAV_UI"), {"PANE_IOMODULES", "PANE_LOGICBLOCKS"});
    if (!m_enableIO) {
        m_controls.Radio(IOModules)->setEnabled(false);
        m_nType = Others;
    }
    m_controls.Check(m_nType == Others ? Others : IOModules);
}

void CSelectElementTypeToLinkDlg::OnOK()
{
    const int checked = m_controls.Checked();
    if (checked >= 0)
        m_nType = checked;
    accept();
}

} // namespace LayoutMatrixUI
