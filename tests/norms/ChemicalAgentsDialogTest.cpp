// The chemical agents pre-calculation driven through its controls, on the shipped table of
// exposure limits and a few agents of known limits added to the test's copy.
// ED = Σ c·t / 8 h, EC = Σ c·t / 15 min, ppm = mg/m³ · 24.04 / MW, mixture Σ(ED_i / VLA-ED_i).
#include "NextModalDialog.h"
#include "SubstanceDialogFixture.h"

#include "app/CDocumentDialogs.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CNumEditCtrl.h"
#include "document/CMovrekDoc.h"
#include "norms/dialogs/CSelAgentesDlg.h"
#include "norms/dialogs/CSelSustanciaDlg.h"
#include "norms/dialogs/CSustanciasQDlg.h"
#include "riskdata/ExpData.h"
#include "riskdata/RiskData.h"
#include "riskdata/SustanciaData.h"
#include "riskui/CPesoMolecularDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <deque>
#include <optional>
#include <tuple>

using NormativeDialogs::ChemicalExposure;
using NormativeDialogs::CSelAgentesDlg;
using NormativeDialogs::CSelSustanciaDlg;
using NormativeDialogs::CSustanciasQDlg;
using RisksAssessmentSpace::ExpData;
using RisksAssessmentSpace::SustanciaData;

namespace {

// Ids of the shipped table and of the agents the fixture adds (R phrase 77 has no text).
constexpr int Acetone = 1;      // VLA-ED 500 ppm / 1210 mg/m3, no VLA-EC, biological indicator family 1
constexpr int Benzene = 3;      // carcinogen
constexpr int Butanone = 4;     // VLA-EC 900 mg/m3
constexpr int AgentA = 901;     // VLA-ED 50 mg/m3 only
constexpr int AgentB = 902;     // VLA-ED 1000 mg/m3 only
constexpr int MgOnly = 903;     // VLA-ED 1210 mg/m3, nothing else
constexpr int Phrased = 904;    // R phrases 11, 36 and notes "11", "1"
constexpr int Phrased2 = 905;   // R phrases 36, 77 (77 has no text) and note "1"

SustanciaData chemicalAgent(int id, const char* name, double edPpm, double edMg, double ecPpm, double ecMg)
{
    SustanciaData agent;
    agent.SetId(id);
    agent.SetName(QString::fromLatin1(name));
    agent.SetVLAEDppm(edPpm);
    agent.SetVLAEDmg(edMg);
    agent.SetVLAECppm(ecPpm);
    agent.SetVLAECmg(ecMg);
    return agent;
}

// The dialog with its pickers answered from a script: each Add takes the next substance id,
// each indicator choice the next answer (nullopt: cancelled).
class ScriptedChemicalDlg : public CSustanciasQDlg
{
public:
    using CSustanciasQDlg::CSustanciasQDlg;
    std::deque<int> substances;
    std::deque<std::optional<int>> indicators;
    std::vector<int> askedFamilies;

protected:
    bool ChooseSubstance(int& id) override
    {
        if (substances.empty())
            return false;
        id = substances.front();
        substances.pop_front();
        return true;
    }
    bool ChooseIndicator(int family, int& id) override
    {
        askedFamilies.push_back(family);
        const std::optional<int> answer = indicators.empty() ? std::nullopt : indicators.front();
        if (!indicators.empty())
            indicators.pop_front();
        if (answer)
            id = *answer;
        return answer.has_value();
    }
};

class ChemicalAgentsDialog : public SubstanceDialogFixture
{
protected:
    void SetUp() override
    {
        SubstanceDialogFixture::SetUp();
        exec(QStringLiteral(
            "INSERT INTO [VLA-ED-EC_EN] (ID, Agente_Quimico, FrasesR, NOTAS, CM, VLB, ID_VLB, \"VLA-ED_ppm\", "
            "\"VLA-ED_mg_m3\", \"VLA-EC_ppm\", \"VLA-EC_mg_m3\") VALUES "
            "(901, 'Agent A', '', '', 0, 0, -1, -1, 50, -1, -1),"
            "(902, 'Agent B', '', '', 0, 0, -1, -1, 1000, -1, -1),"
            "(903, 'Agent of mg only', '', '', 0, 0, -1, -1, 1210, -1, -1),"
            "(904, 'Agent with phrases', '11,36,0,45', '11, 1', 0, 0, -1, 10, 20, -1, -1),"
            "(905, 'Agent with more phrases', '36,77', '1', 0, 0, -1, 10, 20, -1, -1);"
            "INSERT INTO [NOTAS_SUSTANCIAS_EN] (Clave, Descripcion) VALUES ('11', 'Note eleven');"));
        host->LoadReferenceCaches();
    }

