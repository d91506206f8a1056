#include "PLDiagramFormFixture.h"

#include "modules/pldiagram/CMFCPropertyGridPropertyColor.h"
#include "app/CViewMessage.h"
#include "modules/pldiagram/CPLPropertyGrid.h"
#include "modules/pldiagram/CTreeCtrlPL.h"

#include <QImage>
#include <QTest>

#include <functional>

using namespace PLDiagramProject;
using namespace PerformanceLevelCalculation;

namespace {

const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);

struct PropertyGridTest : PLDiagramFormTest
{
    QString value(CPlDiagramForm::GridGroup group, int row) const
    {
        return form->GetRow(group, row)->GetValue().toString();
    }
    QColor colour(CPlDiagramForm::GridGroup group, int row) const { return form->GetRow(group, row)->GetColor(); }

    SubsistemaPLGfx& contactors() { return *model().GetSBById(ContactorsSB); }

    // The solution's subsystem, given directly, with the level and PFH of the case.
    void solutionAt(char pl, double pfh, char plr)
    {
        SubsistemaPLGfx& solution = *model().GetSBById(SolutionSB);
        solution.SetPLDirectNoBind(QString(QChar::fromLatin1(pl)));
        solution.SetDirectPFh(pfh);
        solution.SetPL(pl);
        FuncDataPLGfx& function = *model().GetSafetyFunctionById(UnassignedSF);
        function.SetDirectPLr(plr);
        model().ReCalculateAllSafetyFunctions();
        model().Verify(&function);
    }
};

TEST_F(PropertyGridTest, TheGridHoldsThreeGroupsOfFixedRowsAllShowingADash)
{
    const std::vector<std::vector<QString>> rows{
        {"PLr", "PL", "PFh [1/h]", "nop"},
        {"PL", "PFh [1/h]", "Cat.", "MTTFd.", "DCAvg.", "CCF"},
        {"MTTFd [y]", "DC [%]", "nop", "T10d", "B10d"}};
    const QString captions[] = {"Safety function", "Subsystem", "Element"};
    ASSERT_EQ(form->GetPropertyGrid()->GetPropertyCount(), 3);
    for (auto group : {CPlDiagramForm::SafetyFunctionGroup, CPlDiagramForm::SubsystemGroup, CPlDiagramForm::ElementGroup}) {
        EXPECT_EQ(form->GetGroup(group)->GetName(), captions[group]);
        EXPECT_TRUE(form->GetGroup(group)->IsExpanded());
        ASSERT_EQ(form->GetGroup(group)->GetSubItemsCount(), int(rows[size_t(group)].size()));
        for (int row = 0; row < int(rows[size_t(group)].size()); ++row) {
            EXPECT_EQ(form->GetRow(group, row)->GetName(), rows[size_t(group)][size_t(row)]);
            EXPECT_EQ(value(group, row), QStringLiteral("-"));
            EXPECT_EQ(colour(group, row), Black);
        }
    }
}

// A PL below the PLr is red and the function not correct; a PL above it passes.
TEST_F(PropertyGridTest, SafetyFunctionPLAgainstPLr)
{
    struct Case
    {
        char plr;
        char pl;
        double pfh;
        const char* plText;
        const char* pfhText;
        bool red;
        int correct;
    };
    for (const Case& c : {Case{'d', 'c', 2e-6, "c", "2.00e-06", true, 0}, Case{'c', 'd', 1e-7, "d", "1.00e-07", false, 1}}) {
        solutionAt(c.pl, c.pfh, c.plr);
        const PLCheckResult result = form->ShowSafetyFunctionProperties(UnassignedSF);
        EXPECT_EQ(result.bCorrect, c.correct) << c.plr;
        EXPECT_EQ(form->GetGroup(CPlDiagramForm::SafetyFunctionGroup)->GetName(), QStringLiteral("03 - Solution"));
        EXPECT_EQ(value(CPlDiagramForm::SafetyFunctionGroup, CPlDiagramForm::SFPLr), QString(QChar::fromLatin1(c.plr)));
        EXPECT_EQ(value(CPlDiagramForm::SafetyFunctionGroup, CPlDiagramForm::SFPL), QString::fromLatin1(c.plText));
        EXPECT_EQ(colour(CPlDiagramForm::SafetyFunctionGroup, CPlDiagramForm::SFPL), c.red ? Red : Black);
        EXPECT_EQ(value(CPlDiagramForm::SafetyFunctionGroup, CPlDiagramForm::SFPFh), QString::fromLatin1(c.pfhText));
        EXPECT_EQ(value(CPlDiagramForm::SafetyFunctionGroup, CPlDiagramForm::SFNop), QStringLiteral("8760"));
    }
    // A missing function shows dashes and is not correct.
    EXPECT_EQ(form->ShowSafetyFunctionProperties(99).bCorrect, 0);
    EXPECT_EQ(value(CPlDiagramForm::SafetyFunctionGroup, CPlDiagramForm::SFPL), QStringLiteral("-"));
}

