#include "riskui/measures/CSFAndPLrModidyDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"
#include "riskui/DialogControls.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace RiskAssessmentUI {

namespace {
// The level the editor gave, W only where the model has it.
void takeEditorLevel(MeasureLevelAnswer& entry, const NormativeDialogs::RequiredLevel& level, int direct, bool withW)
{
    entry.level = level.PLr;
    entry.direct = direct;
    entry.frequency = level.Frequency;
    entry.lesion = level.Severity;
    entry.probability = level.Probability;
    entry.category = level.Category;
    entry.probabilityW = withW ? level.ProbSILW : 0;
}

// The safety function the editor made of a copy or a template; null for another option.
template <class Definition>
const Definition* editorStartingFunction(const SafetyFunctionEditorChoice<Definition>& choice)
{
    switch (choice.CreationOption) {
    case SafetyFunctionEditorChoice<Definition>::CopyOfExisting:
        return choice.Copied.get();
    case SafetyFunctionEditorChoice<Definition>::FromTemplate:
        return choice.Loaded.get();
    }
    return nullptr;
}
} // namespace

CSFAndPLrModidyDlg::CSFAndPLrModidyDlg(const RisksAssessmentSpace::userDefHRN* hrnTemplate, QWidget* parent)
    : QDialog(parent)
    , m_hrnTemplate(hrnTemplate)
    , m_sfLabel(WithControlId(
          new QLabel(QStringLiteral("Double click on any measure below to assign a new safety function:"), this),
          IDC_SFLABEL))
    , m_sfList(WithControlId(new CustomUICtrls::CListCtrlEx(this), IDC_SFLIST))
    , m_plrLabel(WithControlId(new QLabel(QStringLiteral("Double click on any measure below to change the PLr:"), this),
                               IDC_PLRLABEL))
    , m_plrList(WithControlId(new CustomUICtrls::CListCtrlEx(this), IDC_PLRLIST))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Modification of assigned PLr and Safety Functions"));
    resize(720, 520);
    m_ok->setText(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));
    SetUpMeasureLevelList(*m_sfList);
    SetUpMeasureLevelList(*m_plrList);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_sfLabel);
    layout->addWidget(m_sfList, 1);
    layout->addWidget(m_plrLabel);
    layout->addWidget(m_plrList, 1);
    layout->addLayout(OkCancelRow(m_ok, m_cancel));
    connect(m_plrList, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { OnDblClkPLrRow(index.row()); });
    connect(m_sfList, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { OnDblClkSFRow(index.row()); });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CSFAndPLrModidyDlg::~CSFAndPLrModidyDlg() = default;

int CSFAndPLrModidyDlg::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CSFAndPLrModidyDlg::SetMCsForPLr(const std::vector<int>& positions)
{
    m_plrPositions = positions;
    m_levels.assign(positions.size(), PLrData{});
}

void CSFAndPLrModidyDlg::SetMCsForSF(const std::vector<int>& positions)
{
    m_sfPositions = positions;
    m_functions.assign(positions.size(), SFAndPLrData{});
}

void CSFAndPLrModidyDlg::OnInitDialog()
{
    TranslateControl(this, MovrekUi, QStringLiteral("DLG_CAPMODPLRANDSF"));
    TranslateControl(m_ok, MovrekUi, QStringLiteral("OK_BUTTON"));
    TranslateControl(m_cancel, MovrekUi, QStringLiteral("PREV_BUTTON"));
    TranslateControl(m_plrLabel, MovrekUi, QStringLiteral("CH_MCPLR_LABEL"));
    TranslateControl(m_sfLabel, MovrekUi, QStringLiteral("CH_SFPLR_LABEL"));
    m_ok->SetImage(OkButtonBitmap);
    m_cancel->SetImage(PreviousButtonBitmap);
    InsertMeasureLevelColumns(*m_plrList);
    using CustomUICtrls::CListCtrlEx;
    m_sfList->InsertColumn(SFColumnMeasure, MeasureLevelTitle("BT_VIEWMC", "Corrective Measures"),
                           CListCtrlEx::FormatLeft, 250);
    m_sfList->InsertColumn(SFColumnFunction, MeasureLevelTitle("IDC_DLGSFEDIT", "Safety Function"),
                           CListCtrlEx::FormatLeft, 125);
    m_sfList->InsertColumn(SFColumnFunctionPLr, MeasureLevelTitle(nullptr, "SF PLr"), CListCtrlEx::FormatCenter, 75);
    m_sfList->InsertColumn(SFColumnNewName, MeasureLevelTitle("LABEL_NEWSFNAME", "New SF Name"),
                           CListCtrlEx::FormatLeft, 125);
    m_sfList->InsertColumn(SFColumnNew, MeasureLevelTitle(nullptr, "New MC PLr"), CListCtrlEx::FormatCenter, 75);
    FillPLrList();
    FillSFList();
}

void CSFAndPLrModidyDlg::FillPLrList()
{
    m_plrList->DeleteAllItems();
    if (m_hazard && m_document)
        for (size_t i = 0; i < m_plrPositions.size(); ++i)
            AddMeasureLevelRow(*m_plrList, *m_document, m_point, *m_hazard, m_plrPositions[i], m_levels[i].level);
    UpdateOK();
}

