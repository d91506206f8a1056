#include "modules/checkmatrix/dialogs/CMCValidationDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CListCtrlEx.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "modules/checkmatrix/CComboBoxSuper.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/dialogs/CMCImplAndValTab.h"
#include "modules/checkmatrix/dialogs/CMCValidationTabs.h"
#include "modules/checkmatrix/dialogs/CValidationHRNGapStatusDlg.h"
#include "modules/checkmatrix/dialogs/MeasureValidationStatus.h"
#include "modules/checkmatrix/reports/CMSingleDocuments.h"
#include "riskdata/MCData.h"
#include "riskdata/MCValidationData.h"
#include "riskui/DialogControls.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

using namespace CheckMatrixModule;
using CustomUICtrls::CListCtrlEx;
using RiskAssessmentUI::WithControlId;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::MCValidationData;
using RisksAssessmentSpace::RiskData;
namespace Status = MeasureValidationStatus;

namespace {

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
    CreateControls();
    LayOutControls();
    m_tabs->Create(m_document);
    ConnectControls();
}

void CMCValidationDlg::CreateControls()
{
    setSizeGripEnabled(true);
    m_pointTitle = WithControlId(new QLabel(QStringLiteral("Access Point"), this), IDC_POINT_TITLE);
    m_pointPicture = WithControlId(new CustomUICtrls::CStaticPicture(this), IDC_POINT_PICTURE);
    m_hrnPicture = WithControlId(new CustomUICtrls::CStaticPicture(this), IDC_HRN_PICTURE);
    m_hrnPrevious = pictureButton(WithControlId(new QPushButton(this), IDC_HRN_PREVIOUS), PreviousBitmap);
    m_hrnKindLabel = WithControlId(new QLabel(this), IDC_HRN_KIND);
    m_hrnNext = pictureButton(WithControlId(new QPushButton(this), IDC_HRN_NEXT), NextBitmap);
    m_pointsLabel = WithControlId(new QLabel(QStringLiteral("Access Point:"), this), IDC_LABEL_POINTS);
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
        pictureButton(WithControlId(new QPushButton(QStringLiteral("MC Report"), this), IDC_MEASURE_REPORT),
                      DocumentBitmap);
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
}

void CMCValidationDlg::LayOutControls()
{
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
}

void CMCValidationDlg::ConnectControls()
{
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
