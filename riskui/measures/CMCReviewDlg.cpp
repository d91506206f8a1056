#include "riskui/measures/CMCReviewDlg.h"

#include "app/CMovrekAppServices.h"
#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CComboBoxImg.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCReviewCode.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGenData.h"
#include "riskdata/userDefHRN.h"
#include "riskui/DialogControls.h"
#include "riskui/hazards/PredefinedModes.h"
#include "riskui/measures/CMCReviewRefs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::ModeData;
using RisksAssessmentSpace::RiskData;
using RisksAssessmentSpace::userDefHRN;

namespace RiskAssessmentUI {

QENTAR_IMPLEMENT_DYNAMIC(CMCReviewDlg, CObject)

namespace {
constexpr int ReviewThumbnailSize = 96;
constexpr int ReviewFilterDropWidth = 288;
// The column widths are fitted on the rows in view: a project's list runs to thousands of
// codes of one form.
constexpr int ReviewWidthRowsInView = 0;
const QString ReviewLayoutSection = QStringLiteral("RODEDEZAV_UI");
} // namespace

CMCReviewDlg::CMCReviewDlg(RisksAssessmentSpace::CAccessPoints* accessPoints, QWidget* parent)
    : QDialog(parent)
    , m_accessPointList(accessPoints)
    , m_list(WithControlId(new CustomUICtrls::CListCtrlEx(this), IDC_LIST))
    , m_tabs(new CMCTabs(this))
    , m_accessPointsLabel(WithControlId(new QLabel(QStringLiteral("Filter by access point"), this), IDC_ACCESSPOINTS_LABEL))
    , m_accessPoints(WithControlId(new CustomUICtrls::CComboBoxImg(this), IDC_ACCESSPOINTS))
    , m_showCloned(WithControlId(new QCheckBox(QStringLiteral("Show Cloned"), this), IDC_SHOWCLONED))
    , m_modesLabel(WithControlId(new QLabel(QStringLiteral("Filter by Mode/Step"), this), IDC_MODES_LABEL))
    , m_modes(WithControlId(new QComboBox(this), IDC_MODES))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Corrective measures review"));
    resize(1100, 700);
    m_ok->setText(QStringLiteral("OK"));
    m_showCloned->setChecked(m_showClonedRows);
    // The data model filters by mode too, but the dialog offers the access point filter only.
    m_modesLabel->hide();
    m_modes->hide();
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setAllColumnsShowFocus(true);
    m_list->setUniformRowHeights(true);

    auto* filters = new QGridLayout;
    filters->addWidget(m_accessPointsLabel, 0, 0);
    filters->addWidget(m_accessPoints, 0, 1);
    filters->addWidget(m_modesLabel, 1, 0);
    filters->addWidget(m_modes, 1, 1);
    filters->addWidget(m_showCloned, 2, 0, 1, 2);
    filters->setColumnStretch(1, 1);
    auto* left = new QVBoxLayout;
    left->addLayout(filters);
    left->addWidget(m_list, 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 3);
    columns->addWidget(m_tabs, 7);
    auto* close = new QHBoxLayout;
    close->addStretch();
    close->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(close);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CMCReviewDlg::OnListItemChanged);
    connect(m_list, &CustomUICtrls::CListCtrlEx::itemDoubleClicked, this, [this](int row, int) { OnListDblClk(row); });
    connect(m_showCloned, &QCheckBox::clicked, this, &CMCReviewDlg::OnShowClonedClicked);
    connect(m_accessPoints, &QComboBox::activated, this, &CMCReviewDlg::OnFilterChanged);
    connect(m_modes, &QComboBox::activated, this, &CMCReviewDlg::OnFilterChanged);
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CMCReviewDlg::~CMCReviewDlg() = default;

int CMCReviewDlg::DoModal()
{
    exec();
    return MsgBox::IDOK;
}

void CMCReviewDlg::OnInitDialog()
{
    InitListColumns();
    TranslateStaticCtrls();
    m_tabs->Create(m_document, m_summaryFactory);
    FillAccessPointFilter();
    FillModeFilter();
}