    static void click(QWidget& dialog, int id) { child<QPushButton>(dialog, id)->click(); }
    // The background a judged static shows; none when it is not coloured.
    static std::optional<QColor> colour(QWidget& dialog, int id)
    {
        auto* label = child<QLabel>(dialog, id);
        if (!label->autoFillBackground())
            return std::nullopt;
        return label->palette().color(QPalette::Window);
    }
    static void chooseUnits(QWidget& dialog, int ciUnits, int timeUnits)
    {
        auto* ci = child<QComboBox>(dialog, CSustanciasQDlg::IdCiUnits);
        ci->setCurrentIndex(ci->findData(ciUnits));
        auto* time = child<QComboBox>(dialog, CSustanciasQDlg::IdTimeUnits);
        time->setCurrentIndex(time->findData(timeUnits));
    }
    static void addSubstance(ScriptedChemicalDlg& dialog, int id)
    {
        dialog.substances.push_back(id);
        click(dialog, CSustanciasQDlg::IdAdd);
    }
    static void addPeriod(QWidget& dialog, const QString& time)
    {
        child<QLineEdit>(dialog, CSustanciasQDlg::IdTime)->setText(time);
        click(dialog, CSustanciasQDlg::IdAddTime);
    }
    static void selectRow(QWidget& dialog, int listId, int row)
    {
        child<QListWidget>(dialog, listId)->setCurrentRow(row);
    }
    // Enters the concentration of the selected substance in the period of that row.
    static void enterConcentration(QWidget& dialog, int period, const QString& value)
    {
        selectRow(dialog, CSustanciasQDlg::IdTimes, period);
        selectRow(dialog, CSustanciasQDlg::IdConcentrations, period);
        child<QLineEdit>(dialog, CSustanciasQDlg::IdCi)->setText(value);
    }
    static void selectSubstance(QWidget& dialog, int row) { selectRow(dialog, CSustanciasQDlg::IdSubstances, row); }

