#include "riskui/CReportOptionsDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "platform/MessageBoxStyles.h"
#include "reports/QentarPrint.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskui/DialogControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace RiskAssessmentUI {

namespace {

using namespace QentarPrint;

QString reportOptionsText(const char* key, const char* english)
{
    return IAppInterface::TextOf(MovrekUi, QString::fromLatin1(key), QString::fromUtf8(english));
}

struct ChoiceText
{
    int code;
    const char* key;
    const char* english;
};

// One of them decides the hazard tables' columns.
constexpr std::array<ChoiceText, 3> HRNColumnChoices{{
    {HRNiHRNf, "IDC_RPTOPT_HRNIF", "Initial and final HRN"},
    {HRNiHRNGapHRNf, "IDC_RPTOPT_HRNIGF", "Initial, gap and final HRN"},
    {HRNGapHRNf, "IDC_RPTOPT_HRNGF", "Gap and final HRN"},
}};

// The layout's page follows the first of these the work holds.
constexpr std::array<ChoiceText, 10> PaperChoices{{
    {LayoutSizeA4H, "IDC_RPTOPT_A4H", "A4 landscape"},
    {LayoutSizeA4V, "IDC_RPTOPT_A4V", "A4 portrait"},
    {LayoutSizeA3H, "IDC_RPTOPT_A3H", "A3 landscape"},
    {LayoutSizeA3V, "IDC_RPTOPT_A3V", "A3 portrait"},
    {LayoutSizeB5, "IDC_RPTOPT_B5", "B5"},
    {LayoutSizeANSIAH, "IDC_RPTOPT_ANSIAH", "ANSI A landscape"},
    {LayoutSizeANSIAV, "IDC_RPTOPT_ANSIAV", "ANSI A portrait"},
    {LayoutSizeANSIBH, "IDC_RPTOPT_ANSIBH", "ANSI B landscape"},
    {LayoutSizeANSIBV, "IDC_RPTOPT_ANSIBV", "ANSI B portrait"},
    {LayoutSizeMax, "IDC_RPTOPT_MAXSIZE", "Largest page"},
}};

// What a project that never chose gets, of what it can offer.
const std::set<int> UsualOptions{ProjectInfo, APDistribution, RiskSum, HRNiHRNf, MainAnalisys, ScoringDefinition,
                                 StandardsForMC, SFInfo, PL, SFSummary, Layout, LayoutSizeA4H};

constexpr int OptionCodeRole = Qt::UserRole;
constexpr int AccessPointIdRole = Qt::UserRole;

// The options of the workbook works, which the main work does not hold.
const std::set<int> WorkbookOptions{RiskDataWorkbook, RiskDataWorkbookNA, RiskAssessmentWorkbook,
                                    RiskAssessmentWorkbookNA, RiskAssessmentWorkbookPictures,
                                    RiskAssessmentWorkbookPicturesNA, MatrixWorkbookGroup, ValidationWorkbookGroup};

template <size_t N>
int choiceIndexOf(const std::array<ChoiceText, N>& choices, const std::set<int>& options)
{
    for (size_t i = 0; i < N; ++i)
        if (options.count(choices[i].code))
            return int(i);
    return 0;
}

template <size_t N>
void fillChoiceList(QComboBox* list, const std::array<ChoiceText, N>& choices)
{
    for (const ChoiceText& choice : choices)
        list->addItem(reportOptionsText(choice.key, choice.english), choice.code);
}

// The choice of a list the project can offer replaces every code of its kind; otherwise the
// stored one stays.
template <size_t N>
void takeChoice(const QComboBox* list, const std::array<ChoiceText, N>& choices, std::set<int>& options)
{
    if (!list->isEnabled())
        return;
    for (const ChoiceText& choice : choices)
        options.erase(choice.code);
    options.insert(list->currentData().toInt());
}

} // namespace