TEST_F(PropertyGridTest, SubsystemMTTFdBandsAndTheHighBandCategoriesOneAndFourAskFor)
{
    struct Case
    {
        sbCategories category;
        double mttfd;
        const char* text;
        bool red;
    };
    const Case cases[] = {
        {Category2, 2.9, "2.9 [Invalid]", false},  {Category2, 3, "3 [Low]", false},
        {Category2, 9.9, "9.9 [Low]", false},      {Category2, 10, "10 [Medium]", false},
        {Category2, 29.9, "29.9 [Medium]", false}, {Category2, 30, "30 [High]", false},
        {Category2, 25, "25 [Medium]", false},     {Category4, 25, "25 (MTTF < 30 High)", true},
        {Category4, 30, "30 [High]", false},
    };
    for (const Case& c : cases) {
        contactors().SetCategory(c.category);
        contactors().SetMTTFdFrom(MTTFdDirect);
        contactors().SetDirectMTTFd(c.mttfd);
        const PLCheckResult result = form->ShowSubsystemProperties(nullptr, ContactorsSB);
        EXPECT_EQ(value(CPlDiagramForm::SubsystemGroup, CPlDiagramForm::SBMTTFd), QString::fromLatin1(c.text));
        EXPECT_EQ(colour(CPlDiagramForm::SubsystemGroup, CPlDiagramForm::SBMTTFd), c.red ? Red : Black) << c.text;
        if (c.red) {
            EXPECT_EQ(result.bCorrect, 0) << c.text;
        }
    }
}

TEST_F(PropertyGridTest, CommonCauseFailureScoreAgainstSixtyFive)
{
    contactors().SetDirectCCF(64.9);
    EXPECT_EQ(form->ShowSubsystemProperties(nullptr, ContactorsSB).bCorrect, 0);
    EXPECT_EQ(value(CPlDiagramForm::SubsystemGroup, CPlDiagramForm::SBCCF), QStringLiteral("64 [Not fullfilled]"));
    EXPECT_EQ(colour(CPlDiagramForm::SubsystemGroup, CPlDiagramForm::SBCCF), Red);
    EXPECT_EQ(value(CPlDiagramForm::SubsystemGroup, CPlDiagramForm::SBCategory), QStringLiteral("2"));
    EXPECT_EQ(form->GetGroup(CPlDiagramForm::SubsystemGroup)->GetName(), QStringLiteral("03 - Contactors"));

    contactors().SetDirectCCF(65);
    form->ShowSubsystemProperties(nullptr, ContactorsSB);
    EXPECT_EQ(value(CPlDiagramForm::SubsystemGroup, CPlDiagramForm::SBCCF), QStringLiteral("65 [Fulfilled]"));
    EXPECT_EQ(colour(CPlDiagramForm::SubsystemGroup, CPlDiagramForm::SBCCF), Black);

    // Category 1 has no diagnostics: neither row counts.
    form->ShowSubsystemProperties(nullptr, AuxRelaySB);
    EXPECT_EQ(value(CPlDiagramForm::SubsystemGroup, CPlDiagramForm::SBCCF), QStringLiteral("Not relevant"));
    EXPECT_EQ(value(CPlDiagramForm::SubsystemGroup, CPlDiagramForm::SBDCAvg), QStringLiteral("Not relevant"));
}