    static std::unique_ptr<ScriptedChemicalDlg> opened(int ciUnits = 0, int timeUnits = 0)
    {
        auto dialog = std::make_unique<ScriptedChemicalDlg>(nullptr);
        dialog->SetSubstancesCi(ciUnits);
        dialog->SetSubstancesTi(timeUnits);
        dialog->InitOnce();
        return dialog;
    }
};

TEST_F(ChemicalAgentsDialog, OnePeriodOfTheReferenceLengthGivesItsConcentration)
{
    struct Case { int timeUnits, substance; const char* time; const char* ci; int shownId; const char* shown; bool red; };
    const Case cases[] = {
        {0, Acetone, "8", "1300", CSustanciasQDlg::IdED, "1300.000 mg/m3", true},
        {0, Acetone, "8", "1210", CSustanciasQDlg::IdED, "1210.000 mg/m3", false},
        {1, Butanone, "15", "950", CSustanciasQDlg::IdEC, "950.000 mg/m3", true},
        {1, Butanone, "15", "900", CSustanciasQDlg::IdEC, "900.000 mg/m3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        auto dialog = opened(0, c.timeUnits);
        addSubstance(*dialog, c.substance);
        addPeriod(*dialog, QString::fromLatin1(c.time));
        child<QLineEdit>(*dialog, CSustanciasQDlg::IdCi)->setText(QString::fromLatin1(c.ci));
        EXPECT_EQ(shown(*dialog, c.shownId), QString::fromLatin1(c.shown));
        EXPECT_EQ(colour(*dialog, c.shownId), c.red ? CSustanciasQDlg::Red : CSustanciasQDlg::Green);
        EXPECT_EQ(entries(*dialog, CSustanciasQDlg::IdConcentrations), QStringList{QString::fromLatin1(c.ci) + ".000"});
    }
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(ChemicalAgentsDialog, WithoutAShortTermLimitExcursionsAreBoundedByThreeAndFiveTimesTheDailyLimit)
{
    auto dialog = opened(0, 1);
    // Acetone has VLA-ED 1210 mg/m3 and no VLA-EC: in minutes it needs a derivable twin.
    NextModalDialog<RiskAssessmentUI::CPesoMolecularDlg> weight([](RiskAssessmentUI::CPesoMolecularDlg& shown) {
        shown.findChild<CustomUICtrls::CNumEditCtrl*>(QStringLiteral("1087"))->setText(QStringLiteral("58.08"));
        shown.findChild<QPushButton*>(QStringLiteral("1"))->click();
    });
    addSubstance(*dialog, Acetone);
    // Neither VLA-EC can be derived: reported, and the substance is refused in minutes.
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_TRUE(host->boxes[0].prompt.contains(QStringLiteral("Can not compute STEL in ppm")));
    EXPECT_TRUE(host->boxes[1].prompt.startsWith(QStringLiteral("The substance does not have any STEL")));
    EXPECT_EQ(entries(*dialog, CSustanciasQDlg::IdSubstances), QStringList());

    // In hours it is taken, and the maximum excursions follow VLA-ED.
    auto hours = opened(0, 0);
    addSubstance(*hours, Acetone);
    EXPECT_EQ(shown(*hours, CSustanciasQDlg::IdMaxEC30), "3630.000 mg/m3");
    EXPECT_EQ(shown(*hours, CSustanciasQDlg::IdMaxEC0), "6050.000 mg/m3");
}

TEST_F(ChemicalAgentsDialog, AMissingLimitInTheChosenUnitIsDerivedThroughTheMolecularWeight)
{
    auto dialog = opened(1, 0);
    {
        NextModalDialog<RiskAssessmentUI::CPesoMolecularDlg> weight([](RiskAssessmentUI::CPesoMolecularDlg& shown) {
            shown.findChild<CustomUICtrls::CNumEditCtrl*>(QStringLiteral("1087"))->setText(QStringLiteral("58.08"));
            shown.findChild<QPushButton*>(QStringLiteral("1"))->click();
        });
        addSubstance(*dialog, MgOnly);
    }
    // 1210 mg/m3 · 24.04 / 58.08 = 500.83 ppm; both VLA-EC are missing and reported in order.
    EXPECT_EQ(shown(*dialog, CSustanciasQDlg::IdLimitEDppm), "500.833");
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, "Can not compute STEL in ppm because STEL is not specified in mg/m3.\n"
                                     "Can not compute STEL in mg/m3 because STEL is not specified in ppm.");
    EXPECT_EQ(entries(*dialog, CSustanciasQDlg::IdSubstances), QStringList{"Agent of mg only"});
    ASSERT_EQ(dialog->GetSubstances().size(), 1u);
    EXPECT_NEAR(dialog->GetSubstances()[0]->GetVLAEDppm(), 1210.0 * 24.04 / 58.08, 1e-3);

    // Cancelling the weight adds nothing.
    auto cancelled = opened(1, 0);
    {
        NextModalDialog<RiskAssessmentUI::CPesoMolecularDlg> weight(
            [](RiskAssessmentUI::CPesoMolecularDlg& shown) { shown.findChild<QPushButton*>(QStringLiteral("2"))->click(); });
        addSubstance(*cancelled, MgOnly);
    }
    EXPECT_TRUE(cancelled->GetSubstances().empty());
}

TEST_F(ChemicalAgentsDialog, TheMixtureIndexWeighsEachSubstanceAgainstItsOwnLimit)
{
    auto dialog = opened(0, 0);
    addSubstance(*dialog, AgentA);
    EXPECT_EQ(shown(*dialog, CSustanciasQDlg::IdEDi), "Not applicable");
    addSubstance(*dialog, AgentB);
    addPeriod(*dialog, "8");
    selectSubstance(*dialog, 0);
    enterConcentration(*dialog, 0, "30");
    selectSubstance(*dialog, 1);
    enterConcentration(*dialog, 0, "600");
    // 30/50 + 600/1000 = 1.2 (a quotient of sums, 630/1050, would pass at 0.6).
    EXPECT_EQ(shown(*dialog, CSustanciasQDlg::IdEDi), "1.200");
    EXPECT_EQ(colour(*dialog, CSustanciasQDlg::IdEDi), CSustanciasQDlg::Red);
    EXPECT_EQ(shown(*dialog, CSustanciasQDlg::IdECi), "Not applicable");
    EXPECT_EQ(colour(*dialog, CSustanciasQDlg::IdED), CSustanciasQDlg::Green);

    // A mixture reaching 1 has reached its additive limit; just below it passes.
    enterConcentration(*dialog, 0, "400");
    EXPECT_EQ(shown(*dialog, CSustanciasQDlg::IdEDi), "1.000");
    EXPECT_EQ(colour(*dialog, CSustanciasQDlg::IdEDi), CSustanciasQDlg::Red);
    enterConcentration(*dialog, 0, "399");
    EXPECT_EQ(shown(*dialog, CSustanciasQDlg::IdEDi), "0.999");
    EXPECT_EQ(colour(*dialog, CSustanciasQDlg::IdEDi), CSustanciasQDlg::Green);
    enterConcentration(*dialog, 0, "400");

    click(*dialog, 1);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(dialog->GetSubstancesEDi(), 1.0f);
    EXPECT_FLOAT_EQ(dialog->GetSubstancesECi(), -1.0f);
}

TEST_F(ChemicalAgentsDialog, OkJudgesEverySubstanceOnThePeriodsAsTheyAreNow)
{
    auto dialog = opened(0, 0);
    addSubstance(*dialog, AgentA);
    addSubstance(*dialog, AgentB);
    addPeriod(*dialog, "8");
    addPeriod(*dialog, "8");
    selectSubstance(*dialog, 0);
    enterConcentration(*dialog, 0, "100");
    // With B selected, the period that put A above its limit goes.
    selectSubstance(*dialog, 1);
    selectRow(*dialog, CSustanciasQDlg::IdTimes, 0);
    click(*dialog, CSustanciasQDlg::IdRemoveTime);
    EXPECT_EQ(entries(*dialog, CSustanciasQDlg::IdTimes), QStringList{"8.000000"});
    click(*dialog, 1);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->IsApplied());
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_FLOAT_EQ(dialog->GetSubstances()[0]->GetED(), 0.0f);

    // Above its limit, the substance is named and the hazard applies.
    auto above = opened(0, 0);
    addSubstance(*above, AgentA);
    addPeriod(*above, "4");
    enterConcentration(*above, 0, "120");
    click(*above, 1);
    EXPECT_TRUE(above->IsApplied());
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, "The following substances in excess of allowed limits:\n- Agent A\n\n"
                                     "You must apply the appropriate corrective measures.");
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_ICONINFORMATION));
}

