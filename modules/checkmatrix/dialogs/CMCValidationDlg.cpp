#include "modules/checkmatrix/dialogs/CMCValidationDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CListCtrlEx.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "modules/checkmatrix/CComboBoxSuper.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/dialogs/CMCImplAndValTab.h"
#include "modules/checkmatrix/dialogs/CMCProposedTab.h"
#include "modules/checkmatrix/dialogs/CMCValidationTabs.h"
#include "modules/checkmatrix/dialogs/CValidationHRNGapStatusDlg.h"
#include "modules/checkmatrix/dialogs/MeasureRollup.h"
#include "modules/checkmatrix/dialogs/MeasureValidationStatus.h"
#include "modules/checkmatrix/reports/CMSingleDocuments.h"
#include "platform/ColorRef.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/HRNGapData.h"
#include "riskdata/MCData.h"
#include "riskdata/MCValidationData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGenData.h"
#include "riskui/DialogControls.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

using namespace CheckMatrixModule;
using CustomUICtrls::CListCtrlEx;
using RiskAssessmentUI::WithControlId;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::MCValidationData;
using RisksAssessmentSpace::ModeData;
using RisksAssessmentSpace::RiskData;
namespace Status = MeasureValidationStatus;

namespace {

const quint32 Green = RGBValue(128, 255, 128);
const quint32 Red = RGBValue(255, 108, 108);
const quint32 White = RGBValue(255, 255, 255);
const quint32 Grey = RGBValue(230, 230, 230);
const quint32 Black = RGBValue(0, 0, 0);

// The kind of mode whose name is the user's own description.
constexpr int OwnModeKind = 4;
const char* const HrnKindNames[] = {"HRNi", "HRNg", "HRNf"};

quint32 validationColour(int status)
{
    return status == Status::Pass ? Green : status == Status::Fail ? Red : White;
}

// The text a record of the kind shows for the status.
QString statusText(bool implementation, int status)
{
    MCValidationData record;
    record.setStatus(status);
    return record.getStatusString(implementation ? 1 : 0);
}

QPushButton* pictureButton(QPushButton* button, int bitmap)
{
    button->setIcon(Icon(bitmap));
    return button;
}

void colourItem(CComboBoxSuper& list, int index, MeasureRollup::Result result)
{
    ComboItemInfo* info = list.GetItemInfo(index);
    if (!info)
        return;
    info->backgroundColour = result == MeasureRollup::Failed   ? Red
                             : result == MeasureRollup::Passed ? Green
                                                               : White;
    info->bold = result != MeasureRollup::Open;
}

// The dropped list as wide as its widest text, with room for a scroll bar and the frame.
void fitDropWidth(QComboBox& list)
{
    const QFontMetrics metrics(list.font());
    int widest = 0;
    for (int index = 0; index < list.count(); ++index)
        widest = std::max(widest, metrics.horizontalAdvance(list.itemText(index)));
    const QStyle* style = list.style();
    list.view()->setMinimumWidth(widest + metrics.averageCharWidth()
                                 + style->pixelMetric(QStyle::PM_ScrollBarExtent)
                                 + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth));
}

} // namespace

CMCValidationDlg::CMCValidationDlg(CMovrekDoc* document, const std::vector<CRiskZone*>& accessPoints,
                                   QWidget* parent)
    : QDialog(parent), m_document(document), m_accessPoints(accessPoints)
{
    BuildControls();
    ApplyTexts();
    FillEditors();
    FillAccessPoints();
}

CMCValidationDlg::~CMCValidationDlg() = default;

void CMCValidationDlg::SetInitialAccessPoint(CRiskZone* accessPoint)
{
    const auto found = std::find(m_accessPoints.begin(), m_accessPoints.end(), accessPoint);
    if (!accessPoint || found == m_accessPoints.end())
        return;
    const QSignalBlocker quiet(m_points);
    m_points->setCurrentIndex(int(found - m_accessPoints.begin()));
    OnAccessPointChange();
}

// ---------------------------------------------------------------- opening