void CSFAndPLrModidyDlg::FillSFList()
{
    m_sfList->DeleteAllItems();
    if (!m_hazard || !m_document)
        return UpdateOK();
    const bool standard = m_document->GetPLCalculationModule() == CMovrekDoc::StandardPLModel;
    for (size_t i = 0; i < m_sfPositions.size(); ++i) {
        const RisksAssessmentSpace::MCData* measure = m_hazard->GetMCAt(m_sfPositions[i]);
        if (!measure)
            continue;
        const int row = m_sfList->InsertItem(m_sfList->GetItemCount(), MeasureFirstOptionText(*measure), -1,
                                             quintptr(m_sfPositions[i]));
        if (const PerformanceLevelCalculation::CommonSFData* function =
                MeasureSafetyFunction(*m_document, m_point, measure->GetSFId())) {
            m_sfList->SetItemText(row, SFColumnFunction, function->GetName());
            m_sfList->SetItemText(row, SFColumnFunctionPLr, m_document->GetRequiredLevelText(function->GetPLr()));
        } else {
            ShowPresenceCell(*m_sfList, row, SFColumnFunctionPLr, QStringLiteral("-"), false);
        }
        const SFAndPLrData& entry = m_functions[i];
        const QString name = standard ? entry.standard.GetName() : entry.graphic.GetName();
        ShowPresenceCell(*m_sfList, row, SFColumnNewName, name, !name.isEmpty());
        ShowMeasureLevelCell(*m_sfList, *m_document, row, SFColumnNew, entry.level);
    }
    UpdateOK();
}

void CSFAndPLrModidyDlg::UpdateOK()
{
    const auto hasLevel = [](const MeasureLevelAnswer& entry) { return entry.level != 0; };
    m_ok->setEnabled(std::all_of(m_levels.begin(), m_levels.end(), hasLevel)
                     && std::all_of(m_functions.begin(), m_functions.end(), hasLevel));
}

void CSFAndPLrModidyDlg::OnDblClkPLrRow(int row)
{
    if (row < 0 || row >= m_plrList->GetItemCount() || !m_hazard)
        return;
    const int position = int(m_plrList->GetItemData(row));
    const auto found = std::find(m_plrPositions.begin(), m_plrPositions.end(), position);
    if (found == m_plrPositions.end())
        return;
    if (AskMeasureLevel(m_hrnTemplate, *m_hazard, position, m_levels[size_t(found - m_plrPositions.begin())]))
        FillPLrList();
}

void CSFAndPLrModidyDlg::OnDblClkSFRow(int row)
{
    if (row < 0 || row >= m_sfList->GetItemCount() || !m_hazard || !m_point || !m_document)
        return;
    const int position = int(m_sfList->GetItemData(row));
    const auto found = std::find(m_sfPositions.begin(), m_sfPositions.end(), position);
    if (found == m_sfPositions.end())
        return;
    SFAndPLrData& entry = m_functions[size_t(found - m_sfPositions.begin())];
    switch (m_document->GetPLCalculationModule()) {
    case CMovrekDoc::StandardPLModel:
        askStandardFunction(position, entry);
        break;
    case CMovrekDoc::PLDiagramModel:
        askGraphicFunction(position, entry);
        break;
    default:
        return;
    }
    FillSFList();
}

bool CSFAndPLrModidyDlg::askStandardFunction(int position, SFAndPLrData& entry)
{
    IDocumentDialogs* dialogs = m_document->GetDialogs();
    const SafetyFunctionEditorRequest request{m_point, m_hazard, long(m_hazard->GetMCAt(position)->GetSFId()), true,
                                              StandardSafetyFunctionChoice::CopyOfExisting, position};
    StandardSafetyFunctionChoice choice;
    if (!dialogs || !dialogs->ChooseStandardSafetyFunction(this, request, choice))
        return false;
    const PerformanceLevelCalculation::FuncData* made = editorStartingFunction(choice);
    if (!made)
        return false;
    // The common data without its device lists, and the subsystems; then what the user wrote.
    entry.standard.Copy(*made, 0, 0);
    entry.standard.TakeDescription(choice.Edited);
    takeEditorLevel(entry, choice.Level, choice.DirectPLr, false);
    return true;
}

bool CSFAndPLrModidyDlg::askGraphicFunction(int position, SFAndPLrData& entry)
{
    IDocumentDialogs* dialogs = m_document->GetDialogs();
    const SafetyFunctionEditorRequest request{m_point, m_hazard, long(m_hazard->GetMCAt(position)->GetSFId()), true,
                                              GraphicSafetyFunctionChoice::CopyOfExisting, position};
    GraphicSafetyFunctionChoice choice;
    if (!dialogs || !dialogs->ChooseGraphicSafetyFunction(this, request, choice))
        return false;
    const PerformanceLevelCalculation::FuncDataPLGfx* made = editorStartingFunction(choice);
    if (!made)
        return false;
    entry.graphic = *made;
    // The editor's definition over the copy's keeps the copy's architecture.
    entry.graphic.Copy(choice.Edited, 0, 1, 0);
    takeEditorLevel(entry, choice.Level, choice.DirectPLr, true);
    return true;
}

} // namespace RiskAssessmentUI
