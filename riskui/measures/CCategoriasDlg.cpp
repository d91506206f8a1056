#include "riskui/measures/CCategoriasDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/CQentarLanguageDb.h"
#include "app/LanguageSections.h"
#include "controls/CColorStaticST.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CWndStackedCtrl.h"
#include "controls/SystemColors.h"
#include "document/CMovrekDoc.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/RequiredLevel.h"
#include "riskdata/MCData.h"
#include "riskdata/mapOfFactors.h"
#include "riskdata/userDefHRN.h"
#include "riskui/DialogControls.h"
#include "riskui/measures/CCategoriasStatic.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::RiskData;
using RisksAssessmentSpace::RiskGraph;
using RisksAssessmentSpace::userDefHRN;

namespace RiskAssessmentUI {

QENTAR_IMPLEMENT_DYNAMIC(CCategoriasDlg, CObject)

namespace {

constexpr RiskGraph::Question RiskGraphQuestionOrder[] = {RiskGraph::Severity, RiskGraph::Frequency, RiskGraph::Avoidance,
                                                  RiskGraph::ProbabilityW};

int selectedRiskAnswer(const QComboBox* list)
{
    return list->currentIndex() >= 0 ? list->currentData().toInt() : 0;
}

void clearRiskAnswer(QComboBox* list)
{
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(-1);
}

int showLevelDialogBox(const QString& text, unsigned style)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->DoMessageBox(text, style) : int(MsgBox::IDOK);
}

QFont levelDialogFont(const QWidget* fallback)
{
    const IAppInterface* app = IAppInterface::instance();
    return app ? app->GetFont() : fallback->font();
}

} // namespace

CCategoriasDlg::CCategoriasDlg(const userDefHRN* hrnTemplate, QWidget* parent)
    : CDialogExPos(IDD, parent), m_hrnTemplate(hrnTemplate)
{
    buildControls();
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CCategoriasDlg::~CCategoriasDlg() = default;

void CCategoriasDlg::buildControls()
{
    setWindowTitle(QStringLiteral("PLr selection:"));
    m_appliedLabel = WithControlId(new QLabel(QStringLiteral("Applied correction measures:"), this), IDC_STATICAPPLIEDMC);
    m_measures = WithControlId(new QPlainTextEdit(this), IDC_MCLIST);
    m_measures->setReadOnly(true);
    m_factors = WithControlId(new CustomUICtrls::CWndStackedCtrl(this), IDC_STACKED);
    // Room for the factors' labels in two lines and their values' usual descriptions.
    m_factors->setMinimumWidth(320);
    m_minimum = WithControlId(new CustomUICtrls::CColorStaticST(this), IDC_MINIMUMPLR);
    m_minimum->setText(QStringLiteral("Minimum Project PLr:"));
    m_recommended = WithControlId(new CustomUICtrls::CColorStaticST(this), IDC_RECOMMENDEDPLR);
    m_recommended->setText(QStringLiteral("Recommended PLr:"));
    m_recommended->hide();
    m_directCheck = WithControlId(new QCheckBox(QStringLiteral("Assign PL directly"), this), IDC_CHECKPLDIRECT);
    m_directList = WithControlId(new QComboBox(this), IDC_DIRECTPL);
    const std::pair<int, const char*> labels[] = {{IDC_STATICGRAVEDAD, "Severity of injury:"},
                                                  {IDC_STATICFREQ, "Frequency and / or exposure to danger:"},
                                                  {IDC_STATICPOS, "Possibility of avoiding the danger:"},
                                                  {IDC_STATICPSIL, "Probabillity of occurence (W):"}};
    const int lists[] = {IDC_CBGRAVEDAD, IDC_CBFREQ, IDC_CBPOS, IDC_COMBOPSIL};
    for (const RiskGraph::Question question : RiskGraphQuestionOrder) {
        m_labels[question] = WithControlId(new QLabel(QLatin1String(labels[question].second), this), labels[question].first);
        m_lists[question] = WithControlId(new QComboBox(this), lists[question]);
        m_lists[question]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        m_lists[question]->setMinimumContentsLength(24);
    }
    m_graph = WithControlId(new CCategoriasStatic(this), IDC_GRAPH);
    m_graph->setMinimumSize(480, 300);
    m_notApplicable = WithControlId(new QCheckBox(QStringLiteral("Not applicable"), this), IDC_NOAPPLY);
    m_ok = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK);
    m_ok->setText(QStringLiteral("&Ok"));
    m_cancel = WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL);
    m_cancel->setText(QStringLiteral("&Cancel"));

    auto* hazardColumn = new QVBoxLayout;
    hazardColumn->addWidget(m_appliedLabel);
    hazardColumn->addWidget(m_measures, 2);
    hazardColumn->addWidget(m_factors, 1);
    hazardColumn->addWidget(m_minimum);
    hazardColumn->addWidget(m_recommended);
    auto* answers = new QGridLayout;
    answers->addWidget(m_directCheck, 0, 0);
    answers->addWidget(m_directList, 0, 1);
    for (const RiskGraph::Question question : RiskGraphQuestionOrder) {
        answers->addWidget(m_labels[question], 1 + question, 0);
        answers->addWidget(m_lists[question], 1 + question, 1);
    }
    answers->addWidget(m_graph, 5, 0, 1, 2);
    answers->addWidget(m_notApplicable, 6, 0, 1, 2);
    answers->setRowStretch(5, 1);
    auto* layout = new QGridLayout(this);
    layout->addLayout(hazardColumn, 0, 0);
    layout->addLayout(answers, 0, 1);
    layout->addLayout(OkCancelRow(m_ok, m_cancel), 1, 0, 1, 2);
    layout->setColumnStretch(1, 2);

    connect(m_lists[RiskGraph::Severity], &QComboBox::currentIndexChanged, this, &CCategoriasDlg::OnSeverityChanged);
    for (const RiskGraph::Question question : {RiskGraph::Frequency, RiskGraph::Avoidance, RiskGraph::ProbabilityW})
        connect(m_lists[question], &QComboBox::currentIndexChanged, this, &CCategoriasDlg::followAnswers);
    connect(m_directList, &QComboBox::currentIndexChanged, this, &CCategoriasDlg::UpdateControlsBasedOnPLPicking);
    connect(m_notApplicable, &QCheckBox::clicked, this, &CCategoriasDlg::OnNotApplicableClicked);
    connect(m_directCheck, &QCheckBox::clicked, this, &CCategoriasDlg::OnDirectClicked);
    connect(m_ok, &QPushButton::clicked, this, &CCategoriasDlg::OnOk);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// ---------------------------------------------------------------- presets

