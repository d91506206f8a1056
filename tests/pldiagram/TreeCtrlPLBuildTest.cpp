#include "TreeCtrlPLFixture.h"

#include "riskdata/RiskGraph.h"

#include <QToolTip>

#include <functional>

#include <gtest/gtest.h>

using namespace TreeCtrlPLTest;

namespace {

using Tree = CTreeCtrlPL;

const QStringList FunctionOne = {
    "3 01 - Door monitoring",
    "  4 Input components",
    "    11 10 - Door sensors",
    "      12 Channel 1",
    "        14 01 (10) - Switch A",
    "      12 Channel 2",
    "        14 02 (11) - Switch B",
    "  5 Logic components",
    "    11 11 - Logic",
    "  6 Output components",
    "    11 12 - Valves",
    "      12 Channel 1",
    "        14 04 (30) - Valve",
    "      13 Test Channel",
    "        14 05 (31) - Monitor",
    "  7 Normal",
    "    15 A07 - Infeed",
    "    2 01 - Crushing",
    "      8 Fixed guard",
    "        10 PLr: PL e",
    "        9 Welded",
    "        9 Bolted",
    "    2 01 - Crushing",
    "      8 <Unknow Measure>",
    "        10 PLr: -",
    "    2 02 - <Unknown hazard>",
    "      8 Fixed guard",
    "        10 PLr: -",
};

QStringList indented(const QStringList& lines, int levels)
{
    QStringList moved;
    for (const QString& line : lines)
        moved << QString(levels * 2, QLatin1Char(' ')) + line;
    return moved;
}

class TreeCtrlPLBuild : public TreeCtrlPLFixture
{
};

// Under IEC 62061 a measure's stored level is a SIL: SIL 2 must not read as PL b.
TEST_F(TreeCtrlPLBuild, UnderIEC62061AMeasuresLevelReadsAsItsSIL)
{
    document->SetNormativeGraph(RisksAssessmentSpace::RiskGraph::IEC62061);
    ZoneTest::modeNamed(*infeed, QStringLiteral("Normal"))->GetAt(0)->GetMCData()->front()->SetPlrOrSIL(2, 0);
    build();
    EXPECT_NE(node(QStringLiteral("PLr: SIL 2")), nullptr) << dump(tree).join(QLatin1Char('\n')).toStdString();
}

// Access points sorted by text whatever the document's order, their functions in the model's
// order, the components grouped input, logic, output with the channels their category has,
// the tasks with their hazards and measures, and the functions without access point last.
TEST_F(TreeCtrlPLBuild, ShowsEveryKindOfNode)
{
    build();
    QStringList expected = {"0 A03 - Outfeed",       "  3 03 - Guard lock", "    4 Input components",
                            "    5 Logic components", "      11 13 - Weak",  "    6 Output components",
                            "0 A07 - Infeed"};
    expected << indented(FunctionOne, 1);
    expected << QStringList{"  3 02 - Feed stop",      "    4 Input components", "    5 Logic components",
                            "    6 Output components", "      11 12 - Valves",    "        12 Channel 1",
                            "          14 04 (30) - Valve", "        13 Test Channel", "          14 05 (31) - Monitor",
                            "0 <Not Assigned>",        "  3 04 - Orphan",        "    4 Input components",
                            "    5 Logic components",  "    6 Output components"};
    EXPECT_EQ(dump(tree), expected);

    // Nodes carry ids, the task its access point and place among the modes.
    const QTreeWidgetItem* function = node("01 - Door monitoring");
    ASSERT_NE(function, nullptr);
    EXPECT_EQ(Tree::DataOf(function), 1);
    EXPECT_EQ(Tree::DataOf(node("10 - Door sensors")), 10);
    EXPECT_EQ(Tree::DataOf(node("02 (11) - Switch B")), 2);
    EXPECT_EQ(Tree::DataOf(node("A07 - Infeed")), 7);
    EXPECT_EQ(Tree::DataOf(node("<Not Assigned>")), 0);
    const QTreeWidgetItem* task = node("Normal");
    EXPECT_EQ(task->data(0, Tree::AccessPointRole).toInt(), 7);
    EXPECT_EQ(Tree::DataOf(task), 0);
    EXPECT_EQ(Tree::DataOf(task->child(3)), 1); // the hazard index
}

TEST_F(TreeCtrlPLBuild, EmptyProjectsAndProjectsWithoutAccessPoints)
{
    const std::vector<SFPair> none;
    build();
    tree.ClearTree();
    EXPECT_EQ(tree.topLevelItemCount(), 0);

    // A tree without model or document builds nothing.
    CTreeCtrlPL bare;
    EXPECT_EQ(bare.InsertAccessPoint(infeed, nullptr), nullptr);
    EXPECT_EQ(bare.InsertUnassignedSafetyFunctions(none), nullptr);
    EXPECT_EQ(bare.RefreshSafetyFunction(1), nullptr);
    EXPECT_EQ(bare.topLevelItemCount(), 0);

    // Only functions without access point: the red "<Not Assigned>" root alone.
    CMovrekDoc empty;
    empty.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    std::vector<SFPair> orphans;
    EXPECT_EQ(empty.GetPLGfxData().GetSafetyFunctionsWithoutAP(empty.GetAccessPointsArray(), orphans), 0);
    empty.GetPLGfxData().InsertSFPair(5, GraphicModelTestSupport::safetyFunction(QStringLiteral("Alone"), 'a', 10, {}, 0));
    tree.SetData(&empty, &empty.GetPLGfxData());
    empty.GetPLGfxData().GetSafetyFunctionsWithoutAP(empty.GetAccessPointsArray(), orphans);
    QTreeWidgetItem* root = tree.InsertUnassignedSafetyFunctions(orphans);
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(root->text(0), QStringLiteral("<Not Assigned>"));
    EXPECT_EQ(textColour(root), QColor::fromRgb(Tree::ErrorColor));
    EXPECT_TRUE(Tree::IsItemBold(root));
    EXPECT_EQ(root->child(0)->text(0), QStringLiteral("05 - Alone"));
}

// Red for what fails, orange for what only warns, by the states the verification leaves;
// shared subsystems on the tooltip colour.
TEST_F(TreeCtrlPLBuild, ColoursByVerificationAndState)
{
    build();
    const QColor red = QColor::fromRgb(Tree::ErrorColor);
    const QColor orange = QColor::fromRgb(Tree::WarningColor);
    const auto byState = [&](int correct, int warnings) {
        return !correct ? red : warnings ? orange : tree.GetDefaultTextColor();
    };
    int subsystems = 0, elements = 0, reds = 0;
    for (QTreeWidgetItem* item = tree.topLevelItem(0); item; item = tree.itemBelow(item)) {
        item->setExpanded(true);
        const long id = long(Tree::DataOf(item));
        if (Tree::ImageOf(item) == Tree::ImageSubsystem) {
            const SubsistemaPLGfx* subsystem = model().GetSBById(id);
            EXPECT_EQ(textColour(item), byState(subsystem->IsCorrect(), subsystem->HasWarnings())) << id;
            ++subsystems;
            reds += textColour(item) == red;
        } else if (Tree::ImageOf(item) == Tree::ImageElement) {
            const BElement* element = model().GetElById(id);
            EXPECT_EQ(textColour(item), byState(element->IsCorrect(), element->HasWarnings())) << id;
            ++elements;
        }
    }
    EXPECT_EQ(subsystems, 5);
    EXPECT_EQ(elements, 6);
    // The category 3 subsystem without MTTFd fails, the direct PL e one passes.
    EXPECT_GT(reds, 0);
    EXPECT_EQ(textColour(node("10 - Door sensors")), red);
    EXPECT_EQ(textColour(node("11 - Logic")), tree.GetDefaultTextColor());
    EXPECT_EQ(textColour(node("03 - Guard lock")), red); // PLr e on a PL b subsystem
    EXPECT_EQ(textColour(node("Welded")), QColor::fromRgb(Tree::OptionLineColor));
    EXPECT_EQ(textColour(node("<Not Assigned>")), red);
    for (const char* bold : {"A07 - Infeed", "01 - Door monitoring", "PLr: PL e", "<Not Assigned>"})
        EXPECT_TRUE(Tree::IsItemBold(node(QLatin1String(bold)))) << bold;
    EXPECT_FALSE(Tree::IsItemBold(node("10 - Door sensors")));

    const QColor shared = QToolTip::palette().color(QPalette::ToolTipBase);
    const QList<QTreeWidgetItem*> valves = tree.findItems("12 - Valves", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(valves.size(), 2);
    for (const QTreeWidgetItem* item : valves)
        EXPECT_EQ(item->background(0).color(), shared);
    EXPECT_EQ(node("10 - Door sensors")->background(0).style(), Qt::NoBrush);

    // The grid recolours a node; the entry goes with the node.
    QTreeWidgetItem* doors = node("10 - Door sensors");
    tree.SetItemTextColor(doors, Qt::blue);
    EXPECT_EQ(textColour(doors), QColor(Qt::blue));
    tree.RemoveItemColors(doors->parent());
    EXPECT_EQ(tree.FindItemColor(doors), nullptr);
    EXPECT_EQ(tree.FindItemColor(doors->child(1)->child(0)), nullptr);
}

TEST_F(TreeCtrlPLBuild, FilterAndRefreshOfOneAccessPoint)
{
    const std::set<long> onlyInfeed = {7};
    build(&onlyInfeed);
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), QStringLiteral("A07 - Infeed"));
    EXPECT_EQ(tree.topLevelItem(1)->text(0), QStringLiteral("<Not Assigned>"));