// Agents each within their own limits may together pass the mixture's additive limit: the
// hazard applies then too, and the box says which index passed.
TEST_F(ChemicalAgentsDialog, AMixtureAboveItsAdditiveLimitAppliesThoughEachAgentIsWithinItsOwn)
{
    auto dialog = opened(0, 0);
    addSubstance(*dialog, AgentA);
    addSubstance(*dialog, AgentB);
    addPeriod(*dialog, "8");
    selectSubstance(*dialog, 0);
    enterConcentration(*dialog, 0, "30");
    selectSubstance(*dialog, 1);
    enterConcentration(*dialog, 0, "600");
    EXPECT_EQ(colour(*dialog, CSustanciasQDlg::IdED), CSustanciasQDlg::Green) << "Agent B alone is within";
    click(*dialog, 1);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->IsApplied());
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, "The following substances in excess of allowed limits:\n"
                                     "- Combined effect 8 h (sum of ED/TWA < 1): 1.200\n\n"
                                     "You must apply the appropriate corrective measures.");

    // Just below the additive limit, nothing applies.
    auto within = opened(0, 0);
    addSubstance(*within, AgentA);
    addSubstance(*within, AgentB);
    addPeriod(*within, "8");
    selectSubstance(*within, 0);
    enterConcentration(*within, 0, "30");
    selectSubstance(*within, 1);
    enterConcentration(*within, 0, "399");
    click(*within, 1);
    EXPECT_FALSE(within->IsApplied());
    EXPECT_EQ(host->boxes.size(), 1u);
}