void CCategoriasDlg::SetRiskData(const RiskData* hazard, RiskData::POSITION measurePos)
{
    m_measureGiven = 0;
    m_hazard = hazard;
    if (!hazard || measurePos == RiskData::NullPosition || !hazard->GetMCData())
        return;
    const MCData* measure = hazard->GetMCAt(measurePos);
    if (!measure) {
        m_freqId = m_probId = m_lesionId = m_probWId = 0;
        return;
    }
    m_direct = measure->IsDirectPL();
    m_level = measure->GetPLr() > 0 ? measure->GetPLr() - 1 : 0;
    m_freqId = measure->GetFreq();
    m_probId = measure->GetProbability();
    m_lesionId = measure->GetLesion();
    m_probWId = measure->GetProbSILW();
    m_measureGiven = 1;
}

void CCategoriasDlg::SetDefaultPLrOptions(int freqId, int probId, int lesionId, int probWId)
{
    m_freqId = freqId;
    m_probId = probId;
    m_lesionId = lesionId;
    m_probWId = probWId;
}

void CCategoriasDlg::SetSF(const PerformanceLevelCalculation::FuncData* sf)
{
    if (sf)
        SetDefaultPLrOptions(sf->GetCatFreq(), sf->GetCatProb(), sf->GetCatLesion(), 0);
}

void CCategoriasDlg::SetSF(const PerformanceLevelCalculation::FuncDataPLGfx* sf)
{
    if (sf)
        SetDefaultPLrOptions(sf->GetCatFreq(), sf->GetCatProb(), sf->GetCatLesion(), sf->GetProbSILW());
}

void CCategoriasDlg::SetRecommendedPLr(int level)
{
    m_recommendedLevel = level >= 1 && level <= 5 ? level : 0;
}

int CCategoriasDlg::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

char CCategoriasDlg::GetPLr() const
{
    return m_level >= 1 && m_level <= 5 ? char('a' + m_level - 1) : '-';
}

int CCategoriasDlg::GetSelectedDirectPLr() const
{
    return m_directList->currentIndex() >= 0 ? m_directList->currentData().toInt() : 0;
}

// ---------------------------------------------------------------- start-up