void CMCValidationDlg::BuildControls()
{
    setSizeGripEnabled(true);
    m_pointTitle = WithControlId(new QLabel(QStringLiteral("Access Point"), this), IDC_POINT_TITLE);
    m_pointPicture = WithControlId(new CustomUICtrls::CStaticPicture(this), IDC_POINT_PICTURE);
    m_hrnPicture = WithControlId(new CustomUICtrls::CStaticPicture(this), IDC_HRN_PICTURE);
    m_hrnPrevious = pictureButton(WithControlId(new QPushButton(this), IDC_HRN_PREVIOUS), PreviousBitmap);
    m_hrnKindLabel = WithControlId(new QLabel(QString::fromLatin1(HrnKindNames[0]), this), IDC_HRN_KIND);
    m_hrnNext = pictureButton(WithControlId(new QPushButton(this), IDC_HRN_NEXT), NextBitmap);
    m_pointsLabel = WithControlId(new QLabel(QStringLiteral("Acces Point:"), this), IDC_LABEL_POINTS);
    m_points = WithControlId(new CComboBoxSuper(this), IDC_POINTS);
    m_modesLabel = WithControlId(new QLabel(QStringLiteral("Mode:"), this), IDC_LABEL_MODES);
    m_modes = WithControlId(new CComboBoxSuper(this), IDC_MODES);
    m_filterLabel = WithControlId(new QLabel(QStringLiteral("Filter:"), this), IDC_LABEL_FILTER);
    m_filter = WithControlId(new QComboBox(this), IDC_FILTER);
    m_hazardsLabel = WithControlId(new QLabel(QStringLiteral("Defined hazards:"), this), IDC_LABEL_HAZARDS);
    m_hazards = WithControlId(new CComboBoxSuper(this), IDC_HAZARDS);
    m_gapStatuses = pictureButton(WithControlId(new QPushButton(this), IDC_GAP_STATUSES), NoteBitmap);
    m_hazardPrevious = pictureButton(WithControlId(new QPushButton(this), IDC_HAZARD_PREVIOUS), PreviousBitmap);
    m_hazardNext = pictureButton(WithControlId(new QPushButton(this), IDC_HAZARD_NEXT), NextBitmap);
    m_descriptionLabel = WithControlId(new QLabel(this), IDC_LABEL_DESCRIPTION);
    m_description = WithControlId(new QLabel(QStringLiteral("-"), this), IDC_DESCRIPTION);
    m_measuresLabel = WithControlId(new QLabel(QStringLiteral("Corrective measures:"), this), IDC_LABEL_MEASURES);
    m_measures = WithControlId(new CListCtrlEx(this), IDC_MEASURES);
    m_tabs = WithControlId(new CMCValidationTabs(this), CMCValidationTabs::IDC_TABS);
    m_measureReport =
        pictureButton(WithControlId(new QPushButton(QStringLiteral("MC Report"), this), IDC_MEASURE_REPORT), DocumentBitmap);
    m_pointReport = pictureButton(
        WithControlId(new QPushButton(QStringLiteral("MC Zone Report"), this), IDC_POINT_REPORT), DocumentBitmap);
    m_implementationEditor = WithControlId(new QComboBox(this), IDC_IMPLEMENTATION_EDITOR);
    m_validationEditor = WithControlId(new QComboBox(this), IDC_VALIDATION_EDITOR);
    m_ok = pictureButton(WithControlId(new QPushButton(QStringLiteral("Ok"), this), IDC_OK), OkBitmap);
    m_implementationEditor->hide();
    m_validationEditor->hide();
    m_description->setWordWrap(true);

    const QFont font = Services() ? Services()->GetFont() : QApplication::font();
    for (QLabel* label : {m_pointsLabel, m_modesLabel, m_hazardsLabel, m_descriptionLabel, m_filterLabel})
        label->setFont(font);
    for (CComboBoxSuper* list : {m_points, m_modes, m_hazards})
        list->SetSingleColumn();
    m_hazardIcons.Create(QSize(12, 12));
    for (int bitmap : {KeyHazardBitmap, CloneHazardBitmap})
        m_hazardIcons.Add(Bitmap(bitmap).toImage());
    m_hazards->SetImageList(&m_hazardIcons);
    m_hazards->setMaxVisibleItems(10);

    auto* pictures = new QGridLayout;
    pictures->addWidget(m_pointTitle, 0, 0, 1, 3);
    pictures->addWidget(m_pointPicture, 1, 0, 1, 3);
    pictures->addWidget(m_hrnPicture, 2, 0, 1, 3);
    pictures->addWidget(m_hrnPrevious, 3, 0);
    pictures->addWidget(m_hrnKindLabel, 3, 1, Qt::AlignCenter);
    pictures->addWidget(m_hrnNext, 3, 2);
    pictures->setRowStretch(1, 1);
    pictures->setRowStretch(2, 1);

    auto* selection = new QGridLayout;
    selection->addWidget(m_pointsLabel, 0, 0);
    selection->addWidget(m_points, 0, 1, 1, 4);
    selection->addWidget(m_modesLabel, 1, 0);
    selection->addWidget(m_modes, 1, 1);
    selection->addWidget(m_filterLabel, 1, 2);
    selection->addWidget(m_filter, 1, 3, 1, 2);
    selection->addWidget(m_hazardsLabel, 2, 0);
    selection->addWidget(m_hazards, 2, 1, 1, 3);
    auto* hazardButtons = new QHBoxLayout;
    hazardButtons->addWidget(m_gapStatuses);
    hazardButtons->addWidget(m_hazardPrevious);
    hazardButtons->addWidget(m_hazardNext);
    selection->addLayout(hazardButtons, 2, 4);
    selection->addWidget(m_descriptionLabel, 3, 0);
    selection->addWidget(m_description, 3, 1, 1, 4);
    selection->addWidget(m_measuresLabel, 4, 0, 1, 5);
    selection->addWidget(m_measures, 5, 0, 1, 5);
    selection->setColumnStretch(1, 1);
    selection->setColumnStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_measureReport);
    buttons->addWidget(m_pointReport);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);

    auto* grid = new QGridLayout(this);
    grid->addLayout(pictures, 0, 0);
    grid->addLayout(selection, 0, 1);
    grid->addWidget(m_tabs, 1, 0, 1, 2);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    resize(1010, 700);

    m_tabs->Create(m_document);
    if (CMCImplAndValTab* page = m_tabs->ImplementationPage())
        connect(page, &CMCImplAndValTab::statusChanged, this, [this] { OnPageStatusChange(); });
    if (CMCImplAndValTab* page = m_tabs->ValidationPage())
        connect(page, &CMCImplAndValTab::statusChanged, this, [this] { OnPageStatusChange(); });

    connect(m_points, &QComboBox::currentIndexChanged, this, [this] { OnAccessPointChange(); });
    connect(m_modes, &QComboBox::currentIndexChanged, this, [this] { RebuildHazards(); });
    connect(m_filter, &QComboBox::currentIndexChanged, this, [this] { RebuildHazards(); });
    connect(m_hazards, &QComboBox::currentIndexChanged, this, [this] { OnHazardChange(); });
    connect(m_hazardPrevious, &QPushButton::clicked, this, [this] { StepHazard(-1); });
    connect(m_hazardNext, &QPushButton::clicked, this, [this] { StepHazard(1); });
    connect(m_hrnPrevious, &QPushButton::clicked, this, [this] { StepHrnKind(-1); });
    connect(m_hrnNext, &QPushButton::clicked, this, [this] { StepHrnKind(1); });
    connect(m_gapStatuses, &QPushButton::clicked, this, [this] { OnGapStatuses(); });
    connect(m_measureReport, &QPushButton::clicked, this, [this] { OnMeasureDocument(); });
    connect(m_pointReport, &QPushButton::clicked, this, [this] { OnAccessPointDocument(); });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_measures->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { ShowPages(current.row()); });
}