TEST_F(ChemicalAgentsDialog, ADuplicateOrAnEmptyMixtureIsRefused)
{
    auto dialog = opened(0, 0);
    click(*dialog, 1);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    addSubstance(*dialog, Acetone);
    addSubstance(*dialog, Acetone);
    addSubstance(*dialog, 99999);
    EXPECT_EQ(host->prompts(), (std::vector<QString>{"You must add at least one substance to the mix",
                                                     "The selected substance already exists, it won't be added",
                                                     "ERROR: The substance is not on the database"}));
    EXPECT_EQ(entries(*dialog, CSustanciasQDlg::IdSubstances), QStringList{"Acetone"});
}

TEST_F(ChemicalAgentsDialog, ANegativeOrMissingTimeIsRefused)
{
    auto dialog = opened(0, 0);
    addSubstance(*dialog, AgentA);
    for (const char* time : {"-2", "", "x"}) {
        SCOPED_TRACE(time);
        host->boxes.clear();
        addPeriod(*dialog, QString::fromLatin1(time));
        EXPECT_EQ(host->prompts(), std::vector<QString>{"Enter an exposure time of 0 or more."});
        EXPECT_TRUE(dialog->GetExposures().empty());
    }
    addPeriod(*dialog, "0");
    EXPECT_EQ(entries(*dialog, CSustanciasQDlg::IdTimes), QStringList{"0.000000"});
}

TEST_F(ChemicalAgentsDialog, ACarcinogenIsNotAllowedAndNeedsItsIndicator)
{
    // No unit check: benzene has no VLA-EC, yet it is taken in ppm and minutes.
    auto dialog = opened(1, 1);
    addSubstance(*dialog, Benzene);
    EXPECT_TRUE(host->boxes.empty());
    for (const int id : {CSustanciasQDlg::IdED, CSustanciasQDlg::IdEC, CSustanciasQDlg::IdWeekly})
        EXPECT_EQ(shown(*dialog, id), "NOT ALLOWED");
    EXPECT_EQ(colour(*dialog, CSustanciasQDlg::IdEC), CSustanciasQDlg::Red);
    EXPECT_EQ(shown(*dialog, CSustanciasQDlg::IdCarcinogen), "Yes");
    EXPECT_EQ(colour(*dialog, CSustanciasQDlg::IdCarcinogen), CSustanciasQDlg::Red);
    for (const int id : {CSustanciasQDlg::IdCi, CSustanciasQDlg::IdTime, CSustanciasQDlg::IdAddTime,
                         CSustanciasQDlg::IdCiUnits})
        EXPECT_FALSE(child(*dialog, id)->isEnabled()) << id;

    click(*dialog, 1);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(host->boxes.back().prompt, "The substance 'Benzene' has no biological limit. You must assign one to continue");
    dialog->indicators.push_back(2);
    click(*dialog, CSustanciasQDlg::IdSelectVLB);
    EXPECT_EQ(dialog->askedFamilies, std::vector<int>{2});
    click(*dialog, 1);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->IsApplied());
}

TEST_F(ChemicalAgentsDialog, TheChosenIndicatorIsShownAndACancelledChoiceClearsIt)
{
    auto dialog = opened(0, 0);
    addSubstance(*dialog, Acetone);
    EXPECT_TRUE(child(*dialog, CSustanciasQDlg::IdSelectVLB)->isEnabled());
    dialog->indicators = {1, std::nullopt};
    click(*dialog, CSustanciasQDlg::IdSelectVLB);
    EXPECT_EQ(shown(*dialog, CSustanciasQDlg::IdVLB), "25 mg/L");
    EXPECT_EQ(shown(*dialog, CSustanciasQDlg::IdSampling), "End of shift");
    EXPECT_EQ(dialog->GetSubstances()[0]->GetVLBLinkId(), 1);

    click(*dialog, CSustanciasQDlg::IdSelectVLB);
    EXPECT_EQ(dialog->GetSubstances()[0]->GetVLBLinkId(), -1);
    EXPECT_EQ(shown(*dialog, CSustanciasQDlg::IdVLB), "");
    EXPECT_EQ(shown(*dialog, CSustanciasQDlg::IdSampling), "");
    click(*dialog, 1);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(host->boxes.back().prompt, "The substance 'Acetone' has no biological limit. You must assign one to continue");

    // An indicator the table does not hold is refused and leaves none.
    dialog->indicators = {424242};
    click(*dialog, CSustanciasQDlg::IdSelectVLB);
    EXPECT_EQ(host->boxes.back().prompt, "ERROR: There is no agent in the table");
    EXPECT_EQ(dialog->GetSubstances()[0]->GetVLBLinkId(), -1);
}