// The guard door's contactors are of category 2: short of 65 points against common cause
// failure or with a requirement of the category unconfirmed they do not reach it, and the
// function chosen in the tree shows no PL, the contactors red in the tree. A demand rate not
// confirmed low (as the project has it) costs them a higher PFH, not their category.
TEST(PropertyGridCCFTest, AFunctionWhoseSubsystemFailsItsCategoryShowsNoPL)
{
    const struct
    {
        const char* name;
        std::function<void(SubsistemaPLGfx&)> change;
        bool reached;
    } cases[] = {
        {"65 points", [](SubsistemaPLGfx& s) { s.SetDirectCCF(65); }, true},
        {"64.9 points", [](SubsistemaPLGfx& s) { s.SetDirectCCF(64.9); }, false},
        {"well-tried principles not confirmed",
         [](SubsistemaPLGfx& s) {
             s.SetDirectCCF(65);
             s.SetRequeriment(WellTriedPrinciples, 0);
         },
         false},
        {"basic principles not confirmed",
         [](SubsistemaPLGfx& s) {
             s.SetDirectCCF(65);
             s.SetRequeriment(BasicPrinciplesUsed, 0);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PLDiagramFormSetup setup;
        SubsistemaPLGfx& contactors = *setup.model().GetSBById(ContactorsSB);
        ASSERT_EQ(contactors.GetRequeriment(DemandRateLow), 0);
        c.change(contactors);
        setup.form->show();
        CViewMessage::Send(setup.form.get(), CViewMessage::UpdateView, nullptr, 1);
        CTreeCtrlPL* tree = setup.form->GetTree();
        QTreeWidgetItem* node = tree->FindItemByData(GuardDoorSF, CTreeCtrlPL::ImageSafetyFunction, nullptr);
        ASSERT_NE(node, nullptr);
        tree->scrollToItem(node);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
        ASSERT_EQ(tree->currentItem(), node);
        const auto* pl = setup.form->GetRow(CPlDiagramForm::SafetyFunctionGroup, CPlDiagramForm::SFPL);
        const auto* shown = tree->FindItemColor(tree->FindItemByData(ContactorsSB, CTreeCtrlPL::ImageSubsystem, node));
        const bool red = shown && shown->text == QColor::fromRgb(CTreeCtrlPL::ErrorColor);
        if (c.reached) {
            EXPECT_NE(pl->GetValue().toString(), QStringLiteral("-"));
            EXPECT_FALSE(red);
        } else {
            EXPECT_EQ(pl->GetValue().toString(), QStringLiteral("-"));
            EXPECT_EQ(pl->GetColor(), Red);
            EXPECT_EQ(contactors.IsCorrect(), 0);
            EXPECT_TRUE(red);
        }
    }
}

// A fractional count of operations reads as stored: cut to a whole number the row would
// disagree with the element's page and the report, and 52 would read as a better MTTFd.
TEST(PropertyGridNopTest, TheElementAndFunctionRowsShowTheStoredOperations)
{
    PLDiagramFormSetup setup;
    setup.form->show();
    CViewMessage::Send(setup.form.get(), CViewMessage::UpdateView, nullptr, 1);
    CTreeCtrlPL* tree = setup.form->GetTree();
    const auto click = [tree](long id, int image) {
        QTreeWidgetItem* node = tree->FindItemByData(id, image, nullptr);
        ASSERT_NE(node, nullptr) << id;
        tree->scrollToItem(node);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
        ASSERT_EQ(tree->currentItem(), node);
    };
    const auto shown = [&setup](CPlDiagramForm::GridGroup group, int row) {
        return setup.form->GetRow(group, row)->GetValue().toString();
    };
    BElement& s1 = *setup.model().GetElById(ElementS1);
    ASSERT_EQ(s1.GetMTTFdFrom(), ElementMTTFdFromB10d);
    s1.SetProcCycles(0.25);
    s1.SetNop(52.5);
    click(ElementS1, CTreeCtrlPL::ImageElement);
    EXPECT_EQ(shown(CPlDiagramForm::ElementGroup, CPlDiagramForm::ELNop), QStringLiteral("52.5 + 0.25 (52.75)"));

    setup.model().GetSafetyFunctionById(GuardDoorSF)->SetNop(52.5);
    click(GuardDoorSF, CTreeCtrlPL::ImageSafetyFunction);
    EXPECT_EQ(shown(CPlDiagramForm::SafetyFunctionGroup, CPlDiagramForm::SFNop), QStringLiteral("52.5"));
}

TEST_F(PropertyGridTest, ADCAvgThatCannotBeComputedIsAnError)
{
    contactors().SetDCFrom(DCFromChannels);
    contactors().GetFirstChannelGfx()->DeleteBlocks();
    EXPECT_EQ(form->ShowSubsystemProperties(nullptr, ContactorsSB).bCorrect, 0);
    EXPECT_EQ(value(CPlDiagramForm::SubsystemGroup, CPlDiagramForm::SBDCAvg), QStringLiteral("DCAvg ERROR"));
    EXPECT_EQ(colour(CPlDiagramForm::SubsystemGroup, CPlDiagramForm::SBDCAvg), Red);
}

// Fault-excluded objects show [FE] and FE; figures that do not count say so.
TEST_F(PropertyGridTest, FaultExcludedSubsystemAndElementRows)
{
    const PLCheckResult result = form->ShowSubsystemProperties(nullptr, EmergencyStopSB);
    EXPECT_EQ(result.bCorrect, 1);
    EXPECT_EQ(value(CPlDiagramForm::SubsystemGroup, CPlDiagramForm::SBMTTFd), QStringLiteral("[FE]"));
    EXPECT_EQ(value(CPlDiagramForm::SubsystemGroup, CPlDiagramForm::SBPFh), QStringLiteral("0.00e+00"));
    EXPECT_EQ(value(CPlDiagramForm::SubsystemGroup, CPlDiagramForm::SBDCAvg), QStringLiteral("Not relevant"));
    EXPECT_EQ(value(CPlDiagramForm::SubsystemGroup, CPlDiagramForm::SBCCF), QStringLiteral("Not relevant"));

    form->ShowElementProperties(nullptr, ElementEmergencyStop);
    EXPECT_EQ(form->GetGroup(CPlDiagramForm::ElementGroup)->GetName(), QStringLiteral("06 - Emergency stop"));
    for (int row : {CPlDiagramForm::ELMTTFd, CPlDiagramForm::ELNop, CPlDiagramForm::ELB10d})
        EXPECT_EQ(value(CPlDiagramForm::ElementGroup, row), QStringLiteral("FE"));
    EXPECT_EQ(value(CPlDiagramForm::ElementGroup, CPlDiagramForm::ELDC), QStringLiteral("Not relevant"));

    // A subsystem given directly shows no MTTFd, DCavg or CCF.
    form->ShowSubsystemProperties(nullptr, PlcSB);
    EXPECT_EQ(value(CPlDiagramForm::SubsystemGroup, CPlDiagramForm::SBPL), QStringLiteral("e"));
    EXPECT_EQ(value(CPlDiagramForm::SubsystemGroup, CPlDiagramForm::SBPFh), QStringLiteral("2.50e-09"));
    EXPECT_EQ(value(CPlDiagramForm::SubsystemGroup, CPlDiagramForm::SBMTTFd), QStringLiteral("-"));
}

TEST_F(PropertyGridTest, ElementRowsByTheSourceOfTheMTTFd)
{
    form->ShowElementProperties(nullptr, ElementS2);
    EXPECT_EQ(value(CPlDiagramForm::ElementGroup, CPlDiagramForm::ELMTTFd), QStringLiteral("100.00 [High]"));
    EXPECT_EQ(value(CPlDiagramForm::ElementGroup, CPlDiagramForm::ELNop), QStringLiteral("-"));
    EXPECT_EQ(value(CPlDiagramForm::ElementGroup, CPlDiagramForm::ELB10d), QStringLiteral("-"));
    EXPECT_EQ(value(CPlDiagramForm::ElementGroup, CPlDiagramForm::ELDC), QStringLiteral("90.00 [Medium]"));

    const BElement& s1 = *model().GetElById(ElementS1);
    form->ShowElementProperties(nullptr, ElementS1);
    EXPECT_EQ(value(CPlDiagramForm::ElementGroup, CPlDiagramForm::ELB10d), QStringLiteral("2000000"));
    EXPECT_EQ(value(CPlDiagramForm::ElementGroup, CPlDiagramForm::ELNop),
              QStringLiteral("%1 + 0 (%1)").arg(s1.GetSFNop(), 0, 'f', 0));
    EXPECT_TRUE(value(CPlDiagramForm::ElementGroup, CPlDiagramForm::ELMTTFd).endsWith(QStringLiteral(" [High]")));
    EXPECT_EQ(value(CPlDiagramForm::ElementGroup, CPlDiagramForm::ELDC), QStringLiteral("99.00 [High]"));

    EXPECT_EQ(form->ShowElementProperties(nullptr, 99).bCorrect, 0);
}

// The error icon stands at the right end of a red value and nowhere else.
TEST_F(PropertyGridTest, TheErrorIconIsDrawnOnlyOnARedValue)
{
    ASSERT_FALSE(PLDiagram::Bitmap(CMFCPropertyGridPropertyColor::ErrorIconId).isNull());
    CPLPropertyGrid* grid = form->GetPropertyGrid();
    form->show();
    // The grid drawn at a size that shows every row.
    grid->setGeometry(0, 0, 300, 400);
    const auto iconPixels = [&]() {
        const QRect cell = form->GetRow(CPlDiagramForm::SubsystemGroup, CPlDiagramForm::SBCCF)->GetValueRect();
        const QImage picture = grid->viewport()->grab().toImage();
        const QRect icon = CMFCPropertyGridPropertyColor::IconRect(cell);
        int red = 0;
        for (int y = icon.top(); y <= icon.bottom(); ++y)
            for (int x = icon.left(); x <= icon.right(); ++x)
                red += picture.pixelColor(x, y) == Red ? 1 : 0;
        return red;
    };
    contactors().SetDirectCCF(64.9);
    form->ShowSubsystemProperties(nullptr, ContactorsSB);
    EXPECT_GT(iconPixels(), 20);

    contactors().SetDirectCCF(70);
    form->ShowSubsystemProperties(nullptr, ContactorsSB);
    EXPECT_EQ(iconPixels(), 0);
}

} // namespace

namespace {

// The host's lookup as a German language database answers it: a few keys of the grid's.
int germanGridTexts(const QString* section, const QString* key, QString* text)
{
    static const std::map<QString, QString> known{{QStringLiteral("TXT_SB"), QStringLiteral("Teilsystem")},
                                                  {QStringLiteral("MTTFD_HIGH"), QStringLiteral("Hoch")},
                                                  {QStringLiteral("COL_VAL"), QStringLiteral("Wert")}};
    const auto found = known.find(*key);
    if (*section != QLatin1String("PL_UI") || found == known.end())
        return 0;
    *text = found->second;
    return 1;
}

// The lookup is the host's from before the form's initial update.
struct GermanLookup
{
    GermanLookup() { g_pfnUIGetCtrlText = germanGridTexts; }
    ~GermanLookup() { g_pfnUIGetCtrlText = nullptr; }
};

struct TranslatedGridTest : ::testing::Test
{
    GermanLookup lookup;
    PLDiagramFormSetup project;
};

// Texts the database has replace the defaults, the others keep theirs; a column caption it
// lacks stays empty.
TEST_F(TranslatedGridTest, CaptionsAndLevelTextsComeFromTheHostWhereItHasThem)
{
    CPlDiagramForm& form = *project.form;
    EXPECT_EQ(form.GetGroup(CPlDiagramForm::SubsystemGroup)->GetName(), QStringLiteral("Teilsystem"));
    EXPECT_EQ(form.GetGroup(CPlDiagramForm::ElementGroup)->GetName(), QStringLiteral("Element"));
    EXPECT_EQ(form.GetPropertyGrid()->headerItem()->text(0), QString());
    EXPECT_EQ(form.GetPropertyGrid()->headerItem()->text(1), QStringLiteral("Wert"));
    EXPECT_EQ(form.LevelText(QStringLiteral("MTTFD_HIGH")), QStringLiteral("Hoch"));
    EXPECT_EQ(form.LevelText(QStringLiteral("MTTFD_MEDIUM")), QStringLiteral("Medium"));

    project.model().GetSBById(ContactorsSB)->SetCategory(Category4);
    project.model().GetSBById(ContactorsSB)->SetMTTFdFrom(MTTFdDirect);
    project.model().GetSBById(ContactorsSB)->SetDirectMTTFd(25);
    form.ShowSubsystemProperties(nullptr, ContactorsSB);
    EXPECT_EQ(form.GetRow(CPlDiagramForm::SubsystemGroup, CPlDiagramForm::SBMTTFd)->GetValue().toString(),
              QStringLiteral("25 (MTTF < 30 Hoch)"));
}

} // namespace
