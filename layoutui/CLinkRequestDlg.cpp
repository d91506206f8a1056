#include "layoutui/CLinkRequestDlg.h"

#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutElement.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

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

void CLinkRequestDlg::ForEachCandidate(
    const std::function<void(LayoutMatrixSpace::CLayoutElement&, LayoutMatrixSpace::CLayoutContainer*,
                             const LayoutMatrixSpace::CLayoutObjectList*)>& visit)
{
    if (!m_pDoc || !m_pElement || !GetActiveLayoutView())
        return;
    const RisksAssessmentSpace::CRiskZone* zone = GetSelectedAccessPoint();
    const LayoutMatrixSpace::CLayoutObjectList* links = &m_pDoc->GetLayoutLinkLst();
    LinkDialogSupport::ForEachCandidate(
        *m_pDoc, [&](LayoutMatrixSpace::CLayoutElement& candidate, LayoutMatrixSpace::CLayoutContainer* container) {
            if (&candidate != m_pElement && LinkDialogSupport::InZone(candidate, zone)
                && !candidate.IsFullyConnected(links))
                visit(candidate, container, links);
        });
}

QVBoxLayout* CLinkRequestDlg::StartLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_zoneLabel);
    layout->addWidget(m_zoneCombo);
    return layout;
}

QFrame* CLinkRequestDlg::CreateSeparator()
{
    auto* separator = WithControlId(new QFrame(this), 1531);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    return separator;
}

void CLinkRequestDlg::TakeSourceContainer()
{
    if (m_pElement && (m_pElement->IsIOModule() || m_pElement->IsOutput()))
        m_pSourceContainer = m_pElement->GetContainer();
}

} // namespace LayoutMatrixUI