    // Another access point stays out.
    outfeed->SetDescription(QStringLiteral("Changed"));
    EXPECT_EQ(tree.RefreshAccessPoint(3), nullptr);
    EXPECT_EQ(tree.topLevelItemCount(), 2);

    infeed->SetDescription(QStringLiteral("Feeder"));
    model().GetSafetyFunctionById(2)->SetName(QStringLiteral("Halt"));
    QTreeWidgetItem* refreshed = tree.RefreshAccessPoint(7);
    ASSERT_NE(refreshed, nullptr);
    EXPECT_EQ(refreshed->text(0), QStringLiteral("A07 - Feeder"));
    EXPECT_EQ(tree.topLevelItem(0), refreshed);
    EXPECT_EQ(tree.topLevelItem(1)->text(0), QStringLiteral("<Not Assigned>"));
    EXPECT_NE(node("02 - Halt"), nullptr);
    EXPECT_EQ(tree.RefreshAccessPoint(55), nullptr);

    // Without a filter a refreshed access point finds its place by text.
    build();
    outfeed->SetDescription(QStringLiteral("Z outfeed"));
    outfeed->SetID(9);
    tree.RefreshAccessPoint(9);
    QStringList roots;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        roots << tree.topLevelItem(i)->text(0);
    // The old node of id 3 is found by no id now and stays; the new one sorts after A07.
    EXPECT_EQ(roots, QStringList({"A03 - Changed", "A07 - Feeder", "A09 - Z outfeed", "<Not Assigned>"}));
}

