// The hazardous-substances view of a measure over the mixture a chemical hazard holds, with the
// shipped R-phrase and note texts.
#include "NextModalDialog.h"
#include "ProgramCalculators.h"
#include "SubstanceDialogFixture.h"

#include "norms/CalculatorRegistry.h"
#include "norms/dialogs/CEN626Dlg.h"
#include "norms/dialogs/InformationCalculators.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ExpData.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGenData.h"
#include "riskdata/SustanciaData.h"
#include "riskui/measures/CMCDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>

using NormativeDialogs::CEN626Dlg;
using RisksAssessmentSpace::SustanciaData;

namespace {

struct Agent
{
    int id;
    const char* name;
    const char* phrases;
    const char* notes;
    double vlaEDppm, vlaEDmg, vlaECppm, vlaECmg;
    float ed, ec;
    int hasVLB = 0;
    int carcinogen = 0;
};

class ChemicalMeasureView : public SubstanceDialogFixture
{
protected:
    void SetUp() override
    {
        SubstanceDialogFixture::SetUp();
        measure.SetSFId(7);
    }

    // The hazard's mixture as its pre-calculation stores it.
    void mixture(const std::vector<Agent>& agents, int ciUnits, int timeUnits, float EDi, float ECi)
    {
        std::vector<std::unique_ptr<SustanciaData>> owned;
        std::vector<SustanciaData*> substances;
        for (const Agent& agent : agents) {
            auto substance = std::make_unique<SustanciaData>();
            substance->SetId(agent.id);
            substance->SetName(QString::fromLatin1(agent.name));
            substance->SetFrasesR(QString::fromLatin1(agent.phrases));
            substance->SetNotas(QString::fromLatin1(agent.notes));
            substance->SetVLAEDppm(agent.vlaEDppm);
            substance->SetVLAEDmg(agent.vlaEDmg);
            substance->SetVLAECppm(agent.vlaECppm);
            substance->SetVLAECmg(agent.vlaECmg);
            substance->SetED(agent.ed);
            substance->SetEC(agent.ec);
            substance->SetVLB(agent.hasVLB);
            substance->SetCancerigenOrMutagenic(agent.carcinogen);
            substances.push_back(substance.get());
            owned.push_back(std::move(substance));
        }
        const std::vector<RisksAssessmentSpace::ExpData*> exposures;
        ASSERT_EQ(hazard.ReplaceSubstancesAndExposures(ciUnits, timeUnits, EDi, ECi, &substances, &exposures), 1);
    }
    void open(CEN626Dlg& dialog)
    {
        dialog.SetMCData(&measure, &hazard);
        dialog.SetOperation(QStringLiteral("EN-626"));
        dialog.OnInitDialog();
    }
    // The background a value is shown on; none when it has no colour of its own.
    static QColor shade(QWidget& dialog, int id)
    {
        auto* label = child<QLabel>(dialog, id);
        return label->autoFillBackground() ? label->palette().color(QPalette::Window) : QColor();
    }
    static void choose(CEN626Dlg& dialog, int row)
    {
        child<QTableWidget>(dialog, CEN626Dlg::IdSubstances)->selectRow(row);
    }

