#include "../document/DocumentTestHost.h"
#include "AppServicesFixture.h"
#include "RiskGraphFigures.h"
#include "document/CMovrekDoc.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGraph.h"
#include "riskdata/RiskGraphPicture.h"
#include "riskdata/mapOfFactors.h"
#include "riskdata/userDefHRN.h"
#include "riskui/measures/CCategoriasDlg.h"
#include "riskui/measures/CCategoriasStatic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <memory>

using RiskAssessmentUI::CCategoriasDlg;
using RiskAssessmentUI::CCategoriasStatic;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::RiskData;
using RisksAssessmentSpace::RiskGraph;
using RisksAssessmentSpace::RiskGraphPicture;
using RisksAssessmentSpace::userDefHRN;
using namespace RiskGraphFigures;

namespace {

// Whether the control shows the node of the graph marked in red.
bool graphMarksNode(CCategoriasStatic& graph, int path)
{
    const QImage shown = graph.grab().toImage();
    const QPointF mark = RiskGraphPicture::MarkPoint(graph.GetNorm(), path);
    const QPoint at(qRound(mark.x() * shown.width() / RiskGraphPicture::Width),
                    qRound(mark.y() * shown.height() / RiskGraphPicture::Height));
    return isBranchRed(shown.pixel(at));
}

} // namespace

// The three category-path tables as shipped, a measure tree of two options and the project
// document the dialog takes its norm set and minimum level from.
class CategoriasDlgTest : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        exec(QStringLiteral("DELETE FROM [PATH_CATEGORIAS_EN]; DELETE FROM [PATH_CATEGORIAS_ANSI_EN];"
                            "DELETE FROM [PATH_CATEGORIAS_SIL_EN];"));
        insert("PATH_CATEGORIAS", {{1, "S", "S1 - Slight"}, {2, "S", "S2 - Serious"}, {3, "F", "F1 - Seldom"},
                                   {4, "F", "F2 - Frequent"}, {5, "P", "P1 - Possible"}, {6, "P", "P2 - Scarcely"}});
        insert("PATH_CATEGORIAS_ANSI", {{1, "S", "S1 - Minor"}, {2, "S", "S2 - Moderate"}, {3, "S", "S3 - Serious"},
                                        {4, "E", "E1 - Low"}, {5, "E", "E2 - High"}, {6, "A", "A1 - Likely"},
                                        {7, "A", "A2 - Not likely"}, {8, "A", "A3 - Not possible"}});
        insert("PATH_CATEGORIAS_SIL", {{1, "S", "S1"}, {2, "S", "S2"}, {3, "S", "S3"}, {4, "S", "S4"},
                                       {5, "F", "F1"}, {6, "F", "F2"}, {7, "P", "P1"}, {8, "P", "P2"},
                                       {9, "W", "W1"}, {10, "W", "W2"}, {11, "W", "W3"}});
        const QVariant none;
        insert("MC_RIESGOS", {{100, 0, 1, 1, 0, 0, none, none, "Fixed guard"},
                              {101, 100, 2, 1, 0, 0, none, none, "Interlocked"}});
        host->LoadReferenceCaches();
        document = std::make_unique<CMovrekDoc>();
        document->SetFrame(&frame);
        host->boxes.clear();
    }
    void TearDown() override { document->SetFrame(nullptr); }

    // The dialog of the norm set, shown after the presets.
    std::unique_ptr<CCategoriasDlg> open(int norm, const std::function<void(CCategoriasDlg&)>& preset = {})
    {
        document->SetNormativeGraph(norm);
        auto dialog = std::make_unique<CCategoriasDlg>(&document->GetHRNFactorsObj());
        if (preset)
            preset(*dialog);
        dialog->show();
        return dialog;
    }
    template <class Control>
    static Control* control(const CCategoriasDlg& dialog, int id)
    {
        auto* found = dialog.findChild<Control*>(QString::number(id));
        EXPECT_NE(found, nullptr) << id;
        return found;
    }
    static QComboBox* list(const CCategoriasDlg& dialog, int id) { return control<QComboBox>(dialog, id); }
    static QPushButton* okButton(const CCategoriasDlg& dialog) { return control<QPushButton>(dialog, CCategoriasDlg::IDC_OK); }
    // Picks the answer in its list as the user does.
    static void choose(const CCategoriasDlg& dialog, int listId, int answer)
    {
        QComboBox* answers = list(dialog, listId);
        const int index = answers->findData(answer);
        ASSERT_GE(index, 0) << answer;
        ASSERT_TRUE(answers->isEnabled()) << listId;
        answers->setCurrentIndex(index);
    }
    static void chooseAll(const CCategoriasDlg& dialog, const std::array<int, 4>& answers)
    {
        const int lists[] = {CCategoriasDlg::IDC_CBGRAVEDAD, CCategoriasDlg::IDC_CBFREQ, CCategoriasDlg::IDC_CBPOS,
                             CCategoriasDlg::IDC_COMBOPSIL};
        for (int question = 0; question < 4; ++question)
            if (answers[question] != 0)
                choose(dialog, lists[question], answers[question]);
    }
    // A hazard of the document's scoring with one measure of the two options.
    std::unique_ptr<RiskData> hazardWithMeasure()
    {
        auto hazard = std::make_unique<RiskData>(document->GetHRNFactorsObj());
        hazard->SetDescription(QStringLiteral("Crushing at the infeed"));
        hazard->AllocateMCArray(1);
        hazard->GetMCAt(0)->ReplaceOptions({100, 101, 999});
        return hazard;
    }

    DocumentTestHost::RecordingFrame frame;
    std::unique_ptr<CMovrekDoc> document;
};