TEST_F(ChemicalAgentsDialog, PhrasesAndNotesOfTheMixtureAreListedOnceEach)
{
    auto dialog = opened(0, 0);
    addSubstance(*dialog, Phrased);
    EXPECT_EQ(entries(*dialog, CSustanciasQDlg::IdSubstancePhrases),
              (QStringList{"R11: Highly flammable.", "R36: Irritating to eyes."}));
    addSubstance(*dialog, Phrased2);
    // Code 77 has no text: said once per reading, and left out.
    EXPECT_EQ(host->prompts(), (std::vector<QString>(2, "Could not locate description for Frase R: 77")));
    EXPECT_EQ(entries(*dialog, CSustanciasQDlg::IdMixPhrases),
              (QStringList{"R11: Highly flammable.", "R36: Irritating to eyes."}));
    // Keys are compared whole: "1" is not taken for part of "11".
    EXPECT_EQ(entries(*dialog, CSustanciasQDlg::IdMixNotes), (QStringList{"11 - Note eleven", "1"}));
}

TEST_F(ChemicalAgentsDialog, DeletingASubstanceKeepsTheOthersConcentrationsAndTheLastTakesThePeriods)
{
    auto dialog = opened(0, 0);
    for (const int id : {AgentA, AgentB, Acetone})
        addSubstance(*dialog, id);
    addPeriod(*dialog, "2");
    for (int row : {0, 1, 2}) {
        selectSubstance(*dialog, row);
        enterConcentration(*dialog, 0, QString::number(10 * (row + 1)));
    }
    selectSubstance(*dialog, 1);
    click(*dialog, CSustanciasQDlg::IdDelete);
    EXPECT_EQ(entries(*dialog, CSustanciasQDlg::IdSubstances), (QStringList{"Agent A", "Acetone"}));
    ASSERT_EQ(dialog->GetExposures().size(), 1u);
    EXPECT_EQ(dialog->GetExposures()[0]->GetCis(), (std::vector<float>{10.0f, 30.0f}));
    selectSubstance(*dialog, 1);
    EXPECT_EQ(entries(*dialog, CSustanciasQDlg::IdConcentrations), QStringList{"30.000"});

    click(*dialog, CSustanciasQDlg::IdDeleteAll);
    EXPECT_TRUE(dialog->GetExposures().empty());
    EXPECT_EQ(entries(*dialog, CSustanciasQDlg::IdTimes), QStringList());
    addSubstance(*dialog, AgentA);
    EXPECT_EQ(entries(*dialog, CSustanciasQDlg::IdTimes), QStringList());
    EXPECT_FALSE(child(*dialog, CSustanciasQDlg::IdRemoveTime)->isEnabled());
}

TEST_F(ChemicalAgentsDialog, ChangingTheTimeUnitsAsksFirstAndNoKeepsEverything)
{
    auto dialog = opened(0, 0);
    addSubstance(*dialog, AgentA);
    addPeriod(*dialog, "2");
    host->boxAnswers = {MsgBox::IDNO};
    chooseUnits(*dialog, 0, 1);
    EXPECT_EQ(child<QComboBox>(*dialog, CSustanciasQDlg::IdTimeUnits)->currentData(), 0);
    EXPECT_EQ(dialog->GetSubstancesTi(), 0);
    EXPECT_EQ(entries(*dialog, CSustanciasQDlg::IdSubstances), QStringList{"Agent A"});
    EXPECT_EQ(child<QListWidget>(*dialog, CSustanciasQDlg::IdSubstances)->currentRow(), 0);
    EXPECT_EQ(dialog->GetExposures().size(), 1u);

    host->boxAnswers = {MsgBox::IDYES};
    chooseUnits(*dialog, 0, 1);
    EXPECT_EQ(dialog->GetSubstancesTi(), 1);
    EXPECT_TRUE(dialog->GetSubstances().empty());
    EXPECT_TRUE(dialog->GetExposures().empty());
    EXPECT_EQ(host->boxes.size(), 2u);
    EXPECT_FALSE(child(*dialog, CSustanciasQDlg::IdED)->isEnabled());
    EXPECT_TRUE(child(*dialog, CSustanciasQDlg::IdEC)->isEnabled());
}

