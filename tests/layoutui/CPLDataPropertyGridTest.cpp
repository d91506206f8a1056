#include "../document/ElementScene.h"
#include "controls/CMFCPropertyGridProperty.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layoutui/CPLDataPropertyGrid.h"
#include "layoutui/CPLPropPane.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "riskdata/RiskGraph.h"

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;
using namespace ElementSceneFixture;
using CustomUICtrls::CMFCPropertyGridProperty;
using PropertyPanels::CPLDataPropertyGrid;

namespace {

constexpr int BothKinds = CPLDataPropertyGrid::PLRowsFlag | CPLDataPropertyGrid::EmbeddedDeviceRowsFlag;

// The names of the group's rows in order.
QStringList rowNames(const CMFCPropertyGridProperty* group)
{
    QStringList names;
    for (int i = 0; i < group->GetSubItemsCount(); ++i)
        names << group->GetSubItem(i)->GetName();
    return names;
}

// The text the grid shows for the row of the name in the group.
QString shown(const CMFCPropertyGridProperty* group, const QString& name)
{
    for (int i = 0; i < group->GetSubItemsCount(); ++i)
        if (group->GetSubItem(i)->GetName() == name)
            return group->GetSubItem(i)->FormatProperty();
    ADD_FAILURE() << "no row " << name.toStdString();
    return {};
}

// A PL data grid over a project with two subsystems in its graphic PL model: 4 given
// directly ("Guard switch", PL d) and 5 computed from its category ("Contactors", PL c), and a
// safety function 9 using subsystem 5.
struct PLDataGrid : ElementFixture
{
    PLDataGrid()
    {
        PerformanceLevelCalculation::CPLDiagramData& model = document.GetPLGfxData();
        PerformanceLevelCalculation::SubsistemaPLGfx direct;
        direct.SetName(QStringLiteral("Guard switch"));
        direct.SetPLFrom(PerformanceLevelCalculation::PLDirect);
        direct.SetPL('d');
        direct.SetDirectPFh(2.3456789e-7);
        direct.SetCategory(PerformanceLevelCalculation::Category3);
        direct.SetMT(20);
        model.GetMapOfSubsystems()[4] = direct;
        PerformanceLevelCalculation::SubsistemaPLGfx computed;
        computed.SetName(QStringLiteral("Contactors"));
        computed.SetPL('c');
        computed.SetChannelsPFh(1e-6);
        model.GetMapOfSubsystems()[5] = computed;
        PerformanceLevelCalculation::FuncDataPLGfx function;
        function.SetName(QStringLiteral("Stop on opening"));
        function.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
        function.SetDirectPLr('d');
        function.SetNop(1200.5);
        function.GetPLGfxSubsystems()->IdRefAdd(5);
        model.GetSafetyFunctionMap()[9] = function;
        grid.resize(400, 600);
    }

    CLayoutInputElement& inputReferring(long id, std::initializer_list<long> subsystems)
    {
        auto& input = layout.place<CLayoutInputElement>(id, PaletteInput);
        for (long subsystem : subsystems)
            input.IdRefAdd(subsystem);
        return input;
    }
    const CMFCPropertyGridProperty* subsystemGroup(int index) const
    {
        return grid.GetSubsystemsGroup()->GetSubItem(index);
    }
    bool hasSubsystems() const { return grid.GetPLGroup()->GetSubItem(0)->GetValue().toBool(); }

    CPLDataPropertyGrid grid;
};

} // namespace

TEST_F(PLDataGrid, AnInputThatStandsForNoSubsystemShowsNoSubsystemsAndNoSafetyFunctions)
{
    CLayoutInputElement& input = inputReferring(101, {});
    ASSERT_TRUE(grid.SetLayoutElement(&input, BothKinds));
    EXPECT_FALSE(hasSubsystems());
    EXPECT_TRUE(grid.GetPLGroup()->isHidden());
    EXPECT_EQ(grid.GetSubsystemsGroup()->GetSubItemsCount(), 0);
    EXPECT_EQ(grid.GetSafetyFunctionsGroup()->GetSubItemsCount(), 0);
    EXPECT_TRUE(grid.GetEmbeddedDeviceGroup()->isHidden()) << "an input is no embedded device";
    EXPECT_TRUE(grid.isEnabled());
}