void CMCValidationDlg::ApplyTexts()
{
    QString caption;
    setWindowTitle(LookupText(CheckMatrixUi, QStringLiteral("DLG_CAPMCVAL"), caption) ? caption
                                                                                      : QStringLiteral("Dialog"));
    SetTextByKey(m_pointsLabel, MovrekUi, QStringLiteral("IDC_STATICZONE"));
    SetTextByKey(m_modesLabel, MovrekUi, QStringLiteral("IDC_STATICMODO"));
    SetTextByKey(m_filterLabel, CheckMatrixUi, QStringLiteral("IDC_STATICFILTERHAZARDS"));
    SetTextByKey(m_hazardsLabel, MovrekUi, QStringLiteral("IDC_STATICDEFRISK"));
    m_descriptionLabel->setText(Text(CheckMatrixUi, QStringLiteral("MDESC_LABEL"), QStringLiteral("Description:")));
    SetTextByKey(m_measuresLabel, MovrekUi, QStringLiteral("IDC_DLGCAPTIONMCSELECT"));
    SetTextByKey(m_measureReport, CheckMatrixUi, QStringLiteral("IDC_MCREPORT"));
    SetTextByKey(m_pointReport, CheckMatrixUi, QStringLiteral("IDC_MCZONEREPORT"));
}

