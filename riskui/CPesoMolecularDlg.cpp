#include "riskui/CPesoMolecularDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CNumEditCtrl.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace RiskAssessmentUI {

CPesoMolecularDlg::CPesoMolecularDlg(QWidget* parent)
    : QDialog(parent)
    , m_prompt(WithControlId(new QLabel(this), IDC_PROMPT))
    , m_weight(WithControlId(new CustomUICtrls::CNumEditCtrl(this), IDC_WEIGHT))
    , m_ok(WithControlId(new QPushButton(QStringLiteral("OK"), this), IDC_OK))
    , m_cancel(WithControlId(new QPushButton(QStringLiteral("Cancel"), this), IDC_CANCEL))
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Peso molecular:"));
    m_prompt->setWordWrap(true);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &CPesoMolecularDlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_weight);
    layout->addLayout(OkCancelRow(m_ok, m_cancel));
}

int CPesoMolecularDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CPesoMolecularDlg::OnInitDialog()
{
    m_weight->AllowDecimal(true);
    m_weight->SetRange(0.0f, 999.0f);
    m_weight->SetValue(MolecularWeight);
    m_prompt->setText(IAppInterface::TextOf(
        MovrekUi, QStringLiteral("MSG_ASKSWEIGHT"),
        QStringLiteral("The molecular weight of the selected substance is required to convert the exposure values to "
                       "the selected units.\n\\The conversion conditions are for an ambient temperature of 20 º C and "
                       "101.3 kPa of pressure.\n\nEnter the molecular weight in grams:")));
}

void CPesoMolecularDlg::OnOK()
{
    MolecularWeight = m_weight->GetValue();
    if (MolecularWeight != 0.0f)
        accept();
}

} // namespace RiskAssessmentUI