TEST_F(CategoriasDlgTest, EveryFinalPathOfTheFiguresThroughTheLists)
{
    for (const LevelCase& c : figureLevels()) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.norm).arg(QLatin1String(c.answers)).toStdString());
        const auto answers = answersOf(c.norm, QLatin1String(c.answers));
        auto dialog = open(c.norm);
        chooseAll(*dialog, answers);
        const int path = dialog->Graph()->GetCatPath();
        EXPECT_EQ(path, RiskGraph::ComputePath(c.norm, answers[0], answers[1], answers[2], answers[3]));
        EXPECT_TRUE(graphMarksNode(*dialog->Graph(), path));
        ASSERT_TRUE(okButton(*dialog)->isEnabled());
        okButton(*dialog)->click();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(levelName(c.norm, dialog->GetPerfLevel()), QLatin1String(c.level));
        EXPECT_EQ(dialog->GetCategory(), c.category);
        if (c.norm != 2) {
            EXPECT_EQ(dialog->GetPLr(), c.level[0]);
        }
        const std::array<int, 4> stored{dialog->GetLesionID(), dialog->GetFreqID(), dialog->GetProbID(),
                                        dialog->GetProbSILW()};
        EXPECT_EQ(stored, answers);
        EXPECT_EQ(dialog->IsPLrDirect(), 0);
    }
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(CategoriasDlgTest, PresetsReplayThePath)
{
    for (const LevelCase& c : figureLevels()) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.norm).arg(QLatin1String(c.answers)).toStdString());
        const auto a = answersOf(c.norm, QLatin1String(c.answers));
        const int path = RiskGraph::ComputePath(c.norm, a[0], a[1], a[2], a[3]);
        auto preset = open(c.norm, [&](CCategoriasDlg& dialog) { dialog.SetDefaultPLrOptions(a[1], a[2], a[0], a[3]); });
        EXPECT_EQ(preset->Graph()->GetCatPath(), path);
        EXPECT_TRUE(okButton(*preset)->isEnabled());

        PerformanceLevelCalculation::FuncDataPLGfx graphic;
        graphic.SetLesion(a[0]);
        graphic.SetFreq(a[1]);
        graphic.SetProb(a[2]);
        graphic.SetProbSILW(a[3]);
        auto fromFunction = open(c.norm, [&](CCategoriasDlg& dialog) { dialog.SetSF(&graphic); });
        EXPECT_EQ(fromFunction->Graph()->GetCatPath(), path);

        auto hazard = hazardWithMeasure();
        MCData& measure = *hazard->GetMCAt(0);
        measure.SetLesion(a[0]);
        measure.SetFreq(a[1]);
        measure.SetProbability(a[2]);
        measure.SetProbSILW(a[3]);
        auto fromMeasure = open(c.norm, [&](CCategoriasDlg& dialog) { dialog.SetRiskData(hazard.get(), 0); });
        EXPECT_EQ(fromMeasure->Graph()->GetCatPath(), path);
    }
    PerformanceLevelCalculation::FuncData standard;
    standard.SetLesion(2);
    standard.SetFreq(4);
    standard.SetProb(5);
    auto dialog = open(0, [&](CCategoriasDlg& d) { d.SetSF(&standard); });
    EXPECT_EQ(dialog->Graph()->GetCatPath(), 13);
}

