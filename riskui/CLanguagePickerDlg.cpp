#include "riskui/CLanguagePickerDlg.h"

#include "controls/CMFCButtonEx.h"
#include "riskui/DialogControls.h"
#include "riskui/CLanguageCombo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace RiskAssessmentUI {

CLanguagePickerDlg::CLanguagePickerDlg(QWidget* parent)
    : QDialog(parent),
      m_combo(new CLanguageCombo(this)),
      m_ok(new CustomUICtrls::CMFCButtonEx(this)),
      m_cancel(new CustomUICtrls::CMFCButtonEx(this))
{
    setWindowTitle(QStringLiteral("Language selection:"));
    m_combo->setObjectName(QString::number(IDC_LANGUAGE));
    m_ok->setObjectName(QString::number(IDC_OK));
    m_ok->setText(QStringLiteral("&Ok"));
    m_ok->setDefault(true);
    m_cancel->setObjectName(QString::number(IDC_CANCEL));
    m_cancel->setText(QStringLiteral("Cancel"));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Language:"), this));
    row->addWidget(m_combo, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(OkCancelRow(m_ok, m_cancel));
    connect(m_ok, &QPushButton::clicked, this, &CLanguagePickerDlg::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CLanguagePickerDlg::~CLanguagePickerDlg() = default;

void CLanguagePickerDlg::SetDefLanguage(const ZubLanguage& language)
{
    m_combo->SetDefLanguage(language);
}

void CLanguagePickerDlg::OnInitDialog()
{
    m_ok->SetImage(OkButtonBitmap);
    m_cancel->SetImage(CancelButtonBitmap);
    m_combo->FillCombo();
}

void CLanguagePickerDlg::accept()
{
    if (m_combo->GetSelectedLanguage(m_chosen))
        QDialog::accept();
}

} // namespace RiskAssessmentUI
