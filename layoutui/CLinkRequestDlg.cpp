#include "layoutui/CLinkRequestDlg.h"

#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutElement.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QComboBox>
#include <QLabel>

using RiskAssessmentUI::WithControlId;

namespace LayoutMatrixUI {

CLinkRequestDlg::CLinkRequestDlg(int templateId, QWidget* parent)
    : QDialog(parent)
    , m_strShowAll(QStringLiteral("<Show All>"))
    , m_zoneLabel(WithControlId(new QLabel(QStringLiteral("Select zone:"), this), IDC_ZONE_LABEL))
    , m_zoneCombo(WithControlId(new QComboBox(this), IDC_ZONE_COMBO))
    , m_okButton(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancelButton(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
{
    setObjectName(QString::number(templateId));
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_okButton->setText(QStringLiteral("OK"));
    m_okButton->setDefault(true);
    m_cancelButton->setText(QStringLiteral("Cancel"));
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

CLinkRequestDlg::~CLinkRequestDlg() = default;

int CLinkRequestDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

RisksAssessmentSpace::CRiskZone* CLinkRequestDlg::GetSelectedAccessPoint() const
{
    return LinkDialogSupport::SelectedZone(m_zoneCombo);
}

CLayoutViewBasic* CLinkRequestDlg::GetActiveLayoutView() const
{
    return LinkDialogSupport::ActiveLayoutView(m_pView);
}

bool CLinkRequestDlg::CheckLink(LayoutMatrixSpace::linkData* record)
{
    return LinkDialogSupport::CheckLink(m_lstLinks, record);
}

void CLinkRequestDlg::TranslateCommonCtrls()
{
    using LinkDialogSupport::Translate;
    m_okButton->SetImage(RiskAssessmentUI::OkButtonBitmap);
    m_cancelButton->SetImage(RiskAssessmentUI::CancelButtonBitmap);
    Translate(this, "RODEDEZAV_UI", "CAPTION_ADDLINKDLG");
    Translate(m_zoneLabel, "RODEDEZAV_UI", "LABEL_SELZONE");
    Translate(m_okButton, "MOVREK_UI", "OK_BUTTON");
    Translate(m_cancelButton, "MOVREK_UI", "CANCEL_BUTTON");
    m_strShowAll = LinkDialogSupport::Text("RODEDEZAV_UI", "ZONE_SWALL", "<Show All>");
}

void CLinkRequestDlg::PopulateAPCombo()
{
    const QSignalBlocker quiet(m_zoneCombo);
    LinkDialogSupport::PopulateZoneCombo(m_zoneCombo, m_pDoc, m_strShowAll);
}

void CLinkRequestDlg::TakeSourceContainer()
{
    if (m_pElement && (m_pElement->IsIOModule() || m_pElement->IsOutput()))
        m_pSourceContainer = m_pElement->GetContainer();
}

} // namespace LayoutMatrixUI