void CMCValidationDlg::FillEditors()
{
    for (int status : {Status::NotImplemented, Status::Implemented})
        m_implementationEditor->addItem(statusText(true, status), status);
    for (int status : {Status::NotTested, Status::Pass, Status::Fail})
        m_validationEditor->addItem(statusText(false, status), status);
    m_implementationEditor->setCurrentIndex(0);
    m_validationEditor->setCurrentIndex(0);

    m_measures->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_measures->InsertColumn(0, Text(RodeUi, QStringLiteral("COL_CM"), QStringLiteral("Corrective Measure")),
                             CListCtrlEx::FormatLeft, 300);
    if (!ImplementerValidates())
        m_measures->InsertColumn(
            1,
            Text(CheckMatrixUi, QStringLiteral("COL_IMPLEMENTATIONSTATUS"), QStringLiteral("Implementation Status")),
            CListCtrlEx::FormatLeft, 200);
    m_measures->InsertColumn(
        ValidationColumn(),
        Text(CheckMatrixUi, QStringLiteral("COL_VALIDATIONSTATUS"), QStringLiteral("Validation Status")),
        CListCtrlEx::FormatLeft, 200);
    m_measures->SetColumnReadOnly(0);
    const auto attach = [this](int column, QComboBox* editor) {
        m_measures->SetColumnEditor(
            column,
            [this, editor](QWidget**, int row, int column, QString&, quintptr, CListCtrlEx*, int) {
                return BeginStatusEdit(editor, row, column);
            },
            [this, editor](QWidget**, int row, int column, QString& text, quintptr, CListCtrlEx*, int update) {
                return EndStatusEdit(editor, row, column, text, update);
            },
            editor);
    };
    if (!ImplementerValidates())
        attach(1, m_implementationEditor);
    attach(ValidationColumn(), m_validationEditor);

    m_filter->addItem(Text(RodeUi, QStringLiteral("LABEL_ALL"), QStringLiteral("All")), AllHazards);
    m_filter->addItem(Text(CheckMatrixUi, QStringLiteral("LABEL_WITHEXISTINGCM"),
                           QStringLiteral("With existing corrective measures")),
                      WithExistingMeasures);
    m_filter->addItem(Text(CheckMatrixUi, QStringLiteral("LABEL_WITHOUTEXISTINGCM"),
                           QStringLiteral("Without existing corrective measures")),
                      WithoutExistingMeasures);
}

void CMCValidationDlg::FillAccessPoints()
{
    {
        const QSignalBlocker quiet(m_points);
        for (CRiskZone* point : m_accessPoints) {
            const QString tag = point->GetAccessPointTag();
            m_points->addItem(QStringLiteral("%1 - %2").arg(tag, point->GetDescription()));
            m_points->GetItemInfo(m_points->count() - 1)->attachedValue = qintptr(point);
        }
        m_points->setCurrentIndex(m_points->count() ? 0 : -1);
    }
    OnAccessPointChange();
    fitDropWidth(*m_points);
}

// ---------------------------------------------------------------- selections