TEST_F(CategoriasDlgTest, ListsFollowTheBranch)
{
    auto ansi = open(1);
    choose(*ansi, CCategoriasDlg::IDC_CBGRAVEDAD, 1);
    EXPECT_EQ(ansi->Graph()->GetCatPath(), 15);
    EXPECT_FALSE(okButton(*ansi)->isEnabled()) << "an open path cannot close with no level";
    choose(*ansi, CCategoriasDlg::IDC_CBFREQ, 4);
    choose(*ansi, CCategoriasDlg::IDC_CBPOS, 7);
    EXPECT_EQ(ansi->Graph()->GetCatPath(), 20);
    choose(*ansi, CCategoriasDlg::IDC_CBFREQ, 5);
    EXPECT_EQ(ansi->Graph()->GetCatPath(), 22);
    EXPECT_FALSE(list(*ansi, CCategoriasDlg::IDC_CBPOS)->isEnabled());
    EXPECT_EQ(list(*ansi, CCategoriasDlg::IDC_CBPOS)->currentIndex(), -1);
    EXPECT_TRUE(list(*ansi, CCategoriasDlg::IDC_COMBOPSIL)->isHidden());
    okButton(*ansi)->click();
    EXPECT_EQ(ansi->GetPerfLevel(), 3);
    EXPECT_EQ(ansi->GetCategory(), 2);
    EXPECT_EQ(ansi->GetProbID(), 0);

    auto iso = open(0);
    chooseAll(*iso, {1, 3, 5, 0});
    EXPECT_EQ(iso->Graph()->GetCatPath(), 4);
    choose(*iso, CCategoriasDlg::IDC_CBFREQ, 4);
    EXPECT_EQ(iso->Graph()->GetCatPath(), 6) << "the avoidance stays answered";
    choose(*iso, CCategoriasDlg::IDC_CBGRAVEDAD, 2);
    EXPECT_EQ(iso->Graph()->GetCatPath(), 8) << "a new severity starts the branch again";
    EXPECT_EQ(list(*iso, CCategoriasDlg::IDC_CBFREQ)->currentIndex(), -1);
    EXPECT_EQ(list(*iso, CCategoriasDlg::IDC_CBPOS)->currentIndex(), -1);
    EXPECT_FALSE(okButton(*iso)->isEnabled());

    auto iec = open(2);
    EXPECT_FALSE(list(*iec, CCategoriasDlg::IDC_COMBOPSIL)->isHidden());
    const struct
    {
        int severity, path;
        bool frequency, avoidance;
    } branches[] = {{1, 33, false, false}, {2, 34, true, true}, {3, 41, true, false}, {4, 44, false, false}};
    for (const auto& branch : branches) {
        choose(*iec, CCategoriasDlg::IDC_CBGRAVEDAD, branch.severity);
        EXPECT_EQ(iec->Graph()->GetCatPath(), branch.path);
        EXPECT_EQ(list(*iec, CCategoriasDlg::IDC_CBFREQ)->isEnabled(), branch.frequency) << branch.severity;
        EXPECT_EQ(list(*iec, CCategoriasDlg::IDC_CBPOS)->isEnabled(), branch.avoidance) << branch.severity;
        EXPECT_TRUE(list(*iec, CCategoriasDlg::IDC_COMBOPSIL)->isEnabled());
        EXPECT_FALSE(okButton(*iec)->isEnabled());
    }
    choose(*iec, CCategoriasDlg::IDC_COMBOPSIL, 10);
    EXPECT_EQ(iec->Graph()->GetCatPath(), 67);
    choose(*iec, CCategoriasDlg::IDC_CBGRAVEDAD, 3);
    EXPECT_EQ(list(*iec, CCategoriasDlg::IDC_COMBOPSIL)->currentIndex(), -1);
    EXPECT_EQ(iec->Graph()->GetCatPath(), 41);
}

TEST_F(CategoriasDlgTest, CancelLeavesWhatWasSet)
{
    auto dialog = open(1, [](CCategoriasDlg& d) { d.SetDefaultPLrOptions(5, 8, 3, 0); });
    EXPECT_EQ(dialog->Graph()->GetCatPath(), 32);
    choose(*dialog, CCategoriasDlg::IDC_CBGRAVEDAD, 1);
    choose(*dialog, CCategoriasDlg::IDC_CBFREQ, 4);
    choose(*dialog, CCategoriasDlg::IDC_CBPOS, 6);
    control<QPushButton>(*dialog, CCategoriasDlg::IDC_CANCEL)->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    const std::array<int, 5> results{dialog->GetPerfLevel(), dialog->GetLesionID(), dialog->GetFreqID(),
                                     dialog->GetProbID(), dialog->GetCategory()};
    EXPECT_EQ(results, (std::array<int, 5>{0, 3, 5, 8, 0}));
}