TEST_F(ChemicalAgentsDialog, FibresAreShownUnjudgedAndEverySubstanceCountsAsAbove)
{
    auto dialog = opened(2, 0);
    addSubstance(*dialog, AgentA);
    addPeriod(*dialog, "8");
    enterConcentration(*dialog, 0, "0.5");
    EXPECT_EQ(shown(*dialog, CSustanciasQDlg::IdED), "0.500 fib/cc");
    EXPECT_EQ(shown(*dialog, CSustanciasQDlg::IdEDi), "Not applicable");
    click(*dialog, 1);
    EXPECT_TRUE(dialog->IsApplied());
}

TEST_F(ChemicalAgentsDialog, AReopenedMixtureShowsItsUnitsPeriodsAndConcentrations)
{
    ChemicalExposure::Substances substances;
    for (const auto& [id, name, limit] : {std::tuple{AgentA, "Agent A", 50.0}, std::tuple{AgentB, "Agent B", 1000.0}})
        substances.push_back(std::make_unique<SustanciaData>(
            chemicalAgent(id, name, limit, SustanciaData::NoLimit, limit * 2, SustanciaData::NoLimit)));
    ChemicalExposure::Exposures periods;
    for (const auto& [time, a, b] : {std::tuple{2.0f, 1.0f, 2.0f}, std::tuple{13.0f, 3.0f, 4.0f}}) {
        auto period = std::make_unique<ExpData>();
        period->SetTime(time);
        period->AddCi(a);
        period->AddCi(b);
        periods.push_back(std::move(period));
    }
    // A period stored without the second substance's concentration.
    periods.push_back(std::make_unique<ExpData>());
    periods.back()->SetTime(1.0f);
    periods.back()->AddCi(0.0f);
    ScriptedChemicalDlg dialog(nullptr);
    dialog.SetSubstances(substances);
    dialog.SetExposures(periods);
    dialog.SetSubstancesCi(1);
    dialog.SetSubstancesTi(1);
    dialog.InitOnce();
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(child<QComboBox>(dialog, CSustanciasQDlg::IdCiUnits)->currentData(), 1);
    EXPECT_EQ(child<QComboBox>(dialog, CSustanciasQDlg::IdTimeUnits)->currentData(), 1);
    EXPECT_EQ(entries(dialog, CSustanciasQDlg::IdTimes), (QStringList{"2.000", "13.000", "1.000"}));
    EXPECT_TRUE(child(dialog, CSustanciasQDlg::IdRemoveTime)->isEnabled());
    EXPECT_EQ(entries(dialog, CSustanciasQDlg::IdConcentrations), (QStringList{"1.000", "3.000", "0.000"}));
    // EC of A: (2·1 + 13·3) / 15 = 2.733 ppm.
    EXPECT_EQ(shown(dialog, CSustanciasQDlg::IdEC), "2.733 ppm");
    selectSubstance(dialog, 1);
    EXPECT_EQ(entries(dialog, CSustanciasQDlg::IdConcentrations), (QStringList{"2.000", "4.000", "0.000"}));
    // (2·1 + 13·3)/15 / 100 + (2·2 + 13·4)/15 / 2000 = 0.027333 + 0.001867
    EXPECT_EQ(shown(dialog, CSustanciasQDlg::IdECi), "0.029");
    EXPECT_EQ(dialog.GetSubstances()[1]->GetEC(), float((2.0 * 2 + 13.0 * 4) / 15));
    // The short period takes B's concentration: (2·2 + 13·4 + 1·15)/15 = 4.733 ppm.
    enterConcentration(dialog, 2, "15");
    EXPECT_EQ(dialog.GetExposures()[2]->GetCis(), (std::vector<float>{0.0f, 15.0f}));
    EXPECT_EQ(shown(dialog, CSustanciasQDlg::IdEC), "4.733 ppm");
}