void CCategoriasDlg::OnInitDialog()
{
    TranslateStaticCtrls();
    if (const CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc())
        m_norm = document->GetNormativeGraph();
    for (QLabel* label : m_labels)
        label->setFont(levelDialogFont(this));
    PopulateDirectPLs();
    ShowProjectLevels();
    m_paths.clear();
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        m_paths = services->GetLanguageDb().GetCategoryPathMap(m_norm);
    m_normValid = RiskGraph::GraphOf(m_norm) != nullptr;
    if (!m_normValid || m_paths.empty()) {
        if (!m_normValid)
            showLevelDialogBox(QStringLiteral("ERROR: Unknow normative was set can not continue with the dialog"),
                       MsgBox::MB_ICONERROR);
        m_normValid = false;
        UpdateControlsBasedOnPLPicking();
        return;
    }
    m_graph->SetNorm(m_norm);
    m_graph->SetCatPath(0);
    m_ok->SetImage(OkButtonBitmap);
    m_cancel->SetImage(CancelButtonBitmap);
    InitStackedCtrl();
    m_directCheck->setChecked(m_direct != 0);
    m_notApplicable->setChecked(false);
    UpdateControlsBasedOnPLPicking();
    PopulateAnswerLists();
    SelectPreviousValues();
    PopulateMCList();
}

void CCategoriasDlg::TranslateStaticCtrls()
{
    const std::pair<QWidget*, const char*> texts[] = {
        {this, "IDC_DLGCAPTIONPLSELECT"},
        {m_appliedLabel, "IDC_STATICAPPLIEDMC"},
        {m_notApplicable, "IDC_NOAPPLY"},
        {m_labels[RiskGraph::Severity], "IDC_STATICGRAVEDAD"},
        {m_labels[RiskGraph::Frequency], "IDC_STATICFREQ"},
        {m_labels[RiskGraph::Avoidance], "IDC_STATICPOS"},
        {m_ok, "OK_BUTTON"},
        {m_cancel, "CANCEL_BUTTON"}};
    for (const auto& [control, key] : texts)
        TranslateControl(control, MovrekUi, QLatin1String(key));
}

// PLr a-e, or on the IEC 62061 graph SIL 1-4: a SIL 5 does not exist.
void CCategoriasDlg::PopulateDirectPLs()
{
    m_directCheck->setVisible(m_measureGiven);
    m_directCheck->setEnabled(m_measureGiven);
    m_directList->setVisible(m_measureGiven);
    m_directList->setEnabled(m_measureGiven);
    const QSignalBlocker quiet(m_directList);
    m_directList->clear();
    if (!m_measureGiven)
        return;
    const bool sil = m_norm == RiskGraph::IEC62061;
    for (int level = 1; level <= (sil ? 4 : 5); ++level)
        m_directList->addItem(levelText(level), level);
    m_directList->setCurrentIndex(-1);
}

void CCategoriasDlg::ShowProjectLevels()
{
    const quint32 tooltipColour = fromQColor(CustomUICtrls::SystemColor(CustomUICtrls::ColorInfoBk, palette()));
    m_recommended->setVisible(m_recommendedLevel != 0);
    if (m_recommendedLevel != 0) {
        const QString format = IAppInterface::TextOf(MovrekUi, QStringLiteral("LABEL_RECOPLR"),
                                                     QStringLiteral("Recommended PLr: %c"));
        m_recommended->setText(QString(format).replace(QStringLiteral("%c"), levelText(m_recommendedLevel)));
        m_recommended->setFont(levelDialogFont(this));
        m_recommended->SetBkColor(tooltipColour);
    }
    const CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    m_minimum->setFont(levelDialogFont(this));
    m_minimum->SetBkColor(tooltipColour);
    m_minimum->setText(QStringLiteral("%1 %2").arg(
        IAppInterface::TextOf(MovrekUi, QStringLiteral("LABEL_MINIMUMPPL"), QStringLiteral("Minimum Project PLr:")),
        QString(QChar(document ? document->GetMinimumPLorSILAsChar() : '-'))));
}

QString CCategoriasDlg::levelText(int level) const
{
    return PerformanceLevelCalculation::RequiredLevel::Text(char('a' + level - 1), m_norm == RiskGraph::IEC62061);
}