TEST_F(PLDataGrid, ADirectSubsystemShowsSevenRowsAndAComputedOneItsMTTFdDataToo)
{
    CLayoutInputElement& input = inputReferring(101, {5, 4});
    ASSERT_TRUE(grid.SetLayoutElement(&input, CPLDataPropertyGrid::PLRowsFlag));
    EXPECT_TRUE(hasSubsystems());
    EXPECT_FALSE(grid.GetPLGroup()->isHidden());
    ASSERT_EQ(grid.GetSubsystemsGroup()->GetSubItemsCount(), 2);
    // In ascending order of the ids.
    const CMFCPropertyGridProperty* direct = subsystemGroup(0);
    EXPECT_EQ(direct->GetName(), QStringLiteral("04 - Guard switch"));
    EXPECT_EQ(rowNames(direct), (QStringList{"PL is Direct", "PL", "PFhd", "Category", "Mission Time",
                                             "Shortest M.Time", "CCF Score"}));
    EXPECT_EQ(shown(direct, "PL"), QStringLiteral("d"));
    // Every digit of the figures: six would read and be copied as other ones.
    EXPECT_EQ(shown(direct, "PFhd"), QStringLiteral("2.3456789e-07"));
    EXPECT_EQ(shown(direct, "Category"), QStringLiteral("3"));
    EXPECT_EQ(shown(direct, "Mission Time"), QStringLiteral("20"));
    EXPECT_TRUE(direct->GetSubItem(0)->GetValue().toBool());

    const CMFCPropertyGridProperty* computed = subsystemGroup(1);
    EXPECT_EQ(computed->GetName(), QStringLiteral("05 - Contactors"));
    EXPECT_EQ(computed->GetSubItemsCount(), 10);
    EXPECT_EQ(rowNames(computed).mid(7), (QStringList{"MTTFd is Direct", "MTTFd", "DCAvg"}));
    EXPECT_EQ(shown(computed, "PFhd"), QStringLiteral("1e-06"));
    EXPECT_FALSE(computed->GetSubItem(0)->GetValue().toBool());

    // The safety function that uses subsystem 5.
    ASSERT_EQ(grid.GetSafetyFunctionsGroup()->GetSubItemsCount(), 1);
    const CMFCPropertyGridProperty* function = grid.GetSafetyFunctionsGroup()->GetSubItem(0);
    EXPECT_EQ(function->GetName(), QStringLiteral("09 - Stop on opening"));
    EXPECT_EQ(rowNames(function), (QStringList{"PLr is Direct", "PLr", "PFHd", "Nop"}));
    EXPECT_EQ(shown(function, "PLr"), QStringLiteral("d"));
    EXPECT_EQ(shown(function, "Nop"), QStringLiteral("1200.5"));
    EXPECT_FALSE(grid.GetSafetyFunctionsGroup()->isHidden());
}

// Under IEC 62061 the function's stored letter is a SIL: 'd' is SIL 4, not PLr d.
TEST_F(PLDataGrid, TheRequiredLevelReadsAsTheProjectsNormNamesIt)
{
    const struct
    {
        int norm;
        QString shown;
    } cases[] = {{RisksAssessmentSpace::RiskGraph::ISO13849, "d"},
                 {RisksAssessmentSpace::RiskGraph::IEC62061, "SIL 4"}};
    for (const auto& c : cases) {
        document.SetNormativeGraph(c.norm);
        ASSERT_TRUE(grid.SetLayoutElement(&inputReferring(101 + c.norm, {5}), CPLDataPropertyGrid::PLRowsFlag));
        ASSERT_EQ(grid.GetSafetyFunctionsGroup()->GetSubItemsCount(), 1);
        EXPECT_EQ(shown(grid.GetSafetyFunctionsGroup()->GetSubItem(0), "PLr"), c.shown) << c.norm;
    }
}

TEST_F(PLDataGrid, SubsystemsMissingFromTheModelAreSkippedAndWithNoneFoundTheGroupIsDisabled)
{
    CLayoutInputElement& partly = inputReferring(101, {4, 77});
    ASSERT_TRUE(grid.SetLayoutElement(&partly, CPLDataPropertyGrid::PLRowsFlag));
    EXPECT_EQ(grid.GetSubsystemsGroup()->GetSubItemsCount(), 1);
    EXPECT_TRUE(grid.GetSubsystemsGroup()->IsEnabled());

    CLayoutInputElement& missing = inputReferring(102, {77, 78});
    ASSERT_TRUE(grid.SetLayoutElement(&missing, CPLDataPropertyGrid::PLRowsFlag));
    EXPECT_TRUE(hasSubsystems()) << "the element still names subsystems";
    EXPECT_EQ(grid.GetSubsystemsGroup()->GetSubItemsCount(), 0);
    EXPECT_FALSE(grid.GetSubsystemsGroup()->IsEnabled());
    EXPECT_EQ(grid.GetSafetyFunctionsGroup()->GetSubItemsCount(), 0);
}

