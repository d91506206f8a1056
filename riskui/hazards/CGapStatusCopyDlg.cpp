#include "riskui/hazards/CGapStatusCopyDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CComboBoxImg.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBoxImg.h"
#include "document/CMovrekDoc.h"
#include "platform/CWaitCursor.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/HRNGapData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskDataServices.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::HRNGapData;
using RisksAssessmentSpace::ModeData;
using RisksAssessmentSpace::RiskData;

namespace RiskAssessmentUI {

namespace {

const QString GapCopyMovrek = QStringLiteral("MOVREK_UI");
const QString GapCopyHrnGap = QStringLiteral("HRNGAP_UI");
constexpr int GapCopyOkImage = 228;
constexpr int GapCopyCancelImage = 229;
constexpr int GapCopyThumbnail = 64;
constexpr QRgb GapCopyBackground = qRgb(255, 255, 255);

template <class Widget>
Widget* gapCopyControl(int id, QWidget* parent)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::number(id));
    return widget;
}

QLabel* gapCopyLabel(int id, const char* text, QWidget* parent)
{
    QLabel* label = gapCopyControl<QLabel>(id, parent);
    label->setText(QString::fromLatin1(text));
    return label;
}

// A control keeps its template text when the key has none.
void gapCopyTranslate(QLabel* label, const QString& section, const QString& key)
{
    label->setText(IAppInterface::TextOf(section, key, label->text()));
}

void gapCopyTranslate(QPushButton* button, const QString& key)
{
    button->setText(IAppInterface::TextOf(GapCopyMovrek, key, button->text()));
}

template <class Item>
Item* gapCopyItem(const QComboBox& combo, int index)
{
    return index < 0 ? nullptr : reinterpret_cast<Item*>(combo.itemData(index).value<quintptr>());
}

} // namespace