TEST_F(TreeCtrlPLBuild, RefreshesFunctionsAndThoseSharingASubsystem)
{
    build();
    model().GetSBById(10)->SetName(QStringLiteral("Light curtain"));
    QTreeWidgetItem* function = tree.RefreshSafetyFunction(1);
    ASSERT_EQ(function, node("01 - Door monitoring"));
    QStringList expected = FunctionOne;
    expected[2] = "    11 10 - Light curtain";
    EXPECT_EQ(dump(tree, function), expected);
    EXPECT_EQ(tree.RefreshSafetyFunction(77), nullptr);

    model().GetSBById(12)->SetName(QStringLiteral("Pumps"));
    model().GetSBById(12)->SetCorrect(0);
    QTreeWidgetItem* asked = tree.RefreshSafetyFunctionsUsingSubsystem(2, 12);
    EXPECT_EQ(asked, node("02 - Feed stop"));
    const QList<QTreeWidgetItem*> pumps = tree.findItems("12 - Pumps", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(pumps.size(), 2);
    EXPECT_EQ(textColour(pumps[0]), QColor::fromRgb(Tree::ErrorColor));
    EXPECT_EQ(tree.RefreshSafetyFunctionsUsingSubsystem(3, 12), nullptr);

    model().GetSafetyFunctionById(1)->GetPLGfxSubsystems()->IdRefRemove(11);
    tree.RefreshSafetyFunctions({1, 2});
    EXPECT_EQ(node("11 - Logic"), nullptr);
}

TEST_F(TreeCtrlPLBuild, ARefreshKeepsASelectionOutsideAndDropsOneInside)
{
    build();
    QTreeWidgetItem* feedStop = node("02 - Feed stop");
    tree.setCurrentItem(feedStop);
    tree.RefreshSafetyFunction(1);
    EXPECT_EQ(tree.currentItem(), feedStop);
    EXPECT_TRUE(feedStop->isSelected());

    tree.setCurrentItem(node("01 (10) - Switch A"));
    QTreeWidgetItem* function = tree.RefreshSafetyFunction(1);
    EXPECT_TRUE(tree.selectedItems().isEmpty());
    EXPECT_EQ(tree.currentItem(), function);
}

TEST_F(TreeCtrlPLBuild, LocatesNodesAndKeepsThemByValue)
{
    build();
    QTreeWidgetItem* first = tree.FindItemByData(12, Tree::ImageSubsystem, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(tree.RefOf(first).safetyFunctionId, 1);
    // From a start item the search runs on past its subtree.
    QTreeWidgetItem* second = tree.FindItemByData(12, Tree::ImageSubsystem, tree.FindItemByData(2, Tree::ImageSafetyFunction, nullptr));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(tree.FindItemByData(12, Tree::ImageElement, nullptr), nullptr);

    const Tree::NodeRef ref = tree.RefOf(second);
    EXPECT_EQ(ref, (Tree::NodeRef{Tree::ImageSubsystem, 12, 2}));
    build();
    QTreeWidgetItem* again = tree.FindNode(ref);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->parent()->parent()->text(0), QStringLiteral("02 - Feed stop"));
    model().GetSafetyFunctionById(2)->GetPLGfxSubsystems()->IdRefRemove(12);
    build();
    EXPECT_EQ(tree.FindNode(ref), nullptr);
    EXPECT_EQ(tree.FindNode({}), nullptr);

    QTreeWidgetItem* infeedNode = node("A07 - Infeed");
    tree.ExpandAllItems(infeedNode, true);
    EXPECT_TRUE(node("12 - Valves")->isExpanded());
    EXPECT_FALSE(node("A03 - Outfeed")->isExpanded());
    tree.ExpandAllItems(infeedNode, false);
    EXPECT_FALSE(node("12 - Valves")->isExpanded());
    // Without a start item: the first root and its descendants, not its siblings.
    tree.ExpandAllItems(nullptr, true);
    EXPECT_TRUE(node("03 - Guard lock")->isExpanded());
    EXPECT_FALSE(infeedNode->isExpanded());
}

} // namespace

