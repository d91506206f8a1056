#include "norms/dialogs/CPreCalculos.h"

#include "norms/dialogs/CalculatorDialogSupport.h"
#include "platform/MessageBoxStyles.h"

using RisksAssessmentSpace::collectionOfValueItemForDialog;

namespace RiskAssessmentUI {

namespace Support = NormativeDialogs::CalculatorDialogSupport;

CPreCalculos::CPreCalculos(int templateId, QWidget* parent, const collectionOfValueItemForDialog* values)
    : QDialog(parent), m_templateId(templateId), m_controls(this)
{
    m_SavedValues.RemoveAllItems();
    if (values && values->GetDialogId() == quint32(templateId))
        m_SavedValues.CopyFrom(*values);
    m_SavedValues.SetDialogId(quint32(templateId));
}

CPreCalculos::~CPreCalculos() = default;

void CPreCalculos::OnOK()
{
    if (!SaveUserValues()) {
        Message(QStringLiteral("ERROR: Failed to save user input values."), MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    accept();
}

void CPreCalculos::InitOnce()
{
    if (m_opened)
        return;
    m_opened = true;
    OnInitDialog();
}

int CPreCalculos::DoModal()
{
    InitOnce();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CPreCalculos::showEvent(QShowEvent* event)
{
    InitOnce();
    QDialog::showEvent(event);
}

void CPreCalculos::InitToolTips()
{
    m_bToolTipsCreated = true;
}

void CPreCalculos::InitBaseControls()
{
    Support::TranslateCaptions(this, m_btnOK, m_btnCancel, true, m_bToolTipsCreated);
}

QWidget* CPreCalculos::MakeOkCancelRow()
{
    return Support::MakeOkCancelRow(this, m_btnOK, m_btnCancel, [this] { OnOK(); });
}

bool CPreCalculos::BindSavedValues()
{
    return m_SavedValues.SetDialog(&m_controls);
}

QString CPreCalculos::Text(const QString& key, const QString& english)
{
    return Support::Text(key, english);
}

int CPreCalculos::Message(const QString& text, unsigned style)
{
    return Support::Message(text, style);
}

} // namespace RiskAssessmentUI
