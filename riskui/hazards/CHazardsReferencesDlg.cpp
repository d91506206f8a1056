#include "riskui/hazards/CHazardsReferencesDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CListCtrlEx.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::ModeData;
using RisksAssessmentSpace::RiskData;

namespace RiskAssessmentUI {

namespace {

const QString ReferencesSection = QStringLiteral("MOVREK_UI");
constexpr quint32 WarningBitmap = 39;
constexpr quint32 InformationBitmap = 40;
constexpr int CloneGridImage = 0;
constexpr int KeyGridImage = 5;

// The text of the key, or nothing when it is not found.
bool referencesText(const QString& key, QString& text)
{
    IAppInterface* app = IAppInterface::instance();
    return app && app->GetUICtrlTxt(ReferencesSection, key, text);
}

template <class Widget>
Widget* referencesControl(int id, QWidget* parent)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::number(id));
    return widget;
}

QString HazardLabel(const CRiskZone& accessPoint, unsigned index, const RiskData& hazard)
{
    return QStringLiteral("%1.%2 - %3").arg(accessPoint.GetAccessPointTag()).arg(index + 1).arg(hazard.GetDescription());
}

} // namespace

CHazardsReferencesDlg::CHazardsReferencesDlg(QWidget* parent)
    : CDialogExPos(TemplateId, parent)
    , m_picture(referencesControl<QLabel>(1686, this))
    , m_messageLabel(referencesControl<QLabel>(1232, this))
    , m_list(referencesControl<CustomUICtrls::CListCtrlEx>(1227, this))
    , m_masterLabel(referencesControl<QLabel>(1893, this))
    , m_masterHazard(referencesControl<QLabel>(1892, this))
    , m_ok(referencesControl<QPushButton>(1, this))
{
    setWindowTitle(QStringLiteral("Hazard References:"));
    resize(640, 400);
    m_messageLabel->setWordWrap(true);
    m_masterLabel->setText(QStringLiteral("Master hazard:"));
    m_masterHazard->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_ok->setText(QStringLiteral("OK"));
    m_ok->setDefault(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_picture, 0, 0);
    layout->addWidget(m_messageLabel, 0, 1, 1, 2);
    layout->addWidget(m_list, 1, 0, 1, 3);
    layout->addWidget(m_masterLabel, 2, 0);
    layout->addWidget(m_masterHazard, 2, 1);
    layout->addWidget(m_ok, 2, 2);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CHazardsReferencesDlg::SetHazard(CRiskZone* accessPoint, unsigned groupId, int jobColumn, const QString& message)
{
    m_accessPoint = accessPoint;
    m_groupId = groupId;
    m_jobColumn = jobColumn;
    m_message = message;
}

void CHazardsReferencesDlg::showEvent(QShowEvent* event)
{
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    CDialogExPos::showEvent(event);
}

void CHazardsReferencesDlg::OnInitDialog()
{
    setWindowTitle(IAppInterface::TextOf(ReferencesSection, QStringLiteral("DLG_CAPHREFS"),
                                         QStringLiteral("Hazard References:")));
    const QString firstColumn =
        m_jobColumn ? IAppInterface::TextOf(ReferencesSection, QStringLiteral("LABEL_JOB"), QStringLiteral("Job"))
                    : IAppInterface::TextOf(ReferencesSection, QStringLiteral("IDC_STATICMODO"), QStringLiteral("Mode"));
    const QString hazardColumn =
        IAppInterface::TextOf(ReferencesSection, QStringLiteral("COL_RISK"), QStringLiteral("Hazard"));
    QString text;
    if (referencesText(QStringLiteral("OK_BUTTON"), text))
        m_ok->setText(text);
    if (referencesText(QStringLiteral("LABEL_MASTERHAZARD"), text)) {
        m_masterLabel->setText(text);
        if (const IAppInterface* app = IAppInterface::instance())
            m_masterLabel->setFont(app->GetFont());
    }
    if (!m_accessPoint)
        return;

    CMovrekAppServices* services = CMovrekAppServices::Instance();
    // A warning shows its own picture; an informative display is headed by its caption.
    const bool warning = !m_message.isEmpty();
    if (!warning)
        m_message = windowTitle().remove(QLatin1Char(':'));
    const QImage bitmap =
        services ? services->GetHBITMAPFromResourceId(warning ? WarningBitmap : InformationBitmap) : QImage();
    m_picture->setPixmap(QPixmap::fromImage(bitmap));
    m_messageLabel->setText(m_message);

    m_list->SetSmallImageList(services ? &services->GetGridImageLst() : nullptr);
    m_list->Reset();
    m_list->InsertColumn(0, firstColumn, CustomUICtrls::CListCtrlEx::FormatLeft, 250);
    m_list->InsertColumn(1, hazardColumn, CustomUICtrls::CListCtrlEx::FormatLeft, 350);
    FillList();
}

int CHazardsReferencesDlg::FillList()
{
    m_list->setUpdatesEnabled(false);
    RisksAssessmentSpace::RiskGroup group;
    m_accessPoint->GetRisksByGroup(m_groupId, group);
    std::vector<RiskData*> hazards;
    std::vector<ModeData*> modes;
    std::vector<unsigned> indexes;
    if (group.KeyRisk) {
        hazards.push_back(group.KeyRisk);
        modes.push_back(group.KeyMode);
        indexes.push_back(group.KeyIndex);
    }
    hazards.insert(hazards.end(), group.CloneRisks.begin(), group.CloneRisks.end());
    modes.insert(modes.end(), group.CloneModes.begin(), group.CloneModes.end());
    indexes.insert(indexes.end(), group.CloneIndexes.begin(), group.CloneIndexes.end());

    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    for (size_t position = 0; position < hazards.size(); ++position) {
        const RiskData* hazard = hazards[position];
        const ModeData* mode = modes[position];
        if (!hazard || !mode)
            continue;
        int image = -1;
        if (services && hazard->IsClone())
            image = services->GetGridImage(CloneGridImage);
        else if (services && hazard->IsKey())
            image = services->GetGridImage(KeyGridImage);
        const int row = m_list->InsertItem(m_list->GetItemCount(), mode->GetDescription(), image,
                                           reinterpret_cast<quintptr>(hazard));
        m_list->SetItemText(row, 1, HazardLabel(*m_accessPoint, indexes[position], *hazard));
    }

    std::map<quint32, RiskData*> keys;
    m_accessPoint->GetKeyGroups(keys);
    const auto key = keys.find(m_groupId);
    m_masterHazard->setText(key != keys.end() && key->second
                                ? HazardLabel(*m_accessPoint, m_accessPoint->GetRiskKeyIndex(m_groupId), *key->second)
                                : QStringLiteral("-"));
    m_list->SetColumnWidthAuto(-1, true);
    m_list->setUpdatesEnabled(true);
    return m_list->GetItemCount();
}

} // namespace RiskAssessmentUI