CReportOptionsDlg::CReportOptionsDlg(const CMovrekDoc& document, const std::set<long>& tickedAccessPoints,
                                     QWidget* parent)
    : QDialog(parent)
    , m_document(document)
    , m_parts(WithControlId(new QTreeWidget(this), IDC_PARTS))
    , m_hrnLabel(WithControlId(new QLabel(this), IDC_STATICHRN))
    , m_hrnColumns(WithControlId(new QComboBox(this), IDC_HRNCOLUMNS))
    , m_paperLabel(WithControlId(new QLabel(this), IDC_STATICPAPER))
    , m_paper(WithControlId(new QComboBox(this), IDC_LAYOUTPAPER))
    , m_compact(WithControlId(new QCheckBox(this), IDC_COMPACT))
    , m_contents(WithControlId(new QCheckBox(this), IDC_CONTENTS))
    , m_accessPointsLabel(WithControlId(new QLabel(this), IDC_STATICACCESSPOINTS))
    , m_allAccessPoints(WithControlId(new QCheckBox(this), IDC_ALLACCESSPOINTS))
    , m_accessPoints(WithControlId(new QListWidget(this), IDC_ACCESSPOINTS))
    , m_buttons(this)
{
    setObjectName(QString::number(IDD));
    resize(780, 620);
    m_stored = m_document.GetMainReportOptions(m_storedOptions);
    m_storedWorkbooks = m_document.GetWorkbookReportOptions();
    m_parts->setHeaderHidden(true);
    m_parts->setRootIsDecorated(true);
    translateControls();
    fillParts();
    fillChoices();
    fillAccessPoints(tickedAccessPoints);

    auto* choices = new QFormLayout;
    choices->addRow(m_hrnLabel, m_hrnColumns);
    choices->addRow(m_paperLabel, m_paper);
    auto* contents = new QVBoxLayout;
    contents->addWidget(m_parts, 1);
    contents->addLayout(choices);
    contents->addWidget(m_compact);
    contents->addWidget(m_contents);
    auto* columns = new QHBoxLayout;
    columns->addLayout(contents, 3);
    columns->addLayout(accessPointsColumn(), 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(m_buttons.Row());
    connect(m_buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_accessPoints, &QListWidget::itemChanged, this, &CReportOptionsDlg::showAccessPointsTicked);
    // A click on the box ticks every access point unless every one is ticked already.
    connect(m_allAccessPoints, &QCheckBox::clicked, this, &CReportOptionsDlg::tickEveryAccessPoint);
}

QLayout* CReportOptionsDlg::accessPointsColumn()
{
    auto* column = new QVBoxLayout;
    column->addWidget(m_accessPointsLabel);
    column->addWidget(m_allAccessPoints);
    column->addWidget(m_accessPoints, 1);
    return column;
}

int CReportOptionsDlg::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CReportOptionsDlg::translateControls()
{
    setWindowTitle(reportOptionsText("IDD_REPORTOPTIONS", "Report Options"));
    m_hrnLabel->setText(reportOptionsText("IDC_RPTOPT_HRNCOLUMNS", "Hazard tables show:"));
    m_paperLabel->setText(reportOptionsText("IDC_RPTOPT_PAPER", "Layout page:"));
    m_compact->setText(reportOptionsText("IDC_RPTOPT_COMPACT", "Compact hazard entries"));
    m_contents->setText(reportOptionsText("IDC_RPTOPT_CONTENTS", "Table of contents"));
    m_accessPointsLabel->setText(reportOptionsText("IDC_RPTOPT_ACCESSPOINTS", "Access points to include:"));
    m_allAccessPoints->setText(reportOptionsText("IDC_RPTOPT_ALLACCESSPOINTS", "All access points"));
    m_buttons.Translate();
}

QTreeWidgetItem* CReportOptionsDlg::addGroup(const char* key, const char* english)
{
    auto* group = new QTreeWidgetItem(m_parts, {reportOptionsText(key, english)});
    group->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    group->setExpanded(true);
    return group;
}

QTreeWidgetItem* CReportOptionsDlg::addOption(QTreeWidgetItem* parent, int code, const char* key, const char* english)
{
    auto* item = new QTreeWidgetItem(parent, {reportOptionsText(key, english)});
    item->setData(0, OptionCodeRole, code);
    const bool offered = m_document.CanPrintWorkOpt(code) != 0;
    item->setFlags(offered ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::ItemIsUserCheckable);
    // Workbooks are written only when asked for.
    const bool checked = WorkbookOptions.count(code) ? m_storedWorkbooks.count(code) != 0
                         : m_stored                  ? m_storedOptions.count(code) != 0
                                                     : offered && UsualOptions.count(code) != 0;
    item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    m_items[code] = item;
    return item;
}

void CReportOptionsDlg::addWorkbookOptions()
{
    QTreeWidgetItem* workbooks = addGroup("IDC_RPTOPT_GROUPWORKBOOKS", "Workbooks");
    struct RiskWorkbook
    {
        int code;
        const char* key;
        const char* english;
        int nonApplicable;
        const char* nonApplicableKey;
    };
    const RiskWorkbook risks[] = {
        {RiskDataWorkbook, "IDC_RPTOPT_RISKDATAWB", "Risk data workbook", RiskDataWorkbookNA, "IDC_RPTOPT_RISKDATAWBNA"},
        {RiskAssessmentWorkbook, "IDC_RPTOPT_RISKWB", "Risk assessment workbook", RiskAssessmentWorkbookNA,
         "IDC_RPTOPT_RISKWBNA"},
        {RiskAssessmentWorkbookPictures, "IDC_RPTOPT_RISKWBPICTURES", "Risk assessment workbook with pictures",
         RiskAssessmentWorkbookPicturesNA, "IDC_RPTOPT_RISKWBPICTURESNA"},
    };
    // The non-applicable hazards are a choice of their workbook, beneath it.
    for (const RiskWorkbook& risk : risks) {
        QTreeWidgetItem* workbook = addOption(workbooks, risk.code, risk.key, risk.english);
        addOption(workbook, risk.nonApplicable, risk.nonApplicableKey, "Include the non-applicable hazards");
        workbook->setExpanded(true);
    }
    addOption(workbooks, MatrixWorkbookGroup, "IDC_RPTOPT_MATRIXWB", "Requirements matrix workbook");
    addOption(workbooks, ValidationWorkbookGroup, "IDC_RPTOPT_VALIDATIONWB", "Validation workbook");
}

void CReportOptionsDlg::fillParts()
{
    QTreeWidgetItem* risks = addGroup("IDC_RPTOPT_GROUPRISKS", "Risk assessment");
    addOption(risks, ProjectInfo, "IDC_RPTOPT_PROJECTINFO", "Project information");
    addOption(risks, APDistribution, "IDC_RPTOPT_APDISTRIBUTION", "Access point distribution");
    addOption(risks, RiskSum, "IDC_RPTOPT_RISKSUM", "Risk summary table");
    addOption(risks, ScoringDefinition, "IDC_RPTOPT_SCORING", "HRN scoring definitions");
    addOption(risks, MainAnalisys, "IDC_RPTOPT_MAINANALYSIS", "Risk analysis of every hazard");
    addOption(risks, HRNGap, "IDC_RPTOPT_HRNGAP", "Gap analysis data");
    addOption(risks, StandardsForMC, "IDC_RPTOPT_MCSTANDARDS", "Standards of the corrective measures");
    addOption(risks, ResidualHazardsOnly, "IDC_RPTOPT_RESIDUAL", "Residual hazards only");
    addOption(risks, ManualInfo, "IDC_RPTOPT_MANUAL", "Information for the instruction manual");
    QTreeWidgetItem* functions = addGroup("IDC_RPTOPT_GROUPFUNCTIONS", "Safety functions");
    addOption(functions, SFInfo, "IDC_RPTOPT_SFINFO", "Safety function information");
    addOption(functions, PL, "IDC_RPTOPT_PL", "Performance Level data");
    addOption(functions, PLSBMTT10d, "IDC_RPTOPT_MTTFD", "MTTFd and B10d details");
    addOption(functions, TableEN13894, "IDC_RPTOPT_SFTABLE", "Table of the safety functions (EN 13849)");
    addOption(functions, PLSummary, "IDC_RPTOPT_PLSUMMARY", "PL summary");
    addOption(functions, SFSummary, "IDC_RPTOPT_SFSUMMARY", "Safety function summary");
    addOption(functions, EN13894, "IDC_RPTOPT_SFEN13849", "EN 13849 data of the safety functions");
    QTreeWidgetItem* layout = addGroup("IDC_RPTOPT_GROUPLAYOUT", "Layout");
    addOption(layout, Layout, "IDC_RPTOPT_LAYOUT", "Layout drawing");
    addOption(layout, LayoutReqMatrix, "IDC_RPTOPT_REQMATRIX", "Requirements matrix of the layout");
    QTreeWidgetItem* validation = addGroup("IDC_RPTOPT_GROUPVALIDATION", "Validation");
    addOption(validation, StepByStepElements, "IDC_RPTOPT_VALELEMENTS", "Validation of every layout element");
    addOption(validation, StepByStepElementsAlt, "IDC_RPTOPT_VALELEMENTFORMS", "Blank validation forms of the elements");
    addOption(validation, StepByStepSF, "IDC_RPTOPT_VALFUNCTIONS", "Validation of every safety function");
    addOption(validation, StepByStepSFAlt, "IDC_RPTOPT_VALFUNCTIONFORMS",
              "Blank validation forms of the safety functions");
    addOption(validation, CorrectiveMeasures, "IDC_RPTOPT_VALMEASURES", "Validation of the corrective measures");
    addOption(validation, CorrectiveMeasuresOpt, "IDC_RPTOPT_VALRESPONSIBLES", "Responsibles of every measure");
    addWorkbookOptions();
    // A group nobody can tick into shows no box of its own.
    for (int index = 0; index < m_parts->topLevelItemCount(); ++index) {
        QTreeWidgetItem* group = m_parts->topLevelItem(index);
        bool anyOffered = false;
        for (int i = 0; i < group->childCount(); ++i)
            anyOffered = anyOffered || group->child(i)->flags().testFlag(Qt::ItemIsEnabled);
        if (!anyOffered)
            group->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    }
}

void CReportOptionsDlg::fillChoices()
{
    fillChoiceList(m_hrnColumns, HRNColumnChoices);
    fillChoiceList(m_paper, PaperChoices);
    const std::set<int>& proposed = m_stored ? m_storedOptions : UsualOptions;
    m_hrnColumns->setCurrentIndex(choiceIndexOf(HRNColumnChoices, proposed));
    m_paper->setCurrentIndex(choiceIndexOf(PaperChoices, proposed));
    m_hrnColumns->setEnabled(m_document.CanPrintWorkOpt(HRNiHRNf) != 0);
    m_paper->setEnabled(m_document.CanPrintWorkOpt(Layout) != 0);
    m_compact->setChecked(m_document.GetRptStyle() == 1);
    m_contents->setChecked(m_document.GetCreateTOC() != 0);
}

void CReportOptionsDlg::fillAccessPoints(const std::set<long>& ticked)
{
    const RisksAssessmentSpace::CAccessPoints& points = m_document.GetAccessPointsArray();
    for (int i = 0; i < points.GetCount(); ++i) {
        const RisksAssessmentSpace::CRiskZone* point = points.GetAt(i);
        if (!point)
            continue;
        const QString description = point->GetDescription();
        auto* row = new QListWidgetItem(description.isEmpty() ? point->GetAccessPointTag()
                                                               : point->GetAccessPointTag() + QStringLiteral(" - ")
                                                                     + description,
                                        m_accessPoints);
        row->setData(AccessPointIdRole, qlonglong(point->GetID()));
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        row->setCheckState(ticked.count(point->GetID()) ? Qt::Checked : Qt::Unchecked);
    }
    showAccessPointsTicked();
}

void CReportOptionsDlg::showAccessPointsTicked()
{
    const qsizetype ticked = qsizetype(GetAccessPointIds().size());
    const int rows = m_accessPoints->count();
    m_allAccessPoints->setCheckState(ticked == 0 ? Qt::Unchecked : ticked == rows ? Qt::Checked : Qt::PartiallyChecked);
    m_buttons.ok->setEnabled(ticked > 0);
}

void CReportOptionsDlg::tickEveryAccessPoint()
{
    const bool every = qsizetype(GetAccessPointIds().size()) == m_accessPoints->count();
    {
        const QSignalBlocker quiet(m_accessPoints);
        for (int row = 0; row < m_accessPoints->count(); ++row)
            m_accessPoints->item(row)->setCheckState(every ? Qt::Unchecked : Qt::Checked);
    }
    showAccessPointsTicked();
}

std::set<long> CReportOptionsDlg::GetAccessPointIds() const
{
    std::set<long> ids;
    for (int row = 0; row < m_accessPoints->count(); ++row)
        if (const QListWidgetItem* item = m_accessPoints->item(row); item->checkState() == Qt::Checked)
            ids.insert(long(item->data(AccessPointIdRole).toLongLong()));
    return ids;
}

QTreeWidgetItem* CReportOptionsDlg::OptionItem(int code) const
{
    const auto item = m_items.find(code);
    return item == m_items.end() ? nullptr : item->second;
}

void CReportOptionsDlg::takeItems(bool workbooks, std::set<int>& options) const
{
    for (const auto& [code, item] : m_items) {
        // What the project cannot offer keeps what it had.
        if ((WorkbookOptions.count(code) != 0) != workbooks || !item->flags().testFlag(Qt::ItemIsEnabled))
            continue;
        if (item->checkState(0) == Qt::Checked)
            options.insert(code);
        else
            options.erase(code);
    }
}

std::set<int> CReportOptionsDlg::GetWorkbookOptions() const
{
    std::set<int> options = m_storedWorkbooks;
    takeItems(true, options);
    return options;
}

std::set<int> CReportOptionsDlg::GetOptions() const
{
    std::set<int> options = m_stored ? m_storedOptions : std::set<int>{};
    takeItems(false, options);
    takeChoice(m_hrnColumns, HRNColumnChoices, options);
    takeChoice(m_paper, PaperChoices, options);
    // The validation works are asked for by their kind when one of their reports is.
    const auto anyOf = [&](std::initializer_list<int> codes) {
        return std::any_of(codes.begin(), codes.end(), [&](int code) { return options.count(code) != 0; });
    };
    if (anyOf({StepByStepElements, StepByStepElementsAlt, StepByStepSF, StepByStepSFAlt}))
        options.insert(StepByStep);
    else if (m_document.CanPrintWorkOpt(StepByStepElements))
        options.erase(StepByStep);
    return options;
}

bool CReportOptionsDlg::GetCompact() const
{
    return m_compact->isChecked();
}

bool CReportOptionsDlg::GetContents() const
{
    return m_contents->isChecked();
}

} // namespace RiskAssessmentUI