TEST_F(ChemicalAgentsDialog, SubstancesAndIndicatorsAreChosenInTheirPickers)
{
    const auto choose = [](QWidget& picker, int listId, const QString& entry) {
        auto* list = child<QListWidget>(picker, listId);
        const auto found = list->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << entry.toStdString();
        list->setCurrentItem(found.front());
        child<QPushButton>(picker, 1)->click();
    };
    CSustanciasQDlg dialog(nullptr);
    dialog.InitOnce();
    {
        NextModalDialog<CSelSustanciaDlg> picker([&](CSelSustanciaDlg& shown) {
            child<QLineEdit>(shown, CSelSustanciaDlg::IdWord)->setText(QStringLiteral("Acet"));
            choose(shown, CSelSustanciaDlg::IdLocated, QStringLiteral("Acetone"));
        });
        click(dialog, CSustanciasQDlg::IdAdd);
    }
    EXPECT_EQ(entries(dialog, CSustanciasQDlg::IdSubstances), QStringList{"Acetone"});
    {
        NextModalDialog<CSelAgentesDlg> picker([&](CSelAgentesDlg& shown) {
            choose(shown, CSelAgentesDlg::IdIndicators, QStringLiteral("Acetone - Acetone in urine"));
        });
        click(dialog, CSustanciasQDlg::IdSelectVLB);
    }
    EXPECT_EQ(shown(dialog, CSustanciasQDlg::IdVLB), "25 mg/L");
    EXPECT_EQ(dialog.GetSubstances()[0]->GetVLBLinkId(), 1);
    {
        NextModalDialog<CSelAgentesDlg> picker([](CSelAgentesDlg& shown) { child<QPushButton>(shown, 2)->click(); });
        click(dialog, CSustanciasQDlg::IdSelectVLB);
    }
    EXPECT_EQ(dialog.GetSubstances()[0]->GetVLBLinkId(), -1);
    EXPECT_EQ(shown(dialog, CSustanciasQDlg::IdVLB), "");
    {
        NextModalDialog<CSelSustanciaDlg> cancelled([](CSelSustanciaDlg& shown) { child<QPushButton>(shown, 2)->click(); });
        click(dialog, CSustanciasQDlg::IdAdd);
    }
    EXPECT_EQ(dialog.GetSubstances().size(), 1u);
    EXPECT_TRUE(host->boxes.empty());
}

// The hazard table's chemical hazard: the document opens the dialog through the program's
// factory and takes what OK hands back, and nothing on Cancel.
TEST_F(ChemicalAgentsDialog, AChemicalHazardTakesTheMixtureOnOkOnly)
{
    CDocumentDialogs dialogs{[] { return nullptr; }};
    CMovrekDoc document;
    document.SetDialogs(&dialogs);
    RisksAssessmentSpace::RiskData hazard;
    hazard.AddSubstance(chemicalAgent(AgentA, "Agent A", SustanciaData::NoLimit, 50.0, SustanciaData::NoLimit,
                                      SustanciaData::NoLimit));
    ExpData period;
    period.SetTime(8.0f);
    period.AddCi(10.0f);
    hazard.AddExposure(period);
    const auto setConcentration = [](CSustanciasQDlg& shown, const QString& value) {
        selectSubstance(shown, 0);
        enterConcentration(shown, 0, value);
    };
    {
        NextModalDialog<CSustanciasQDlg> cancelled([&](CSustanciasQDlg& shown) {
            setConcentration(shown, QStringLiteral("80"));
            click(shown, 2);
        });
        EXPECT_EQ(document.OnModifyChemicalHazard(&hazard), 0);
    }
    EXPECT_EQ(hazard.GetExposureAt(0)->GetCiAt(0), 10.0f);
    EXPECT_FALSE(document.IsModified());
    {
        NextModalDialog<CSustanciasQDlg> accepted([&](CSustanciasQDlg& shown) {
            setConcentration(shown, QStringLiteral("80"));
            click(shown, 1);
        });
        EXPECT_EQ(document.OnModifyChemicalHazard(&hazard), 1);
    }
    EXPECT_EQ(hazard.GetExposureAt(0)->GetCiAt(0), 80.0f);
    EXPECT_EQ(hazard.GetSubstanceAt(0)->GetED(), 80.0f);
    EXPECT_EQ(hazard.IsApplied(), 1);
    EXPECT_TRUE(document.IsModified());
    document.SetDialogs(nullptr);
}

} // namespace