void CCategoriasDlg::InitStackedCtrl()
{
    if (m_hrnTemplate && m_hazard) {
        for (const auto& [type, factor] : m_hrnTemplate->GetFactorsMap()) {
            if (!factor)
                continue;
            const int row = m_factors->GetCtrlCount();
            auto* edit = qobject_cast<QLineEdit*>(m_factors->AddEdit(factor->GetFactorLabel() + QLatin1Char(':')));
            if (!edit)
                continue;
            edit->setReadOnly(true);
            const int value = m_hazard->GetFactorValue(userDefHRN::HRNFinal, type);
            if (value >= 0 && !std::isnan(m_hrnTemplate->GetFactor(type, value))) {
                edit->setText(factor->GetDescById(value, 1));
                // The value's number leads the text; a long description must not push it out of sight.
                edit->setCursorPosition(0);
                edit->setToolTip(edit->text());
            }
            if (QLabel* label = m_factors->GetLabelOfCtrl(CustomUICtrls::CWndStackedCtrl::DefaultFirstCtrlID + row))
                label->setFont(levelDialogFont(this));
        }
    }
    m_factors->SetSplitPercent(40);
}

void CCategoriasDlg::PopulateAnswerLists()
{
    const bool ansi = m_norm == RiskGraph::ANSIRIA;
    const QString keys[] = {QStringLiteral("S"), ansi ? QStringLiteral("E") : QStringLiteral("F"),
                            ansi ? QStringLiteral("A") : QStringLiteral("P"),
                            m_norm == RiskGraph::IEC62061 ? QStringLiteral("W") : QString()};
    for (QComboBox* list : m_lists) {
        const QSignalBlocker quiet(list);
        list->clear();
    }
    for (const auto& [id, item] : m_paths) {
        const auto key = std::find(std::begin(keys), std::end(keys), item.Clave);
        if (item.Clave.isEmpty() || key == std::end(keys)) {
            const QString format = ansi ? QStringLiteral("ERROR: Invalid key '%1' for '%2'")
                                        : QStringLiteral("Invalid Key '%1' for '%2'");
            showLevelDialogBox(format.arg(item.Clave, item.Descripcion), MsgBox::MB_ICONEXCLAMATION);
            continue;
        }
        QComboBox* list = m_lists[key - std::begin(keys)];
        const QSignalBlocker quiet(list);
        list->addItem(item.Descripcion, id);
    }
    for (QComboBox* list : m_lists)
        clearRiskAnswer(list);
}

// The presets are answered in the order of the questions, each through its handler, as the
// user would: a severity starts its branch again and clears the answers after it.
void CCategoriasDlg::SelectPreviousValues()
{
    if (m_measureGiven && m_direct) {
        m_directList->setCurrentIndex(m_level < m_directList->count() ? m_level : -1);
        return;
    }
    for (const RiskGraph::Question question : {RiskGraph::Severity, RiskGraph::Frequency, RiskGraph::Avoidance})
        m_lists[question]->view()->setMinimumWidth(m_lists[question]->view()->sizeHintForColumn(0));
    const std::array<int, RiskGraph::QuestionCount> presets{m_lesionId, m_freqId, m_probId, m_probWId};
    for (const RiskGraph::Question question : RiskGraphQuestionOrder) {
        const int index = presets[question] > 0 ? m_lists[question]->findData(presets[question]) : -1;
        if (index < 0)
            continue;
        const QSignalBlocker quiet(m_lists[question]);
        m_lists[question]->setCurrentIndex(index);
        if (question == RiskGraph::Severity)
            OnSeverityChanged();
        else
            followAnswers();
    }
    followAnswers();
}

void CCategoriasDlg::PopulateMCList()
{
    m_measures->clear();
    const RisksAssessmentSpace::MCList* measures = m_hazard ? m_hazard->GetMCData() : nullptr;
    const bool hasMeasure =
        measures && std::any_of(measures->begin(), measures->end(), [](const auto& measure) { return measure != nullptr; });
    if (!hasMeasure) {
        m_notApplicable->setEnabled(false);
        m_notApplicable->hide();
        return;
    }
    QString text = QStringLiteral("\n%1: %2\n").arg(IAppInterface::TextOf(MovrekUi, QStringLiteral("COL_NAME_DESC"), QString()),
                                                  m_hazard->GetDescription());
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    for (const auto& measure : *measures) {
        if (!measure || !measure->OptionArrayIsValidAndNotEmpty())
            continue;
        for (int index = 0; index < measure->GetOptionsCount(); ++index) {
            QString description;
            if (services && services->GetMCDescriptionByID(measure->GetOptionAt(index), description))
                text += QStringLiteral("\n-") + description;
            else
                text += QStringLiteral("\n!! ERROR: ID not found !!");
        }
    }
    m_measures->setPlainText(text);
    m_measures->moveCursor(QTextCursor::End);
    m_measures->ensureCursorVisible();
}