TEST_F(CategoriasDlgTest, NotApplicableClosesWithNoLevel)
{
    auto hazard = hazardWithMeasure();
    auto dialog = open(0, [&](CCategoriasDlg& d) { d.SetRiskData(hazard.get(), 0); });
    auto* notApplicable = control<QCheckBox>(*dialog, CCategoriasDlg::IDC_NOAPPLY);
    EXPECT_FALSE(notApplicable->isHidden());
    chooseAll(*dialog, {2, 4, 0, 0});
    EXPECT_FALSE(okButton(*dialog)->isEnabled());
    notApplicable->click();
    for (const int id : {CCategoriasDlg::IDC_CBGRAVEDAD, CCategoriasDlg::IDC_CBFREQ, CCategoriasDlg::IDC_CBPOS})
        EXPECT_FALSE(list(*dialog, id)->isEnabled());
    EXPECT_FALSE(control<QCheckBox>(*dialog, CCategoriasDlg::IDC_CHECKPLDIRECT)->isEnabled());
    okButton(*dialog)->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const std::array<int, 6> results{dialog->GetPerfLevel(), dialog->GetLesionID(), dialog->GetFreqID(),
                                     dialog->GetProbID(),    dialog->GetCategory(), dialog->IsPLrDirect()};
    EXPECT_EQ(results, (std::array<int, 6>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(dialog->GetPLr(), '-');

    auto bare = std::make_unique<RiskData>(document->GetHRNFactorsObj());
    auto withoutMeasures = open(0, [&](CCategoriasDlg& d) { d.SetRiskData(bare.get(), 0); });
    EXPECT_TRUE(control<QCheckBox>(*withoutMeasures, CCategoriasDlg::IDC_NOAPPLY)->isHidden());
    EXPECT_TRUE(control<QCheckBox>(*withoutMeasures, CCategoriasDlg::IDC_CHECKPLDIRECT)->isHidden());
}

TEST_F(CategoriasDlgTest, ALevelChosenDirectly)
{
    auto hazard = hazardWithMeasure();
    auto dialog = open(0, [&](CCategoriasDlg& d) { d.SetRiskData(hazard.get(), 0); });
    auto* direct = control<QCheckBox>(*dialog, CCategoriasDlg::IDC_CHECKPLDIRECT);
    QComboBox* levels = list(*dialog, CCategoriasDlg::IDC_DIRECTPL);
    EXPECT_TRUE(levels->isHidden());
    chooseAll(*dialog, {2, 3, 6, 0});
    direct->click();
    EXPECT_FALSE(levels->isHidden());
    EXPECT_TRUE(dialog->Graph()->isHidden());
    EXPECT_EQ(levels->currentText(), QStringLiteral("d")) << "the graph's level is taken over";
    levels->setCurrentIndex(levels->findData(3));
    okButton(*dialog)->click();
    EXPECT_EQ(dialog->GetPerfLevel(), 3);
    EXPECT_EQ(dialog->GetPLr(), 'c');
    EXPECT_EQ(dialog->IsPLrDirect(), 1);
    const std::array<int, 4> answers{dialog->GetLesionID(), dialog->GetFreqID(), dialog->GetProbID(),
                                     dialog->GetCategory()};
    EXPECT_EQ(answers, (std::array<int, 4>{0, 0, 0, 0}));

    // A measure stored as direct reopens on its level; a SIL project offers SIL 1 to 4 only.
    hazard->GetMCAt(0)->SetPlrOrSIL(4, 1);
    auto sil = open(2, [&](CCategoriasDlg& d) { d.SetRiskData(hazard.get(), 0); });
    QComboBox* silLevels = list(*sil, CCategoriasDlg::IDC_DIRECTPL);
    EXPECT_EQ(silLevels->count(), 4);
    EXPECT_EQ(silLevels->currentText(), QStringLiteral("SIL 4"));
    EXPECT_TRUE(okButton(*sil)->isEnabled());
    control<QCheckBox>(*sil, CCategoriasDlg::IDC_CHECKPLDIRECT)->click();
    EXPECT_FALSE(okButton(*sil)->isEnabled()) << "the graph is not answered";
}

TEST_F(CategoriasDlgTest, HazardTextsAndProjectLevels)
{
    userDefHRN& scoring = document->GetHRNFactorsObj();
    scoring.DeleteFactors();
    RisksAssessmentSpace::mapOfFactors factor;
    factor.SetName(QStringLiteral("Exposure"));
    scoring.AddFactorMap(1, factor);
    int low = 0, high = 0;
    scoring.AddMapFactor(1, QStringLiteral("low"), low);
    scoring.AddMapFactor(1, QStringLiteral("high"), high);
    auto hazard = hazardWithMeasure();
    hazard->SetFactorValue(userDefHRN::HRNFinal, 1, high, &scoring, 0);
    document->SetMinimumPLorSIL(3);
    auto dialog = open(0, [&](CCategoriasDlg& d) {
        d.SetRiskData(hazard.get(), 0);
        d.SetRecommendedPLr(2);
    });
    EXPECT_EQ(control<QPlainTextEdit>(*dialog, CCategoriasDlg::IDC_MCLIST)->toPlainText(),
              QStringLiteral("\n: Crushing at the infeed\n\n-Fixed guard\n-Interlocked\n!! ERROR: ID not found !!"));
    EXPECT_EQ(control<QLabel>(*dialog, CCategoriasDlg::IDC_MINIMUMPLR)->text(), QStringLiteral("Minimum Project PLr: d"));
    auto* recommended = control<QLabel>(*dialog, CCategoriasDlg::IDC_RECOMMENDEDPLR);
    EXPECT_FALSE(recommended->isHidden());
    EXPECT_EQ(recommended->text(), QStringLiteral("Recommended PLr: b"));
    auto* factorEdit = dialog->findChild<QLineEdit*>(QStringLiteral("110"));
    ASSERT_NE(factorEdit, nullptr);
    EXPECT_TRUE(factorEdit->isReadOnly());
    EXPECT_TRUE(factorEdit->text().endsWith(QStringLiteral(" - high"))) << factorEdit->text().toStdString();
    EXPECT_EQ(factorEdit->cursorPosition(), 0) << "the value's number shows, not the tail of its description";

    // On the IEC 62061 graph the recommended level is a SIL.
    auto sil = open(2, [](CCategoriasDlg& d) { d.SetRecommendedPLr(2); });
    EXPECT_EQ(control<QLabel>(*sil, CCategoriasDlg::IDC_RECOMMENDEDPLR)->text(),
              QStringLiteral("Recommended PLr: SIL 2"));

    auto plain = open(0, [](CCategoriasDlg& d) { d.SetRecommendedPLr(6); });
    EXPECT_TRUE(control<QLabel>(*plain, CCategoriasDlg::IDC_RECOMMENDEDPLR)->isHidden());
}

TEST_F(CategoriasDlgTest, BadNormAndBadRows)
{
    auto unknown = open(3);
    ASSERT_EQ(host->prompts(),
              std::vector<QString>{QStringLiteral("ERROR: Unknow normative was set can not continue with the dialog")});
    EXPECT_EQ(list(*unknown, CCategoriasDlg::IDC_CBGRAVEDAD)->count(), 0);
    EXPECT_FALSE(okButton(*unknown)->isEnabled());
    control<QPushButton>(*unknown, CCategoriasDlg::IDC_CANCEL)->click();
    EXPECT_EQ(unknown->result(), QDialog::Rejected);

    host->boxes.clear();
    insert("PATH_CATEGORIAS_ANSI", {{12, "X", "Stray row"}});
    auto ansi = open(1);
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("ERROR: Invalid key 'X' for 'Stray row'")});
    EXPECT_EQ(list(*ansi, CCategoriasDlg::IDC_CBGRAVEDAD)->count(), 3);
    EXPECT_EQ(list(*ansi, CCategoriasDlg::IDC_CBPOS)->count(), 3);
}

TEST_F(CategoriasDlgTest, TheGraphShowsTheChosenBranchInRed)
{
    CCategoriasStatic graph;
    graph.resize(800, 500);
    graph.SetNorm(1);
    graph.SetCatPath(25);
    for (const int path : {16, 24, 25})
        EXPECT_TRUE(graphMarksNode(graph, path)) << path;
    for (const int path : {15, 23, 26, 29})
        EXPECT_FALSE(graphMarksNode(graph, path)) << path;
    graph.SetCatPath(0);
    EXPECT_FALSE(graphMarksNode(graph, 25));

    graph.SetNorm(5);
    const QImage nothing = graph.grab().toImage();
    EXPECT_EQ(nothing.pixel(400, 250), nothing.pixel(0, 0));
    EXPECT_EQ(nothing.pixel(799, 499), nothing.pixel(0, 0));
    EXPECT_STREQ(graph.GetRuntimeClass()->ClassName(), "CCategoriasStatic");
}