CRiskZone* CMCValidationDlg::SelectedAccessPoint() const
{
    const ComboItemInfo* info = m_points->FindItemInfo(m_points->currentIndex());
    return info ? reinterpret_cast<CRiskZone*>(info->attachedValue) : nullptr;
}

ModeData* CMCValidationDlg::SelectedMode() const
{
    const ComboItemInfo* info = m_modes->FindItemInfo(m_modes->currentIndex());
    return info ? reinterpret_cast<ModeData*>(info->attachedValue) : nullptr;
}

int CMCValidationDlg::SelectedHazardIndex() const
{
    const ComboItemInfo* info = m_hazards->FindItemInfo(m_hazards->currentIndex());
    return info ? int(info->attachedValue) : -1;
}

RiskData* CMCValidationDlg::SelectedHazard() const
{
    const ModeData* mode = SelectedMode();
    const int index = SelectedHazardIndex();
    return mode && index >= 0 ? mode->GetAt(index) : nullptr;
}

bool CMCValidationDlg::HazardHasGapStatuses() const
{
    const RiskData* hazard = SelectedHazard();
    return hazard && hazard->GetGapData().IsApplied() && hazard->GetGapData().GetStatusCount() > 0;
}

MCData* CMCValidationDlg::MeasureAt(int row) const
{
    return row >= 0 && row < m_measures->GetItemCount() ? reinterpret_cast<MCData*>(m_measures->GetItemData(row))
                                                         : nullptr;
}

int CMCValidationDlg::CurrentRow() const
{
    return m_measures->currentIndex().isValid() ? m_measures->currentIndex().row() : -1;
}

bool CMCValidationDlg::ImplementerValidates() const
{
    return m_document && m_document->isImplSameVal();
}

void CMCValidationDlg::OnAccessPointChange()
{
    const CRiskZone* point = SelectedAccessPoint();
    if (point && point->GetPicture())
        m_pointPicture->SetPicture(point->GetPicture());
    else
        m_pointPicture->RemovePicture();
    {
        const QSignalBlocker quiet(m_modes);
        m_modes->clear();
        if (point) {
            for (const auto& mode : point->GetModesLst()) {
                QString name;
                const bool named = mode->GetMode() != OwnModeKind && Services()
                                   && Services()->GetModeDesc(mode->GetMode(), name) && !name.isEmpty();
                m_modes->addItem(named ? name : mode->GetDescription());
                m_modes->GetItemInfo(m_modes->count() - 1)->attachedValue = qintptr(mode.get());
            }
        }
        m_modes->setCurrentIndex(m_modes->count() ? 0 : -1);
    }
    RebuildHazards();
}

void CMCValidationDlg::RebuildHazards()
{
    const CRiskZone* point = SelectedAccessPoint();
    const ModeData* mode = SelectedMode();
    const int filter = m_filter->currentIndex() >= 0 ? m_filter->currentData().toInt() : -1;
    {
        const QSignalBlocker quiet(m_hazards);
        m_hazards->clear();
        m_hrnPicture->RemovePicture();
        for (int index = 0; point && mode && index < int(point->GetRiskCount()) && index < mode->GetCount(); ++index) {
            const RiskData* hazard = mode->GetAt(index);
            if (!hazard || !hazard->IsApplied() || !hazard->HasMCApplied())
                continue;
            const auto& gap = hazard->GetGapData();
            const bool admitted = filter == AllHazards
                                  || (filter == WithExistingMeasures && gap.IsApplied() && gap.GetStatusCount() > 0)
                                  || (filter == WithoutExistingMeasures && gap.IsApplied() && gap.GetStatusCount() == 0);
            QString description;
            if (!admitted || !Services()
                || !Services()->GetRiskDescByCode(point->GetGenericRiskData()[index]->GetCode(), description))
                continue;
            m_hazards->addItem(
                QStringLiteral("%1.%2 - %3").arg(point->GetID(), 2, 10, QLatin1Char('0')).arg(index + 1).arg(description));
            ComboItemInfo* info = m_hazards->GetItemInfo(m_hazards->count() - 1);
            info->attachedValue = index;
            info->imageIndex = hazard->IsKey() ? 0 : hazard->IsClone() ? 1 : -1;
        }
        m_hazards->setCurrentIndex(m_hazards->count() ? 0 : -1);
    }
    RefreshRollup();
    OnHazardChange();
    fitDropWidth(*m_hazards);
}