// ---------------------------------------------------------------- answers

void CCategoriasDlg::OnSeverityChanged()
{
    for (const RiskGraph::Question later : {RiskGraph::Frequency, RiskGraph::Avoidance, RiskGraph::ProbabilityW})
        clearRiskAnswer(m_lists[later]);
    followAnswers();
}

void CCategoriasDlg::followAnswers()
{
    std::array<int, RiskGraph::QuestionCount> answers{selectedRiskAnswer(m_lists[RiskGraph::Severity]), 0, 0, 0};
    for (const RiskGraph::Question question : {RiskGraph::Frequency, RiskGraph::Avoidance, RiskGraph::ProbabilityW}) {
        const int reached = RiskGraph::ComputePath(m_norm, answers[0], answers[1], answers[2], answers[3]);
        m_asked[question] = RiskGraph::IsAskedOnBranch(m_norm, reached, question);
        if (!m_asked[question])
            clearRiskAnswer(m_lists[question]);
        answers[question] = selectedRiskAnswer(m_lists[question]);
    }
    m_answers = answers;
    m_graph->SetCatPath(RiskGraph::ComputePath(m_norm, answers[0], answers[1], answers[2], answers[3]));
    m_graph->update();
    UpdateControlsBasedOnPLPicking();
}

void CCategoriasDlg::UpdateControlsBasedOnPLPicking()
{
    const bool direct = m_measureGiven && m_directCheck->isChecked();
    const bool notApplicable = m_notApplicable->isChecked();
    for (const RiskGraph::Question question : RiskGraphQuestionOrder) {
        const bool used = question != RiskGraph::ProbabilityW || m_norm == RiskGraph::IEC62061;
        m_labels[question]->setVisible(!direct && used);
        m_lists[question]->setVisible(!direct && used);
        m_lists[question]->setEnabled(m_normValid && !direct && used && !notApplicable && m_asked[question]);
    }
    m_graph->setVisible(!direct);
    m_directCheck->setEnabled(m_measureGiven && !notApplicable);
    m_directList->setVisible(direct);
    m_directList->setEnabled(direct);
    m_ok->setEnabled(canClose());
}

bool CCategoriasDlg::canClose() const
{
    if (!m_normValid)
        return false;
    if (m_notApplicable->isChecked())
        return true;
    if (m_measureGiven && m_directCheck->isChecked())
        return m_directList->currentIndex() >= 0;
    return RiskGraph::IsFinalPath(m_norm, m_graph->GetCatPath());
}

void CCategoriasDlg::OnNotApplicableClicked()
{
    UpdateControlsBasedOnPLPicking();
}

void CCategoriasDlg::OnDirectClicked()
{
    if (!m_measureGiven)
        return;
    if (m_directCheck->isChecked()) {
        int category = 0;
        const int level = RiskGraph::ComputePLrFromPath(m_norm, m_graph->GetCatPath(), category);
        const QSignalBlocker quiet(m_directList);
        m_directList->setCurrentIndex(level >= 1 && level <= m_directList->count() ? level - 1 : -1);
    }
    UpdateControlsBasedOnPLPicking();
}

void CCategoriasDlg::OnOk()
{
    if (!canClose())
        return;
    if (m_notApplicable->isChecked()) {
        m_level = m_freqId = m_lesionId = m_probId = m_category = m_probWId = m_direct = 0;
        accept();
        return;
    }
    const bool direct = m_measureGiven && m_directCheck->isChecked();
    int category = m_category;
    const int level = direct ? GetSelectedDirectPLr()
                             : RiskGraph::ComputePLrFromPath(m_norm, m_graph->GetCatPath(), category);
    if (level > 5)
        return;
    // The results change only now, so that a cancelled dialog leaves them as they were set.
    m_direct = direct;
    m_level = level;
    if (direct) {
        m_freqId = m_lesionId = m_probId = m_category = m_probWId = 0;
    } else {
        m_category = category;
        m_lesionId = m_answers[RiskGraph::Severity];
        m_freqId = m_answers[RiskGraph::Frequency];
        m_probId = m_answers[RiskGraph::Avoidance];
        m_probWId = m_answers[RiskGraph::ProbabilityW];
    }
    accept();
}

} // namespace RiskAssessmentUI