    const QColor red{255, 0, 0};
    const QColor green{0, 255, 0};
    RisksAssessmentSpace::MCData measure;
    RisksAssessmentSpace::RiskData hazard;
};

TEST_F(ChemicalMeasureView, ListsTheMixtureWithItsPhrasesAndNotes)
{
    mixture({{1, "Acetone", "11,36", "12,Skin", 500, 1210, -1, -1, 600, 0, 1, 0},
             {2, "Xylene", "36,66,0,67", "1, Sen,12", 50, 221, 100, 442, 20, 0, 0, 0},
             {3, "Benzene", "45,99", "", 0.2, 0.66, -1, -1, 0.1f, 0, 1, 1}},
            0, 0, 1.3f, -1);
    CEN626Dlg dialog(nullptr, nullptr);
    open(dialog);
    auto* table = child<QTableWidget>(dialog, CEN626Dlg::IdSubstances);
    ASSERT_EQ(table->rowCount(), 3);
    const QStringList rows[] = {{"Acetone", "500", "1210", "Not applicable", "Not applicable", "Yes", "No"},
                                {"Xylene", "50", "221", "100", "442", "No", "No"},
                                {"Benzene", "0.2", "0.66", "Not applicable", "Not applicable", "Yes", "Yes"}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < CEN626Dlg::ColumnCount; ++column)
            EXPECT_EQ(table->item(row, column)->text(), rows[row][column]) << row << ' ' << column;
    EXPECT_EQ(table->horizontalHeaderItem(CEN626Dlg::ColCancerMut)->text(), "Carcinogen or Mutagen");
    EXPECT_EQ(table->horizontalHeaderItem(CEN626Dlg::ColName)->text(), "Substance");

    // Each code once, in the order it first appears; a 0 ends a list, a code without a text is
    // reported and left out.
    EXPECT_EQ(entries(dialog, CEN626Dlg::IdPhrases),
              (QStringList{"R11: Highly flammable.", "R36: Irritating to eyes.",
                           "R66: Repeated exposure may cause skin dryness or cracking.", "R45: May cause cancer."}));
    EXPECT_EQ(host->prompts(), std::vector<QString>{"FraseR description with code 99 not found."});
    // Keys are compared whole: "1" after "12" is a note of its own.
    EXPECT_EQ(entries(dialog, CEN626Dlg::IdNotes),
              (QStringList{"1", "12", "Possibility of significant uptake through the skin.",
                           "Sensitiser: may cause sensitisation by inhalation or by skin contact."}));
    EXPECT_EQ(shown(dialog, CEN626Dlg::IdEDi), "1.3");
    EXPECT_EQ(shade(dialog, CEN626Dlg::IdEDi), red);
    EXPECT_EQ(shown(dialog, CEN626Dlg::IdECi), "Not applicable");
}

TEST_F(ChemicalMeasureView, CaptionsByControlIdComeFromTheLanguage)
{
    exec(QStringLiteral("INSERT INTO [MOVREK_UI_EN] (CtrlID, Descripcion, NumID) VALUES"
                        " ('TEST_1395', 'Risk phrases', 1395), ('TEST_1397', 'Agent', 1397);"));
    mixture({{1, "Acetone", "", "", 500, 1210, -1, -1, 600, 0}}, 0, 0, -1, -1);
    CEN626Dlg dialog(nullptr, nullptr);
    open(dialog);
    EXPECT_EQ(shown(dialog, CEN626Dlg::IdPhrasesLabel), "Risk phrases");
    auto* table = child<QTableWidget>(dialog, CEN626Dlg::IdSubstances);
    EXPECT_EQ(table->horizontalHeaderItem(CEN626Dlg::ColName)->text(), "Agent");
    EXPECT_EQ(table->horizontalHeaderItem(CEN626Dlg::ColCancerMut)->text(), "Risk phrases");
}

TEST_F(ChemicalMeasureView, CombinedEffectIsRedFromOne)
{
    struct Case
    {
        int timeUnits;
        float EDi, ECi;
        int shownId;
        const char* text;
        bool isRed;
    };
    const Case cases[] = {
        {0, 1.0f, -1, CEN626Dlg::IdEDi, "1", true},
        {0, 0.999f, -1, CEN626Dlg::IdEDi, "0.999", false},
        {0, -1, 0.5f, CEN626Dlg::IdEDi, "Not applicable", false},
        {1, 0.2f, 1.2f, CEN626Dlg::IdECi, "1.2", true},
        {1, 5, 0.25f, CEN626Dlg::IdECi, "0.25", false},
    };
    for (const Case& c : cases) {
        mixture({{1, "Toluene", "", "", 50, 192, 100, 384, 0, 0}}, 0, c.timeUnits, c.EDi, c.ECi);
        CEN626Dlg dialog(nullptr, nullptr);
        open(dialog);
        EXPECT_EQ(shown(dialog, c.shownId), QString::fromLatin1(c.text)) << c.text;
        EXPECT_EQ(shade(dialog, c.shownId), c.isRed ? red : green) << c.text;
        const int otherId = c.shownId == CEN626Dlg::IdEDi ? CEN626Dlg::IdECi : CEN626Dlg::IdEDi;
        EXPECT_EQ(shown(dialog, otherId), "Not applicable") << c.text;
        EXPECT_FALSE(shade(dialog, otherId).isValid()) << c.text;
    }
}

TEST_F(ChemicalMeasureView, ChosenSubstanceAgainstItsLimit)
{
    struct Case
    {
        int ciUnits, timeUnits;
        float exposure;
        const char* text;
        QColor colour;
    };
    // Limits: VLA-ED 20 ppm / 0.66 mg/m3, VLA-EC 100 ppm / 1.5 mg/m3.
    const Case cases[] = {
        {0, 0, 0.66f, "0.66 mg/m3", green}, // at its limit
        {0, 0, 0.67f, "0.67 mg/m3", red},
        {1, 0, 20.0f, "20 ppm", green},
        {1, 0, 20.5f, "20.5 ppm", red},
        {0, 1, 1.6f, "1.6 mg/m3", red},
        {1, 1, 99.9f, "99.9 ppm", green},
        {2, 0, 3.5f, "3.5 fib/cc", QColor()}, // fibres have no limit to compare with
    };
    for (const Case& c : cases) {
        const float ed = c.timeUnits == 0 ? c.exposure : 0.0f;
        const float ec = c.timeUnits == 0 ? 0.0f : c.exposure;
        mixture({{4, "Agent", "", "", 20, 0.66, 100, 1.5, ed, ec}}, c.ciUnits, c.timeUnits, -1, -1);
        CEN626Dlg dialog(nullptr, nullptr);
        open(dialog);
        choose(dialog, 0);
        const int shownId = c.timeUnits == 0 ? CEN626Dlg::IdED : CEN626Dlg::IdEC;
        const int otherId = c.timeUnits == 0 ? CEN626Dlg::IdEC : CEN626Dlg::IdED;
        EXPECT_EQ(shown(dialog, shownId), QString::fromLatin1(c.text));
        EXPECT_EQ(shade(dialog, shownId), c.colour) << c.text;
        EXPECT_EQ(shown(dialog, otherId), "Not applicable") << c.text;
        EXPECT_FALSE(shade(dialog, otherId).isValid()) << c.text;
    }
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(ChemicalMeasureView, SubstanceGoneFromTheHazardIsReported)
{
    mixture({{1, "Acetone", "", "", 500, 1210, -1, -1, 600, 0}, {2, "Xylene", "", "", 50, 221, 100, 442, 300, 0}}, 0, 0,
            -1, -1);
    CEN626Dlg dialog(nullptr, nullptr);
    open(dialog);
    choose(dialog, 0);
    EXPECT_EQ(shown(dialog, CEN626Dlg::IdED), "600 mg/m3");
    ASSERT_EQ(hazard.RemoveSubstanceAt(1), 1);
    choose(dialog, 1);
    EXPECT_EQ(host->prompts(), std::vector<QString>{"ERROR: Substance not found"});
    EXPECT_EQ(shown(dialog, CEN626Dlg::IdED), "600 mg/m3") << "the values shown stay";
    EXPECT_EQ(shade(dialog, CEN626Dlg::IdED), green);
}

TEST_F(ChemicalMeasureView, OkTakesTheAdditionalInformationAndTheResultTheEngineerWrote)
{
    CEN626Dlg empty(nullptr, nullptr);
    mixture({}, 0, 0, 0.4f, -1);
    open(empty);
    EXPECT_EQ(child<QTableWidget>(empty, CEN626Dlg::IdSubstances)->rowCount(), 0);
    EXPECT_TRUE(entries(empty, CEN626Dlg::IdPhrases).isEmpty());
    EXPECT_EQ(shown(empty, CEN626Dlg::IdEDi), "0.4") << "the hazard's index is shown without substances";
    EXPECT_FALSE(empty.findChild<QWidget*>(QString::number(CEN626Dlg::IdAssignSF)));

    child<QPlainTextEdit>(empty, CEN626Dlg::IdInfo)->setPlainText(QStringLiteral("Local exhaust ventilation"));
    auto* result = child<QPlainTextEdit>(empty, CEN626Dlg::IdResult);
    EXPECT_FALSE(result->isReadOnly());
    result->setPlainText(QStringLiteral("Exposure below 10 % of the limit"));
    empty.OnOK();
    ASSERT_EQ(empty.result(), QDialog::Accepted);
    EXPECT_EQ(empty.GetResult().strInfo, "Local exhaust ventilation");
    EXPECT_EQ(empty.GetResult().strResult, "Exposure below 10 % of the limit");
    EXPECT_TRUE(host->boxes.empty());

    NormativeDialogs::CalculatorRegistry registry;
    NormativeDialogs::RegisterInformationCalculators(registry);
    EXPECT_TRUE(
        dynamic_cast<CEN626Dlg*>(registry.Create(QStringLiteral("CEN626Dlg"), nullptr, nullptr, nullptr).get()));
}

// The shipped measure tree reaches the view: the wizard walks down to the hazardous-substances
// option and the calculator it opens shows the hazard's mixture.
TEST_F(ChemicalMeasureView, AMeasureOpenedAgainShowsItsResultAndAReadOnlyOneCannotChangeIt)
{
    measure.SetResultStr(QStringLiteral("Exposure below the limit"));
    CEN626Dlg dialog(nullptr, nullptr);
    mixture({}, 0, 0, 0.4f, -1);
    open(dialog);
    auto* result = child<QPlainTextEdit>(dialog, CEN626Dlg::IdResult);
    EXPECT_EQ(result->toPlainText(), QStringLiteral("Exposure below the limit"));

    CEN626Dlg shown(nullptr, nullptr);
    shown.SetReadOnly(true);
    open(shown);
    EXPECT_TRUE(child<QPlainTextEdit>(shown, CEN626Dlg::IdResult)->isReadOnly());
}

TEST_F(ChemicalMeasureView, TheWizardsHazardousSubstancesOptionOpensTheView)
{
    const ProgramCalculators registered;
    mixture({{1, "Acetone", "", "", 500, 1210, -1, -1, 600, 0}, {2, "Xylene", "", "", 50, 221, 100, 442, 300, 0}}, 0, 0,
            0.5f, -1);
    RisksAssessmentSpace::CRiskZone point;
    RisksAssessmentSpace::RiskGenData entry;
    entry.SetCode(1);
    RiskAssessmentUI::CMCDialog wizard(nullptr, 0);
    wizard.SetAccessPoint(&point);
    wizard.SetMCData(&measure, &hazard);
    wizard.SetHazardType(&entry);
    ASSERT_TRUE(wizard.OnInitDialog());
    auto* options = wizard.findChild<QListWidget*>(QString::number(RiskAssessmentUI::CMCDialog::IDC_OPTIONS));
    const auto next = [&](int option) {
        for (int row = 0; row < options->count(); ++row)
            if (options->item(row)->data(Qt::UserRole).toInt() == option) {
                options->setCurrentRow(row);
                wizard.OnNext();
                return true;
            }
        return false;
    };
    ASSERT_TRUE(next(8));
    QStringList listed;
    {
        NextModalDialog<CEN626Dlg> look([&](CEN626Dlg& dialog) {
            auto* table = child<QTableWidget>(dialog, CEN626Dlg::IdSubstances);
            for (int row = 0; row < table->rowCount(); ++row)
                listed << table->item(row, CEN626Dlg::ColName)->text();
            child<QPlainTextEdit>(dialog, CEN626Dlg::IdInfo)->setPlainText(QStringLiteral("Local exhaust ventilation"));
            dialog.OnOK();
        });
        EXPECT_TRUE(next(112));
    }
    EXPECT_EQ(listed, (QStringList{"Acetone", "Xylene"}));
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(measure.GetInfoStr(), "Local exhaust ventilation");
}

} // namespace