void CMCValidationDlg::OnHazardChange()
{
    m_gapStatuses->setEnabled(HazardHasGapStatuses());
    const RiskData* hazard = SelectedHazard();
    m_description->setText(hazard ? hazard->GetDescription() : QString());
    ShowHrnPicture();
    RebuildMeasures();
}

void CMCValidationDlg::StepHazard(int step)
{
    const int next = m_hazards->currentIndex() + step;
    if (next >= 0 && next < m_hazards->count())
        m_hazards->setCurrentIndex(next);
}

void CMCValidationDlg::StepHrnKind(int step)
{
    m_hrnKind = (m_hrnKind + step + 3) % 3;
    ShowHrnPicture();
}

void CMCValidationDlg::ShowHrnPicture()
{
    m_hrnKindLabel->setText(QString::fromLatin1(HrnKindNames[m_hrnKind]));
    const CRiskZone* point = SelectedAccessPoint();
    const int index = SelectedHazardIndex();
    const RisksAssessmentSpace::RiskGenData* entry =
        point && index >= 0 && index < int(point->GetRiskCount()) ? point->GetGenericRiskData()[index].get() : nullptr;
    const CPicture* picture = !entry                                                ? nullptr
                              : m_hrnKind == 0                                      ? entry->GetInitialImg()
                              : m_hrnKind == 1 && entry->GetUseGapInitialImg()      ? entry->GetInitialImg()
                              : m_hrnKind == 1                                      ? entry->GetGapImage()
                              : entry->GetUseInitialImg()                           ? entry->GetInitialImg()
                                                                                    : entry->GetFinalImg();
    if (picture)
        m_hrnPicture->SetPicture(picture);
    else
        m_hrnPicture->RemovePicture();
}

// ---------------------------------------------------------------- measures

void CMCValidationDlg::RebuildMeasures()
{
    m_measures->HideEditor(0);
    m_measures->DeleteAllItems();
    const CRiskZone* point = SelectedAccessPoint();
    const RiskData* hazard = SelectedHazard();
    if (point && hazard && hazard->HasMCApplied()) {
        const QString tag = point->GetAccessPointTag();
        int listed = 0;
        for (const auto& measure : *hazard->GetMCData()) {
            if (!measure->HasOptions())
                continue;
            const QString code = QStringLiteral("MC%1.%2.H%3")
                                     .arg(++listed, 2, 10, QLatin1Char('0'))
                                     .arg(tag)
                                     .arg(SelectedHazardIndex() + 1, 2, 10, QLatin1Char('0'));
            const int row = m_measures->InsertItem(m_measures->GetItemCount(), code, -1, quintptr(measure.get()));
            ShowMeasureRow(row);
        }
    }
    if (m_measures->GetItemCount() > 0) {
        const QSignalBlocker quiet(m_measures->selectionModel());
        m_measures->selectionModel()->setCurrentIndex(m_measures->model()->index(0, 0),
                                                      QItemSelectionModel::NoUpdate);
    }
    ShowPages(CurrentRow());
}

// The row's status cells as the measure's records stand.
void CMCValidationDlg::ShowMeasureRow(int row)
{
    MCData* measure = MeasureAt(row);
    if (!measure)
        return;
    const MCValidationData& implementation = *measure->GetMCImplData();
    const MCValidationData& validation = *measure->GetMCValData();
    const int column = ValidationColumn();
    m_measures->SetItemText(row, column, validation.getStatusString(0));
    if (ImplementerValidates()) {
        m_measures->SetCellColors(row, column, validationColour(validation.getStatus()), Black);
        return;
    }
    const bool implemented = implementation.getStatus() != Status::NotImplemented;
    m_measures->SetItemText(row, 1, implementation.getStatusString(1));
    m_measures->SetCellColors(row, 1, implemented ? Green : White, Black);
    m_measures->SetCellReadOnly(row, column, !implemented);
    m_measures->SetCellColors(row, column, implemented ? validationColour(validation.getStatus()) : Grey, Black);
}