void CMCReviewDlg::InitListColumns()
{
    using CustomUICtrls::CListCtrlEx;
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        m_list->SetSmallImageList(&services->GetGridImageLst());
    m_list->InsertColumn(ColumnMeasure,
                         IAppInterface::TextOf(MovrekUi, QStringLiteral("COL_MC"), QStringLiteral("Corrective Measure")));
    m_list->InsertColumn(ColumnMode,
                         IAppInterface::TextOf(MovrekUi, QStringLiteral("LABEL_MODEORSTEP"), QStringLiteral("Mode/Step")));
    m_list->header()->setResizeContentsPrecision(ReviewWidthRowsInView);
    m_list->SetColumnSorting(ColumnMeasure, CListCtrlEx::SortToggle, CListCtrlEx::ComparerStringNoCase);
    m_list->SetColumnSorting(ColumnMode, CListCtrlEx::SortToggle, CListCtrlEx::ComparerString);
}

void CMCReviewDlg::TranslateStaticCtrls()
{
    TranslateControl(this, MovrekUi, QStringLiteral("DLG_MCREVIEWEDIT"));
    m_accessPointsLabel->setText(
        IAppInterface::TextOf(ReviewLayoutSection, QStringLiteral("ZONE_FILTER"), QStringLiteral("Filter by access point")));
    m_modesLabel->setText(
        IAppInterface::TextOf(ReviewLayoutSection, QStringLiteral("FILTER_MODESTEP"), QStringLiteral("Filter by Mode/Step")));
    m_showCloned->setText(IAppInterface::TextOf(MovrekUi, QStringLiteral("CHECK_SHOWCLONEDMC"), QStringLiteral("Show Cloned")));
    m_allText = IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_FILTERVIEWALL"), QStringLiteral("<View All>"));
    m_ok->SetImage(OkButtonBitmap);
    TranslateControl(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
}

void CMCReviewDlg::FillAccessPointFilter()
{
    {
        const QSignalBlocker quiet(m_accessPoints);
        // The document lists its access points in their own order, each with its own picture.
        if (m_document)
            m_document->FillCbWithAccessPoints(ReviewThumbnailSize, m_accessPointImages, *m_accessPoints, 1, 0, 0);
        else
            m_accessPoints->ResetContent();
        m_accessPoints->InsertItem(0, m_allText, -1);
        m_accessPoints->SetItemData(0, AllEntries);
        m_accessPoints->EnableBoldFontMainTxt(true);
        m_accessPoints->view()->setMinimumWidth(ReviewFilterDropWidth);
        m_accessPoints->SetCurSel(0);
    }
    OnFilterChanged();
}

void CMCReviewDlg::FillModeFilter()
{
    const QSignalBlocker quiet(m_modes);
    m_modes->clear();
    m_modes->addItem(m_allText, AllEntries);
    for (const auto& [id, name] : PredefinedModes())
        m_modes->addItem(name, id);
    m_modes->setCurrentIndex(0);
}

int CMCReviewDlg::filterValue(const QComboBox& filter) const
{
    const QVariant value = filter.currentData();
    return filter.currentIndex() < 0 || !value.isValid() ? AllEntries : value.toInt();
}

void CMCReviewDlg::collectRows()
{
    const size_t before = m_rows.size();
    m_rows.clear();
    m_rows.reserve(before);
    if (!m_accessPointList)
        return;
    std::vector<ModeData*> modes;
    std::vector<MCData*> measures;
    std::vector<int> indexes;
    for (int position = 0; position < m_accessPointList->GetCount(); ++position) {
        const CRiskZone* point = m_accessPointList->GetAt(position);
        if (!point)
            continue;
        point->GetMCArrays(modes, measures, indexes, 1);
        const QString tag = point->GetAccessPointTag(); // a shared text: copied first
        const size_t count = std::min({modes.size(), measures.size(), indexes.size()});
        for (size_t i = 0; i < count; ++i)
            m_rows.push_back({point->GetID(), modes[i], measures[i], indexes[i], point->GetPenColor(), tag});
    }
}

RiskData* CMCReviewDlg::hazardOf(const Row& row) const
{
    return row.mode ? row.mode->GetAt(row.hazardIndex) : nullptr;
}

int CMCReviewDlg::PopulateList(bool showCloned, int accessPointFilter, int modeFilter)
{
    m_list->setUpdatesEnabled(false);
    m_list->DeleteAllItems();
    collectRows();
    std::vector<CustomUICtrls::CListCtrlEx::NewItem> items;
    std::vector<quint32> colours;
    for (size_t index = 0; index < m_rows.size(); ++index) {
        const Row& row = m_rows[index];
        if ((accessPointFilter != AllEntries && accessPointFilter != row.accessPointId)
            || (modeFilter != AllEntries && modeFilter != row.mode->GetMode()))
            continue;
        const RiskData* hazard = hazardOf(row);
        // A measure without options has nothing to review and no code.
        const int number = hazard && row.measure ? RisksAssessmentSpace::MCReviewCode::Number(*hazard, *row.measure) : 0;
        if (number == 0 || (!showCloned && hazard->IsClone()))
            continue;
        items.push_back({{RisksAssessmentSpace::MCReviewCode::Format(number, row.tag, row.hazardIndex),
                          row.mode->GetDescription()},
                         CMCReviewRefs::HazardImage(*hazard),
                         quintptr(index)});
        colours.push_back(row.penColor);
    }
    const int first = m_list->AppendItems(std::move(items));
    for (size_t item = 0; item < colours.size(); ++item)
        m_list->SetCellColors(first + int(item), ColumnMeasure, colours[item], ReadableTextColor(colours[item]));
    m_list->SetColumnWidthAuto(-1, true);
    m_list->setUpdatesEnabled(true);
    return m_list->GetItemCount();
}

const CMCReviewDlg::Row* CMCReviewDlg::rowOfItem(int item) const
{
    if (item < 0 || item >= m_list->GetItemCount())
        return nullptr;
    const quintptr index = m_list->GetItemData(item);
    return index < m_rows.size() ? &m_rows[index] : nullptr;
}

void CMCReviewDlg::selectItem(int item)
{
    m_list->clearSelection();
    m_list->setCurrentIndex(m_list->model()->index(item, 0));
    m_list->SelectItem(item, true);
}

void CMCReviewDlg::OnFilterChanged()
{
    if (PopulateList(m_showClonedRows, filterValue(*m_accessPoints), filterValue(*m_modes)) > 0)
        selectItem(0);
}

void CMCReviewDlg::OnShowClonedClicked()
{
    m_showClonedRows = m_showCloned->isChecked();
    OnFilterChanged();
}

void CMCReviewDlg::OnListItemChanged()
{
    const QList<int> selected = m_list->GetSelectedRows();
    const Row* row = selected.isEmpty() ? nullptr : rowOfItem(selected.first());
    if (!row)
        return;
    RiskData* hazard = hazardOf(*row);
    m_tabs->ShowInSummary(row->measure, row->accessPointId, row->hazardIndex, row->mode, hazard);
    if (CMCReviewRefs* references = m_tabs->GetReferencesPage())
        references->SetReferenceData(row->accessPointId, row->mode, row->hazardIndex, hazard, row->measure->GetSFId());
}

void CMCReviewDlg::OnListDblClk(int item)
{
    const Row* row = rowOfItem(item);
    if (!row || !m_document)
        return;
    EditMeasure(m_document->GetAccesPointById(row->accessPointId), row->measure, hazardOf(*row), row->hazardIndex);
}

int CMCReviewDlg::EditMeasure(CRiskZone* accessPoint, MCData* measure, RiskData* hazard, int hazardIndex)
{
    IDocumentDialogs* dialogs = m_document ? m_document->GetDialogs() : nullptr;
    if (!accessPoint || !measure || !hazard || !dialogs || !m_document->IsEditAllowed())
        return 0;
    if (hazardIndex < 0 || unsigned(hazardIndex) >= accessPoint->GetRiskCount())
        return 0;
    RisksAssessmentSpace::RiskGenData* hazardType = accessPoint->GetGenericRiskData()[size_t(hazardIndex)].get();
    const RiskData::POSITION position = hazard->GetMCPos(measure);
    if (!hazardType || position == RiskData::NullPosition
        || !dialogs->EditHazardMeasure(this, *accessPoint, *hazard, position, *hazardType))
        return 0;
    m_changed = true;
    int updated = 0;
    userDefHRN& scoring = m_document->GetHRNFactorsObj();
    std::map<int, int> factors;
    if (const std::map<int, int>* chosen = hazard->GetFactorsIdMap(userDefHRN::HRNFinal))
        factors = *chosen;
    int hrn = 0;
    if (dialogs->EditHazardHRN(this, scoring, *hazard, userDefHRN::HRNFinal, factors, hrn) && hrn > 0
        && hazard->SetAllFactors(userDefHRN::HRNFinal, factors, &scoring)) {
        hazard->SetHRNf(hrn);
        updated = 1;
    }
    const int current = m_list->currentIndex().row();
    if (current >= 0)
        selectItem(current);
    m_document->SetModifiedFlag(true);
    return updated;
}

} // namespace RiskAssessmentUI
