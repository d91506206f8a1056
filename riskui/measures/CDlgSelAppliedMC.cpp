#include "riskui/measures/CDlgSelAppliedMC.h"

#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "app/WindowUtils.h"
#include "controls/CComboBoxImg.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBox.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGenData.h"
#include "riskui/DialogControls.h"
#include "riskui/measures/MeasureDetailText.h"
#include "serialization/SafeFormat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::ModeData;
using RisksAssessmentSpace::RiskData;

namespace RiskAssessmentUI {

QENTAR_IMPLEMENT_DYNAMIC(CDlgSelAppliedMC, CObject)

namespace {
constexpr int AppliedMCThumbnail = 96;
constexpr int AppliedMCKeyHazardImage = 5;

QLabel* appliedMCLabel(int id, const char* text, QWidget* parent)
{
    return WithControlId(new QLabel(QString::fromLatin1(text), parent), id);
}

QPlainTextEdit* appliedMCReadOnlyText(int id, QWidget* parent)
{
    auto* edit = WithControlId(new QPlainTextEdit(parent), id);
    edit->setReadOnly(true);
    return edit;
}

void appliedMCMessage(const QString& text, unsigned icon)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(text, MsgBox::MB_OK | icon);
}
} // namespace

CDlgSelAppliedMC::CDlgSelAppliedMC(CMovrekDoc* document, QWidget* parent)
    : QDialog(parent)
    , m_document(document)
    , m_accessPointsLabel(appliedMCLabel(IDC_ACCESSPOINTS_LABEL, "Access Point Filter:", this))
    , m_accessPoints(WithControlId(new CustomUICtrls::CComboBoxImg(this), IDC_ACCESSPOINTS))
    , m_modesLabel(appliedMCLabel(IDC_MODES_LABEL, "Filter by:", this))
    , m_modes(WithControlId(new QComboBox(this), IDC_MODES))
    , m_hazards(WithControlId(new CustomUICtrls::CListCtrlEx(this), IDC_HAZARDS))
    , m_measuresLabel(appliedMCLabel(IDC_MEASURES_LABEL, "Select measures to copy:", this))
    , m_measures(WithControlId(new CustomUICtrls::CMultiLineCheckListBox(this), IDC_MEASURES))
    , m_details(appliedMCReadOnlyText(IDC_DETAILS, this))
    , m_picture(WithControlId(new CustomUICtrls::CStaticPicture(this), IDC_PICTURE))
    , m_infoLabel(appliedMCLabel(IDC_INFO_LABEL, "Additional information:", this))
    , m_info(appliedMCReadOnlyText(IDC_INFO, this))
    , m_manualLabel(appliedMCLabel(IDC_MANUAL_LABEL, "Information for the instruction manual:", this))
    , m_manualInfo(appliedMCReadOnlyText(IDC_MANUAL, this))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Select zone and hazard"));
    resize(900, 640);
    m_ok->setText(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));
    m_picture->setMinimumSize(120, 90);
    m_picture->hide();
    m_hazards->setSelectionMode(QAbstractItemView::SingleSelection);
    m_hazards->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_hazards->setAllColumnsShowFocus(true);

    auto* filters = new QGridLayout;
    filters->addWidget(m_accessPointsLabel, 0, 0);
    filters->addWidget(m_accessPoints, 0, 1);
    filters->addWidget(m_modesLabel, 1, 0);
    filters->addWidget(m_modes, 1, 1);
    filters->setColumnStretch(1, 1);
    auto* measures = new QGridLayout;
    measures->addWidget(m_measuresLabel, 0, 0);
    measures->addWidget(m_measures, 1, 0);
    measures->addWidget(m_details, 1, 1);
    measures->addWidget(m_picture, 1, 2);
    measures->addWidget(m_infoLabel, 2, 0);
    measures->addWidget(m_manualLabel, 2, 1);
    measures->addWidget(m_info, 3, 0);
    measures->addWidget(m_manualInfo, 3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(m_hazards, 1);
    layout->addLayout(measures, 2);
    layout->addLayout(OkCancelRow(m_ok, m_cancel));

    // Only the user's choices run the handlers: the dialog's own fills call them itself.
    connect(m_accessPoints, &QComboBox::activated, this, &CDlgSelAppliedMC::OnAccessPointChanged);
    connect(m_modes, &QComboBox::activated, this, &CDlgSelAppliedMC::OnFilterChanged);
    connect(m_hazards->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDlgSelAppliedMC::OnHazardChanged);
    connect(m_hazards, &QAbstractItemView::activated, this, &CDlgSelAppliedMC::OnHazardChanged);
    connect(m_measures, &QListWidget::currentRowChanged, this, &CDlgSelAppliedMC::OnMeasureSelChange);
    connect(m_measures, &QListWidget::itemChanged, this, &CDlgSelAppliedMC::UpdateOK);
    connect(m_measures, &CustomUICtrls::CMultiLineCheckListBox::chkChange, this, &CDlgSelAppliedMC::UpdateOK);
    connect(m_ok, &QPushButton::clicked, this, &CDlgSelAppliedMC::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CDlgSelAppliedMC::~CDlgSelAppliedMC() = default;

int CDlgSelAppliedMC::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CDlgSelAppliedMC::OnInitDialog()
{
    using CustomUICtrls::CListCtrlEx;
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        m_hazards->SetSmallImageList(&services->GetGridImageLst());
    translateControls();
    m_hazards->InsertColumn(ColumnRisk, IAppInterface::TextOf(MovrekUi, QStringLiteral("COL_RISK"), QStringLiteral("Risk")),
                            CListCtrlEx::FormatLeft, 200);
    m_hazards->InsertColumn(ColumnDescription,
                            IAppInterface::TextOf(MovrekUi, QStringLiteral("COL_NAME_DESC"), QStringLiteral("Description")),
                            CListCtrlEx::FormatLeft, 450);
    resolvePresetMode();
    const int count =
        m_document ? m_document->FillCbWithAccessPoints(AppliedMCThumbnail, m_accessPointImages, *m_accessPoints, 1, 0, 0)
                   : 0;
    int selected = count > 0 && !m_presetAccessPoint ? 0 : -1;
    for (int index = 0; index < count && m_presetAccessPoint && selected < 0; ++index)
        if (m_accessPoints->GetItemData(index) == m_presetAccessPoint->GetID())
            selected = index;
    m_accessPoints->SetCurSel(selected);
    OnAccessPointChanged();
}

void CDlgSelAppliedMC::translateControls()
{
    m_ok->SetImage(OkButtonBitmap);
    m_cancel->SetImage(CancelButtonBitmap);
    TranslateControl(this, MovrekUi, QStringLiteral("IDD_DLGSELAPPLIEDMC"));
    TranslateControl(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    TranslateControl(m_cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
    m_resultHeading = IAppInterface::TextOf(MovrekUi, QStringLiteral("STR_MCRESULT"), QStringLiteral("Result of MC:"));
    TranslateControl(m_modesLabel, MovrekUi, QStringLiteral("IDC_FILTERBY"));
    TranslateControl(m_measuresLabel, MovrekUi, QStringLiteral("IDC_STATICMCCOPY"));
    TranslateControl(m_infoLabel, MovrekUi, QStringLiteral("IDC_STATICADDINFO"));
    TranslateControl(m_manualLabel, QStringLiteral("REPORT_MSG"), QStringLiteral("MANUAL_INFO_LABEL"));
    m_accessPointsLabel->setText(
        IAppInterface::TextOf(QStringLiteral("RODEDEZAV_UI"), QStringLiteral("ZONE_FILTER"), QStringLiteral("Filter by zone:")));
    if (IAppInterface* app = IAppInterface::instance())
        app->TranslateCheckListCxtMnu(m_measures);
}

bool CDlgSelAppliedMC::isListedKind(const ModeData& mode) const
{
    return m_steps ? mode.GetTaskId() > 0 : mode.GetTaskId() < 1;
}

void CDlgSelAppliedMC::resolvePresetMode()
{
    m_presetMode = nullptr;
    if (m_presetModeIndex >= 0 && m_presetAccessPoint) {
        int index = 0;
        for (const auto& mode : m_presetAccessPoint->GetModesLst())
            if (isListedKind(*mode) && index++ == m_presetModeIndex)
                m_presetMode = mode.get();
    }
    m_presetModeIndex = -1;
}

CRiskZone* CDlgSelAppliedMC::comboAccessPoint() const
{
    const int selected = m_accessPoints->GetCurSel();
    return m_document && selected >= 0 ? m_document->GetAccesPointById(int(m_accessPoints->GetItemData(selected)))
                                       : nullptr;
}

CRiskZone* CDlgSelAppliedMC::GetSelectedAccessPoint() const
{
    return isVisible() ? comboAccessPoint() : m_accessPoint;
}

ModeData* CDlgSelAppliedMC::selectedMode() const
{
    const int selected = m_modes->currentIndex();
    return selected < 0 ? nullptr : reinterpret_cast<ModeData*>(m_modes->itemData(selected).value<quintptr>());
}

RiskData* CDlgSelAppliedMC::selectedHazard() const
{
    const QList<int> rows = m_hazards->GetSelectedRows();
    return rows.isEmpty() ? nullptr : reinterpret_cast<RiskData*>(m_hazards->GetItemData(rows.first()));
}

int CDlgSelAppliedMC::GetCheckedCount() const
{
    return m_measures->GetCheckedCount();
}

void CDlgSelAppliedMC::UpdateOK()
{
    m_ok->setEnabled(GetCheckedCount() > 0);
}

void CDlgSelAppliedMC::clearMeasures()
{
    m_details->clear();
    m_measures->ResetContent();
    UpdateOK();
}

void CDlgSelAppliedMC::clearDetails()
{
    m_details->clear();
    m_picture->RemovePicture();
    m_picture->hide();
    m_info->clear();
    m_manualInfo->clear();
}

void CDlgSelAppliedMC::OnAccessPointChanged()
{
    clearMeasures();
    m_accessPoint = comboAccessPoint();
    if (!m_accessPoint || FillModeFilter() == 0)
        FillHazardList();
}

int CDlgSelAppliedMC::FillModeFilter()
{
    m_modes->clear();
    if (!m_accessPoint)
        return 0;
    int presetIndex = -1;
    int number = 0;
    for (const auto& mode : m_accessPoint->GetModesLst()) {
        if (!isListedKind(*mode))
            continue;
        const QString text =
            m_steps ? QStringLiteral("%1 %2").arg(++number).arg(mode->GetDescription()) : mode->GetDescription();
        m_modes->addItem(text, QVariant::fromValue(quintptr(mode.get())));
        if (mode.get() == m_presetMode)
            presetIndex = m_modes->count() - 1;
    }
    if (m_modes->count() > 0)
        m_modes->setCurrentIndex(presetIndex >= 0 ? presetIndex : 0);
    clearMeasures();
    if (m_modes->currentIndex() >= 0)
        FillHazardList();
    AdjustComboDropWidth(m_modes);
    return m_modes->count();
}

void CDlgSelAppliedMC::OnFilterChanged()
{
    clearMeasures();
    if (m_modes->currentIndex() >= 0)
        FillHazardList();
}

void CDlgSelAppliedMC::FillHazardList()
{
    m_hazards->DeleteAllItems();
    if (!m_accessPoint)
        return;
    clearDetails();
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    const ModeData* mode = selectedMode();
    const auto& entries = m_accessPoint->GetGenericRiskData();
    for (int index = 0; index < int(entries.size()); ++index) {
        const int code = entries[size_t(index)]->GetCode();
        QString type;
        if (!services || !services->GetRiskDescByCode(code, type))
            m_unknownHazards.Add(code);
        RiskData* hazard = mode ? mode->GetAt(index) : nullptr;
        if (!hazard || hazard->GetMCCount() == 0 || hazard->IsClone())
            continue;
        const QString text = QStringLiteral("%1.%2 - %3")
                                 .arg(m_accessPoint->GetID(), 2, 10, QLatin1Char('0'))
                                 .arg(index + 1)
                                 .arg(type);
        const int row = m_hazards->InsertItem(m_hazards->GetItemCount(), text,
                                              hazard->IsKey() ? AppliedMCKeyHazardImage : -1, quintptr(hazard));
        m_hazards->SetItemText(row, ColumnDescription, hazard->GetDescription());
    }
}

void CDlgSelAppliedMC::OnHazardChanged()
{
    const RiskData* hazard = selectedHazard();
    if (!hazard)
        return;
    clearDetails();
    FillMCList(*hazard);
}

void CDlgSelAppliedMC::FillMCList(const RiskData& hazard)
{
    m_measures->ResetContent();
    int number = 0;
    for (int position = 0; position < hazard.GetMCCount(); ++position) {
        MCData* measure = hazard.GetMCAt(position);
        if (!measure || !measure->HasOptions())
            continue;
        ++number;
        QString description;
        if (!MeasureOptionDescription(measure->GetOptionAt(0), description)) {
            appliedMCMessage(QStringLiteral("ERROR: Invalid MC Identifier found"), MsgBox::MB_ICONERROR);
            continue;
        }
        QListWidgetItem* item = m_measures->AddCheckItem(QStringLiteral("%1-").arg(number) + description);
        item->setData(Qt::UserRole, QVariant::fromValue(qintptr(measure)));
    }
    UpdateOK();
}

void CDlgSelAppliedMC::OnMeasureSelChange()
{
    UpdateOK();
    ShowMCDetail();
}

void CDlgSelAppliedMC::ShowMCDetail()
{
    m_details->clear();
    const QListWidgetItem* item = m_measures->currentItem();
    const auto* measure = item ? reinterpret_cast<const MCData*>(item->data(Qt::UserRole).value<qintptr>()) : nullptr;
    if (!measure)
        return;
    QString text;
    if (m_accessPoint && m_document) {
        const PerformanceLevelCalculation::CommonSFData* function = nullptr;
        if (m_document->GetPLCalculationModule() != 0)
            function = m_document->GetPLGfxData().GetSafetyFunctionById(long(measure->GetSFId()));
        else
            function = m_accessPoint->GetSFByCode(measure->GetSFId());
        if (function)
            text = QStringLiteral("%1 : %2\r\n")
                       .arg(IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_DLGSFEDIT"),
                                                  QStringLiteral("Safety function")),
                            function->GetName());
    }
    text += MeasureOptionLines(*measure, QStringLiteral("\r\n!! ERROR: ID no encontrado !!"))
        + MeasureResultLines(*measure, m_resultHeading);
    m_details->setPlainText(text);
    if (measure->HasFirstPicture()) {
        m_picture->SetPicture(measure->GetPicture1());
        m_picture->show();
    } else {
        m_picture->RemovePicture();
        m_picture->hide();
    }
    m_info->setPlainText(measure->GetInfoStr());
    m_manualInfo->setPlainText(measure->GetManualInfoStr());
}

void CDlgSelAppliedMC::OnOK()
{
    m_accessPoint = comboAccessPoint();
    RiskData* hazard = selectedHazard();
    if (!m_accessPoint || !hazard)
        return;
    m_hazard = hazard;
    m_selection.clear();
    for (int row = 0; row < m_measures->count(); ++row)
        if (m_measures->GetCheck(row))
            m_selection.push_back(reinterpret_cast<MCData*>(m_measures->item(row)->data(Qt::UserRole).value<qintptr>()));
    if (!m_selection.empty())
        accept();
}

} // namespace RiskAssessmentUI