// Put in at once, the access points stand where inserting them one by one puts them (sorted by
// text whatever its case), "<Not Assigned>" last whether it was there before or comes after.
TEST_F(TreeCtrlPLBuild, AccessPointsPutInAtOnceStandWhereOneByOnePutsThem)
{
    int id = 20;
    for (const char* name : {"beta", "Alpha", "Beta", "alpha", "Gamma", "Alpha"})
        addPoint(std::make_unique<CRiskZone>(), id++, QLatin1String(name));
    const auto roots = [this] {
        QStringList texts;
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            texts << QStringLiteral("%1 %2").arg(tree.topLevelItem(i)->text(0)).arg(Tree::DataOf(tree.topLevelItem(i)));
        return texts;
    };
    std::vector<SFPair> orphans;
    model().GetSafetyFunctionsWithoutAP(document->GetAccessPointsArray(), orphans);
    ASSERT_FALSE(orphans.empty());
    for (const bool unassignedFirst : {false, true}) {
        SCOPED_TRACE(unassignedFirst ? "<Not Assigned> first" : "<Not Assigned> after");
        const auto fill = [&](const std::function<void()>& insertPoints) {
            tree.ClearTree();
            tree.SetData(document.get(), &model());
            if (unassignedFirst)
                tree.InsertUnassignedSafetyFunctions(orphans);
            insertPoints();
            if (!unassignedFirst)
                tree.InsertUnassignedSafetyFunctions(orphans);
            return roots();
        };
        const QStringList oneByOne = fill([&] {
            for (int i = 0; i < document->GetAccessPointsArray().GetCount(); ++i)
                tree.InsertAccessPoint(document->GetAccessPointsArray().GetAt(i), nullptr);
        });
        const QStringList atOnce = fill([&] { tree.InsertAccessPoints(document->GetAccessPointsArray(), nullptr); });
        EXPECT_EQ(atOnce, oneByOne);
        ASSERT_EQ(atOnce.size(), 9);
        EXPECT_TRUE(atOnce.last().endsWith(QStringLiteral(" 0"))) << qPrintable(atOnce.join(u'|'));
    }
    // A filter keeps its access points only.
    const std::set<long> kept{3, 22};
    tree.ClearTree();
    tree.SetData(document.get(), &model());
    tree.InsertAccessPoints(document->GetAccessPointsArray(), &kept);
    EXPECT_EQ(tree.topLevelItemCount(), 2);
}