// An emptied list clears and disables the pages, so nothing edits a measure no longer listed.
void CMCValidationDlg::ShowPages(int row)
{
    if (row != CurrentRow())
        return;
    MCData* measure = MeasureAt(row);
    const bool gap = HazardHasGapStatuses();
    if (CMCProposedTab* page = m_tabs->ProposedPage())
        page->ShowMeasure(measure);
    if (CMCImplAndValTab* page = m_tabs->ImplementationPage())
        page->ShowMeasure(measure, gap);
    if (CMCImplAndValTab* page = m_tabs->ValidationPage())
        page->ShowMeasure(measure, gap);
}

int CMCValidationDlg::BeginStatusEdit(QComboBox* editor, int row, int column)
{
    MCData* measure = MeasureAt(row);
    if (!measure)
        return 0;
    const MCValidationData& record =
        column != ValidationColumn() ? *measure->GetMCImplData() : *measure->GetMCValData();
    editor->setCurrentIndex(std::max(0, editor->findData(record.getStatus())));
    return 1;
}

int CMCValidationDlg::EndStatusEdit(QComboBox* editor, int row, int column, QString& text, int update)
{
    MCData* measure = MeasureAt(row);
    if (!update || !measure || editor->currentIndex() < 0)
        return 0;
    const int status = editor->currentData().toInt();
    const bool implementation = column != ValidationColumn();
    if (status == (implementation ? measure->GetMCImplData() : measure->GetMCValData())->getStatus())
        return 0;
    if (implementation)
        Status::SetImplementationStatus(m_document, *measure, status);
    else if (Status::ValidationEditable(m_document, *measure))
        Status::SetValidationStatus(m_document, *measure, status);
    else
        return 0;
    ShowMeasureRow(row);
    text = m_measures->GetItemText(row, column);
    ShowPages(row);
    RefreshRollup();
    return 1;
}

void CMCValidationDlg::OnPageStatusChange()
{
    const int row = CurrentRow();
    if (!MeasureAt(row) || !SelectedHazard())
        return;
    ShowMeasureRow(row);
    ShowPages(row);
    RefreshRollup();
}

void CMCValidationDlg::RefreshRollup()
{
    for (int index = 0; index < m_points->count(); ++index)
        if (const ComboItemInfo* info = m_points->FindItemInfo(index))
            colourItem(*m_points, index, MeasureRollup::Of(*reinterpret_cast<const CRiskZone*>(info->attachedValue)));
    for (int index = 0; index < m_modes->count(); ++index)
        if (const ComboItemInfo* info = m_modes->FindItemInfo(index))
            colourItem(*m_modes, index, MeasureRollup::Of(*reinterpret_cast<const ModeData*>(info->attachedValue)));
    const ModeData* mode = SelectedMode();
    for (int index = 0; mode && index < m_hazards->count(); ++index)
        if (const ComboItemInfo* info = m_hazards->FindItemInfo(index))
            colourItem(*m_hazards, index, MeasureRollup::Of(mode->GetAt(int(info->attachedValue))));
    for (CComboBoxSuper* list : {m_points, m_modes, m_hazards})
        list->update();
}

// ---------------------------------------------------------------- commands

void CMCValidationDlg::OnGapStatuses()
{
    RiskData* hazard = SelectedHazard();
    if (!hazard)
        return;
    CValidationHRNGapStatusDlg statuses(hazard, this);
    RunModal(statuses);
}

void CMCValidationDlg::OnMeasureDocument()
{
    MCData* measure = MeasureAt(CurrentRow());
    if (!measure || !EditAllowed(m_document))
        return;
    CMSingleDocuments::WriteSingleCMDocument(*m_document, SelectedAccessPoint(), SelectedMode(), SelectedHazardIndex(),
                                             measure, this);
}

void CMCValidationDlg::OnAccessPointDocument()
{
    CRiskZone* point = SelectedAccessPoint();
    if (!point || !EditAllowed(m_document))
        return;
    CMSingleDocuments::WriteAccessPointCMDocument(*m_document, point, this);
}