TEST_F(PLDataGrid, TheNextElementReplacesTheGroupsOfThePreviousOne)
{
    CLayoutInputElement& first = inputReferring(101, {5});
    CLayoutInputElement& second = inputReferring(102, {4});
    CLayoutInputElement& none = inputReferring(103, {});
    grid.SetLayoutElement(&first, CPLDataPropertyGrid::PLRowsFlag);
    ASSERT_EQ(grid.GetSafetyFunctionsGroup()->GetSubItemsCount(), 1);
    grid.SetLayoutElement(&second, CPLDataPropertyGrid::PLRowsFlag);
    ASSERT_EQ(grid.GetSubsystemsGroup()->GetSubItemsCount(), 1);
    EXPECT_EQ(subsystemGroup(0)->GetName(), QStringLiteral("04 - Guard switch"));
    EXPECT_EQ(grid.GetSafetyFunctionsGroup()->GetSubItemsCount(), 0) << "no function uses subsystem 4";
    EXPECT_TRUE(grid.GetSafetyFunctionsGroup()->isHidden());

    grid.SetLayoutElement(&first, CPLDataPropertyGrid::PLRowsFlag);
    grid.SetLayoutElement(&none, CPLDataPropertyGrid::PLRowsFlag);
    EXPECT_EQ(grid.GetSafetyFunctionsGroup()->GetSubItemsCount(), 0)
        << "the functions of the element shown before are not this one's";
}

TEST_F(PLDataGrid, AnEmbeddedDeviceShowsItsInputsOutputsAndSubsystemsCounted)
{
    auto& device = layout.place<CLayoutESSElement>(901, FixtureTypes::Embedded);
    layout.place<CLayoutInputElement>(102, PaletteInput, &device);
    layout.place<CLayoutInputElement>(103, PaletteInput, &device);
    layout.place<CLayoutOutputElement>(202, PaletteOutput, &device);
    device.IdRefAdd(4);
    device.IdRefAdd(5);
    device.IdRefAdd(6);
    ASSERT_TRUE(grid.SetLayoutElement(&device, CPLDataPropertyGrid::EmbeddedDeviceRowsFlag));
    const CMFCPropertyGridProperty* group = grid.GetEmbeddedDeviceGroup();
    EXPECT_FALSE(group->isHidden());
    EXPECT_EQ(shown(group, "Num. Of eI"), QStringLiteral("2"));
    EXPECT_EQ(shown(group, "Num. Of eO"), QStringLiteral("1"));
    EXPECT_EQ(shown(group, "Num. Of eLogic."), QStringLiteral("3"));

    // Forgetting it returns every row to its first value.
    grid.UnSelectIfSelected(&device);
    EXPECT_FALSE(grid.isEnabled());
    EXPECT_EQ(grid.GetLayoutElement(), nullptr);
    EXPECT_EQ(shown(group, "Num. Of eI"), QStringLiteral("0"));
    EXPECT_EQ(shown(group, "Num. Of eLogic."), QStringLiteral("0"));
}

TEST_F(PLDataGrid, ForgettingAnotherObjectOrShowingNoElementIsHandled)
{
    CLayoutInputElement& shownInput = inputReferring(101, {5});
    CLayoutInputElement& other = inputReferring(102, {});
    ASSERT_TRUE(grid.SetLayoutElement(&shownInput, BothKinds));
    grid.UnSelectIfSelected(&other);
    EXPECT_EQ(grid.GetLayoutElement(), &shownInput);
    EXPECT_EQ(grid.GetSubsystemsGroup()->GetSubItemsCount(), 1);

    CLayoutLink link;
    EXPECT_FALSE(grid.SetLayoutElement(&link, BothKinds));
    EXPECT_FALSE(grid.SetLayoutElement(nullptr, BothKinds));
    EXPECT_EQ(grid.GetLayoutElement(), nullptr);
    EXPECT_EQ(grid.GetSubsystemsGroup()->GetSubItemsCount(), 0);
    EXPECT_FALSE(hasSubsystems());
}

TEST_F(PLDataGrid, ACreatedPLDataPaneHostsThePLDataGrid)
{
    CLayoutInputElement& input = inputReferring(101, {4});
    PropertyPanels::CPLPropPane pane;
    ASSERT_TRUE(pane.Create());
    auto* hosted = qobject_cast<CPLDataPropertyGrid*>(pane.GetPropertyGrid());
    ASSERT_NE(hosted, nullptr);
    EXPECT_TRUE(pane.SetLayoutElement(&input, BothKinds));
    EXPECT_EQ(hosted->GetSubsystemsGroup()->GetSubItemsCount(), 1);
}