CGapStatusCopyDlg::CGapStatusCopyDlg(CMovrekDoc* document, int byTasks, int accessPointId, QWidget* parent)
    : QDialog(parent)
    , m_document(document)
    , m_byTasks(byTasks)
    , m_accessPointId(accessPointId)
    , m_heading(gapCopyLabel(1016, "Copy current safeguards from:", this))
    , m_accessPointLabel(gapCopyLabel(1012, "Access point:", this))
    , m_accessPoints(gapCopyControl<CustomUICtrls::CComboBoxImg>(1010, this))
    , m_taskLabel(gapCopyLabel(1013, "Task:", this))
    , m_tasks(gapCopyControl<QComboBox>(1040, this))
    , m_modeLabel(gapCopyLabel(1014, "Mode or Step:", this))
    , m_modes(gapCopyControl<QComboBox>(1038, this))
    , m_hazardLabel(gapCopyLabel(1335, "Hazard:", this))
    , m_hazards(gapCopyControl<CustomUICtrls::CComboBoxImg>(1039, this))
    , m_pickLabel(gapCopyLabel(1017, "Pick current safeguards to copy:", this))
    , m_safeguards(gapCopyControl<CustomUICtrls::CMultiLineCheckListBoxImg>(1011, this))
    , m_ok(gapCopyControl<CustomUICtrls::CMFCButtonEx>(1, this))
    , m_cancel(gapCopyControl<CustomUICtrls::CMFCButtonEx>(2, this))
{
    setObjectName(QString::number(TemplateId));
    setWindowTitle(QStringLiteral("Copy Safeguards"));
    resize(642, 558);
    m_ok->setText(QStringLiteral("Ok"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_heading, 0, 0, 1, 2);
    int row = 1;
    for (auto [label, combo] : {std::pair<QLabel*, QComboBox*>{m_accessPointLabel, m_accessPoints},
                                {m_taskLabel, m_tasks},
                                {m_modeLabel, m_modes},
                                {m_hazardLabel, m_hazards}}) {
        layout->addWidget(label, row, 0);
        layout->addWidget(combo, row++, 1);
    }
    layout->addWidget(m_pickLabel, row++, 0, 1, 2);
    layout->addWidget(m_safeguards, row, 0, 1, 2);
    layout->setRowStretch(row++, 1);
    layout->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons, row, 0, 1, 2);

    // Only the user's choices refill: the dialog's own selections call the handlers themselves.
    connect(m_accessPoints, &QComboBox::activated, this, &CGapStatusCopyDlg::OnAccessPointChange);
    connect(m_tasks, &QComboBox::activated, this, &CGapStatusCopyDlg::OnTaskChange);
    connect(m_modes, &QComboBox::activated, this, &CGapStatusCopyDlg::OnModeChange);
    connect(m_hazards, &QComboBox::activated, this, &CGapStatusCopyDlg::OnHazardChange);
    connect(m_ok, &QPushButton::clicked, this, &CGapStatusCopyDlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

CGapStatusCopyDlg::~CGapStatusCopyDlg() = default;

void CGapStatusCopyDlg::showEvent(QShowEvent* event)
{
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void CGapStatusCopyDlg::OnInitDialog()
{
    m_ok->SetImage(GapCopyOkImage);
    m_cancel->SetImage(GapCopyCancelImage);
    m_hazards->EnableBoldFontMainTxt(true);
    SetTexts();
    m_taskLabel->setEnabled(m_byTasks != 0);
    m_tasks->setEnabled(m_byTasks != 0);
    m_taskLabel->setVisible(m_byTasks > 0);
    m_tasks->setVisible(m_byTasks > 0);

    const int count = m_document ? m_document->FillCbWithAccessPoints(GapCopyThumbnail, m_accessPointImages,
                                                                       *m_accessPoints, 1, 0, 0)
                                 : 0;
    if (count == 0) {
        m_modes->clear();
        m_tasks->clear();
        ClearHazards();
        m_hazards->setEnabled(false);
        m_modes->setEnabled(false);
        return;
    }
    int preselected = -1;
    for (int index = 0; index < count && preselected < 0; ++index)
        if (m_accessPoints->GetItemData(index) == m_accessPointId)
            preselected = index;
    m_accessPoints->SetCurSel(preselected);
    // Enabled before the change runs, so that a mode without hazards to offer leaves the hazard
    // choice disabled.
    m_hazards->setEnabled(true);
    m_modes->setEnabled(true);
    OnAccessPointChange();
}

void CGapStatusCopyDlg::SetTexts()
{
    if (IAppInterface* app = IAppInterface::instance())
        app->TranslateCheckListCxtMnu(m_safeguards);
    setWindowTitle(IAppInterface::TextOf(GapCopyHrnGap, QStringLiteral("DLG_HRNGAPCOPYSAFEGUARDS"), windowTitle()));
    gapCopyTranslate(m_accessPointLabel, GapCopyMovrek, QStringLiteral("IDC_STATICZONE"));
    gapCopyTranslate(m_taskLabel, GapCopyMovrek, QStringLiteral("LABEL_SOURCETASK"));
    gapCopyTranslate(m_modeLabel, GapCopyMovrek, m_byTasks ? QStringLiteral("LABEL_STEP") : QStringLiteral("IDC_STATICMODO"));
    gapCopyTranslate(m_hazardLabel, GapCopyMovrek, QStringLiteral("COL_RISK"));
    gapCopyTranslate(m_heading, GapCopyHrnGap, QStringLiteral("LABEL_COPYCS"));
    gapCopyTranslate(m_pickLabel, GapCopyHrnGap, QStringLiteral("LABEL_PICKCSCOPY"));
    gapCopyTranslate(m_ok, QStringLiteral("OK_BUTTON"));
    gapCopyTranslate(m_cancel, QStringLiteral("CANCEL_BUTTON"));
}

CRiskZone* CGapStatusCopyDlg::SelectedAccessPoint() const
{
    const int selected = m_accessPoints->GetCurSel();
    return m_document && selected >= 0 ? m_document->GetAccesPointById(int(m_accessPoints->GetItemData(selected)))
                                       : nullptr;
}

ModeData* CGapStatusCopyDlg::SelectedMode() const
{
    return gapCopyItem<ModeData>(*m_modes, m_modes->currentIndex());
}

RiskData* CGapStatusCopyDlg::SelectedHazard() const
{
    const int selected = m_hazards->GetCurSel();
    return selected < 0 ? nullptr : reinterpret_cast<RiskData*>(m_hazards->GetItemData(selected));
}

void CGapStatusCopyDlg::OnAccessPointChange()
{
    CRiskZone* point = SelectedAccessPoint();
    if (!point)
        return;
    if (m_byTasks) {
        m_tasks->clear();
        for (const auto& [id, task] : point->GetHazardTasks().GetTasks())
            m_tasks->addItem(task->GetName(), id);
        if (m_tasks->count() == 0) {
            m_modes->clear();
            ClearHazards();
            return;
        }
        m_tasks->setCurrentIndex(0);
        m_tasks->setEnabled(true);
        FillModes(m_tasks->itemData(0).toInt());
    } else {
        FillModes(-1);
    }
    FillHazards(SelectedMode());
}

void CGapStatusCopyDlg::OnTaskChange()
{
    const int selected = m_tasks->currentIndex();
    FillModes(selected < 0 ? -1 : m_tasks->itemData(selected).toInt());
    // The hazards listed belong to the step shown, never to a step of the task left.
    FillHazards(SelectedMode());
}

void CGapStatusCopyDlg::ClearHazards()
{
    m_safeguards->ResetContent();
    m_hazards->ResetContent();
}

void CGapStatusCopyDlg::FillModes(int taskId)
{
    m_modes->clear();
    const CRiskZone* point = SelectedAccessPoint();
    std::vector<ModeData*> modes;
    if (point)
        point->GetModeStepsForTaks(m_byTasks ? taskId : -1, modes);
    int number = 0;
    for (ModeData* mode : modes) {
        const QString text = m_byTasks ? QStringLiteral("%1 - %2").arg(++number).arg(mode->GetDescription())
                                       : mode->GetDescription();
        m_modes->addItem(text, QVariant::fromValue(quintptr(mode)));
    }
    if (m_modes->count() > 0)
        m_modes->setCurrentIndex(0);
    else
        ClearHazards();
}

void CGapStatusCopyDlg::OnModeChange()
{
    FillHazards(SelectedMode());
}

int CGapStatusCopyDlg::FillHazards(ModeData* mode)
{
    const CWaitCursor wait;
    ClearHazards();
    const CRiskZone* point = SelectedAccessPoint();
    if (!point || !mode)
        return 0;
    point->BuildImageListForHazards(CRiskZone::GapImage, GapCopyThumbnail, 1, m_hazardImages, GapCopyBackground);
    m_hazards->SetImageList(&m_hazardImages);
    const RisksAssessmentSpace::RiskDataServices* services = RisksAssessmentSpace::RiskDataServices::instance();
    const auto& entries = point->GetGenericRiskData();
    for (int index = 0; index < int(entries.size()); ++index) {
        QString type;
        RiskData* hazard = mode->GetAt(index);
        if (!services || !services->GetRiskDescByCode(entries[size_t(index)]->GetCode(), type) || !hazard ||
            hazard->HasGapData() <= 0)
            continue;
        const QString text = QStringLiteral("%1.%2 - %3").arg(point->GetID(), 2, 10, QLatin1Char('0')).arg(index + 1).arg(type);
        const int item = m_hazards->InsertItem(-1, text, index, hazard->GetDescription());
        m_hazards->SetItemData(item, qintptr(hazard));
    }
    const int count = m_hazards->GetCount();
    if (count > 0) {
        CustomUICtrls::Util_AdjustComboboxDropWidthToDataImg(*m_hazards);
        m_hazards->SetCurSel(0);
        m_hazards->setEnabled(true);
        FillSafeguards();
    } else {
        m_hazards->setEnabled(false);
    }
    return count;
}

void CGapStatusCopyDlg::OnHazardChange()
{
    FillSafeguards();
}

void CGapStatusCopyDlg::FillSafeguards()
{
    const RiskData* hazard = SelectedHazard();
    if (!hazard)
        return;
    const HRNGapData& gap = hazard->GetGapData();
    if (const auto* services = dynamic_cast<CMovrekAppServices*>(IAppInterface::instance())) {
        services->BuildImageListForGapStatus(gap, GapCopyThumbnail, true, m_safeguardImages, GapCopyBackground);
        m_safeguards->SetImageList(&m_safeguardImages);
    }
    m_safeguards->ResetContent();
    int order = 0;
    for (auto pos = gap.GetHeadPosition(); pos != HRNGapData::NullPosition;) {
        const int position = pos;
        const QString text = gap.GetNext(pos)->GetStatusString();
        const int item = m_safeguards->AddItem(text, order++);
        m_safeguards->SetItemInfo(item, position);
    }
}

void CGapStatusCopyDlg::OnOK()
{
    const RiskData* hazard = SelectedHazard();
    if (!hazard || !hazard->HasGapData())
        return;
    m_source = &hazard->GetGapData();
    m_positions.clear();
    m_safeguards->GetCheckedItemIds(m_positions);
    if (!m_positions.empty())
        accept();
}

} // namespace RiskAssessmentUI
