#include "MCTreeFixture.h"
#include "MouseInput.h"
#include "riskdata/RiskGraph.h"

#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

using namespace MCTreeTest;

namespace {

// The infeed in "Normal" with every display option on.
const QStringList NormalWithEverything = {
    "0 A07 - Infeed",
    "  1 Normal",
    "    2 A07.1 - 20@Normal",
    "      9 Calculation of Initial HRN: Negligible",
    "      8 Calculation of Final HRN: High",
    "      3 Fixed guard, (Door 2)",
    "        6 Welded",
    "        6 Bolted",
    "        6 Interlocked",
    "        5 First",
    "        7 Second",
    "        7 Third",
    "        4 Check weekly",
    "        10 PLr: PL e",
    "        11 Guard monitoring",
    "    2 <Unknown risk>",
    "      9 Calculation of Initial HRN: Negligible",
    "      8 Calculation of Final HRN: High",
    "      3 <Unknow Measure>",
    "        10 PLr: -",
    "  11 Free SF",
};

QStringList withoutImages(const QStringList& lines, std::initializer_list<int> images)
{
    QStringList kept;
    for (const QString& line : lines) {
        const int image = line.trimmed().section(QLatin1Char(' '), 0, 0).toInt();
        if (std::find(images.begin(), images.end(), image) == images.end())
            kept << line;
    }
    return kept;
}

QTreeWidgetItem* nodeWithText(const MCTree& tree, const QString& text)
{
    const QList<QTreeWidgetItem*> found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.value(0);
}

// Every node with its text, by address: what a single change must leave alone.
std::map<const QTreeWidgetItem*, QString> snapshot(const MCTree& tree)
{
    std::map<const QTreeWidgetItem*, QString> nodes;
    for (QTreeWidgetItem* item = tree.topLevelItem(0); item; item = tree.GetNextLineItem(item))
        nodes[item] = item->text(0);
    return nodes;
}

// The nodes of the snapshot outside the subtree, which must all still be there as they were.
void expectUntouchedOutside(const MCTree& tree, const std::map<const QTreeWidgetItem*, QString>& before,
                            const std::set<const QTreeWidgetItem*>& changed)
{
    const auto after = snapshot(tree);
    int kept = 0;
    for (const auto& [item, text] : before) {
        if (changed.count(item))
            continue;
        const auto found = after.find(item);
        ASSERT_NE(found, after.end()) << text.toStdString();
        EXPECT_EQ(found->second, text);
        ++kept;
    }
    EXPECT_GT(kept, 0);
}

std::set<const QTreeWidgetItem*> subtree(QTreeWidgetItem* root)
{
    std::set<const QTreeWidgetItem*> nodes{root};
    for (int i = 0; i < root->childCount(); ++i)
        nodes.merge(subtree(root->child(i)));
    return nodes;
}

} // namespace

TEST_F(MCTreeFixture, NodesOfEveryKindWithEveryOptionOn)
{
    tree.GetDisplayOptions().assign(MCTree::DisplayOptionCount, 1);
    showInfeed(normal());
    EXPECT_EQ(dump(tree), NormalWithEverything);

    // A step of a task shows the task under each hazard; no measures in this mode.
    tree.DeleteAllItems();
    showInfeed(step());
    const QTreeWidgetItem* hazard = nodeWithText(tree, QStringLiteral("A07.1 - 20@Step 1"));
    ASSERT_NE(hazard, nullptr);
    ASSERT_EQ(hazard->childCount(), 3);
    EXPECT_EQ(hazard->child(2)->text(0), QStringLiteral("Task: Cleaning"));
    EXPECT_EQ(MCTree::ImageOf(hazard->child(2)), MCTree::TaskImage);
    EXPECT_EQ(hazard->child(2)->data(0, Qt::UserRole).toInt(), ZoneTest::StepTask);
}

// Under IEC 62061 the measure's stored level is a SIL: SIL 3 must not read as PL c.
TEST_F(MCTreeFixture, UnderIEC62061AMeasuresLevelReadsAsItsSIL)
{
    document->SetNormativeGraph(RisksAssessmentSpace::RiskGraph::IEC62061);
    normal().GetAt(0)->GetMCData()->front()->SetPlrOrSIL(3, 0);
    tree.GetDisplayOptions().assign(MCTree::DisplayOptionCount, 1);
    showInfeed(normal());
    const QStringList shown = dump(tree);
    EXPECT_EQ(shown.filter(QStringLiteral("PLr: ")),
              QStringList({QStringLiteral("        10 PLr: SIL 3"), QStringLiteral("        10 PLr: -")}));
}

TEST_F(MCTreeFixture, EachDisplayOptionGovernsItsNodes)
{
    const struct
    {
        int option;
        QStringList expected;
    } cases[] = {
        {MCTree::ResultInfoOption, withoutImages(NormalWithEverything, {MCTree::InfoImage})},
        {MCTree::MCInfoOption, withoutImages(NormalWithEverything, {MCTree::OptionImage})},
        {MCTree::MCResultOption, withoutImages(NormalWithEverything, {MCTree::ResultImage, MCTree::ResultLineImage})},
        {MCTree::HRNValuesOption, withoutImages(NormalWithEverything, {MCTree::HRNImage, MCTree::HRNNegligibleImage})},
        {MCTree::PLrOption, withoutImages(NormalWithEverything, {MCTree::PLrImage})},
        // The hazard not applied shows, without HRN lines.
        {MCTree::HideNonApplicableOption,
         QStringList(NormalWithEverything.mid(0, 15))
             << "    2 A07.2 - 21@Normal"
             << "      3 <Unknow Measure>"
             << "        10 PLr: -" << NormalWithEverything.mid(15)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        tree.GetDisplayOptions().assign(MCTree::DisplayOptionCount, 1);
        tree.GetDisplayOptions()[size_t(c.option)] = 0;
        tree.DeleteAllItems();
        showInfeed(normal());
        EXPECT_EQ(dump(tree), c.expected);
    }
}

TEST_F(MCTreeFixture, OptionsBeyondTheArrayCountAsOn)
{
    tree.GetDisplayOptions().clear();
    showInfeed(normal());
    EXPECT_EQ(dump(tree), NormalWithEverything);
    EXPECT_TRUE(tree.IsFilterInfoActive(MCTree::DisplayOptionCount));
}

TEST_F(MCTreeFixture, ColoursBoldAndImages)
{
    tree.GetDisplayOptions().assign(MCTree::DisplayOptionCount, 1);
    tree.GetDisplayOptions()[MCTree::HideNonApplicableOption] = 0;
    showInfeed(normal());

    for (int image = 0; image < MCTree::ImageCount; ++image)
        EXPECT_FALSE(tree.Image(image).isNull()) << image;
    EXPECT_NE(tree.Image(MCTree::OptionImage).cacheKey(), tree.Image(MCTree::ResultLineImage).cacheKey())
        << "two kinds, even with one picture";
    for (QTreeWidgetItem* item = tree.topLevelItem(0); item; item = tree.GetNextLineItem(item))
        EXPECT_EQ(item->icon(0).cacheKey(), tree.Image(MCTree::ImageOf(item)).cacheKey()) << item->text(0).toStdString();

    const QColor windowText = tree.palette().color(QPalette::WindowText);
    const auto colourOf = [&](const QString& text) {
        const auto* entry = tree.FindItemColor(nodeWithText(tree, text));
        return entry ? entry->text : windowText;
    };
    const auto boldOf = [&](const QString& text) { return MCTree::IsItemBold(nodeWithText(tree, text)); };
    EXPECT_EQ(colourOf(QStringLiteral("A07.1 - 20@Normal")), windowText);
    EXPECT_EQ(colourOf(QStringLiteral("A07.2 - 21@Normal")), tree.palette().color(QPalette::Disabled, QPalette::WindowText));
    EXPECT_NE(windowText, tree.palette().color(QPalette::Disabled, QPalette::WindowText));
    EXPECT_EQ(colourOf(QStringLiteral("Check weekly")), QColor(0, 156, 255));

    QTreeWidgetItem* guarded = nodeWithText(tree, QStringLiteral("A07.1 - 20@Normal"));
    const QTreeWidgetItem* initial = guarded->child(0);
    const QTreeWidgetItem* final = guarded->child(1);
    EXPECT_EQ(colourOf(initial->text(0)), windowText);
    EXPECT_FALSE(MCTree::IsItemBold(initial));
    EXPECT_EQ(tree.FindItemColor(final)->text, QColor(255, 0, 0)) << "the final band's colour";
    EXPECT_TRUE(MCTree::IsItemBold(final));
    EXPECT_TRUE(boldOf(QStringLiteral("Fixed guard, (Door 2)")));
    EXPECT_FALSE(boldOf(QStringLiteral("Welded")));
}

TEST_F(MCTreeFixture, FinalBandUnknownToTheTemplateIsEmptyInWindowText)
{
    normal().GetAt(0)->SetHRNf(9);
    showInfeed(normal());
    const QTreeWidgetItem* final = nodeWithText(tree, QStringLiteral("A07.1 - 20@Normal"))->child(1);
    EXPECT_EQ(final->text(0), QStringLiteral("Calculation of Final HRN: "));
    EXPECT_EQ(MCTree::ImageOf(final), MCTree::HRNImage);
    EXPECT_EQ(tree.FindItemColor(final)->text, tree.palette().color(QPalette::WindowText));
    EXPECT_TRUE(MCTree::IsItemBold(final));
}

// The picture of a negligible band goes to the template's negligible band, whatever its id:
// here the bands were made anew and the first deleted, so band 2 is negligible.
TEST_F(MCTreeFixture, TheNegligiblePictureMarksTheTemplatesNegligibleBand)
{
    userDefHRN& scoring = document->GetHRNFactorsObj();
    scoring.ClearHRNMap();
    addBand(QStringLiteral("Removed"), Green);
    addBand(QStringLiteral("Negligible"), Green);
    addBand(QStringLiteral("High"), Red);
    ASSERT_EQ(scoring.DeleteHRNRange(1), 1);
    normal().GetAt(0)->SetHRNi(2);
    normal().GetAt(0)->SetHRNf(3);
    showInfeed(normal());
    const QTreeWidgetItem* hazard = nodeWithText(tree, QStringLiteral("A07.1 - 20@Normal"));
    EXPECT_EQ(MCTree::ImageOf(hazard->child(0)), MCTree::HRNNegligibleImage);
    EXPECT_EQ(MCTree::ImageOf(hazard->child(1)), MCTree::HRNImage);
}

TEST_F(MCTreeFixture, HazardNodesHoldTheirHazardAndIndex)
{
    tree.GetDisplayOptions().assign(MCTree::DisplayOptionCount, 1);
    showInfeed(normal());
    QTreeWidgetItem* unknown = nodeWithText(tree, QStringLiteral("<Unknown risk>"));
    EXPECT_EQ(MCTree::DataOf<RiskData>(unknown), normal().GetAt(2));
    EXPECT_EQ(MCTree::HazardIndexOf(unknown), 2);
    EXPECT_EQ(tree.FindRisk(&normal(), 2), unknown);
    EXPECT_EQ(tree.FindRisk(&normal(), normal().GetAt(2)), unknown);
    EXPECT_EQ(tree.GetModeForRiskNode(unknown), &normal());
    EXPECT_EQ(tree.GetAccessPointForRiskNode(unknown), infeed);
    EXPECT_EQ(tree.FindRisk(&normal(), 1), nullptr) << "not applied, not shown";
    EXPECT_EQ(tree.FindMC(&normal(), normal().GetAt(0), normal().GetAt(0)->GetMCData()->front().get()),
              nodeWithText(tree, QStringLiteral("First")));
}

TEST_F(MCTreeFixture, GraphicModelShowsALinkedFunctionUnderItsMeasureAndItsAccessPoint)
{
    PerformanceLevelCalculation::FuncDataPLGfx* function = useGraphicModel();
    showInfeed(normal());
    std::vector<QTreeWidgetItem*> nodes;
    ASSERT_EQ(tree.FindSF(function, nodes), 2);
    EXPECT_EQ(nodes[0]->parent()->text(0), QStringLiteral("Fixed guard, (Door 2)"));
    EXPECT_EQ(nodes[1]->parent(), tree.topLevelItem(0));
    EXPECT_EQ(nodes[1]->text(0), QStringLiteral("Light curtain"));

    // The document drops the function before the tree hears of it: found by its id alone.
    const auto before = snapshot(tree);
    const std::set<const QTreeWidgetItem*> deleted(nodes.begin(), nodes.end());
    ASSERT_TRUE(document->GetPLGfxData().DeleteSafetyFunction(3));
    EXPECT_TRUE(tree.DeleteSFById(3));
    EXPECT_EQ(tree.FindSF(function, nodes), 0);
    expectUntouchedOutside(tree, before, deleted);
    EXPECT_FALSE(tree.DeleteSFById(3));
}

TEST_F(MCTreeFixture, DeviceDetailColoursFunctionsAndListsTheirDevices)
{
    tree.SetDeviceDetail(true);
    tree.show();
    PerformanceLevelCalculation::FuncDataPLGfx* function = useGraphicModel();
    QTreeWidgetItem* point = tree.AddAccessPoint(infeed);
    QTreeWidgetItem* node = tree.AddSF(point, function, 3);
    EXPECT_EQ(dump(tree), QStringList({"0 A07 - Infeed", "  11 Light curtain", "    14 ", "    15 ", "    16 "}));
    EXPECT_EQ(tree.FindItemColor(node)->text, QColor(255, 0, 0)) << "no devices named";
    EXPECT_TRUE(node->isExpanded());
    EXPECT_TRUE(node->child(1)->isExpanded());

    // A renamed function with a device of a named type.
    function->SetName(QStringLiteral("Curtain"));
    function->GetCorvaneInputDevices()->push_back({1, QStringLiteral("first"), QStringLiteral("second")});
    function->GetCorvaneInputDevices()->push_back({999, QStringLiteral("unknown"), QString()});
    ASSERT_TRUE(tree.UpdateSF(node));
    EXPECT_EQ(dump(tree), QStringList({"0 A07 - Infeed", "  11 Curtain", "    14 ", "      17 Switch", "    15 ", "    16 "}));
    EXPECT_FALSE(tree.UpdateSF(point));
}

// ---------------------------------------------------------------- single changes

TEST_F(MCTreeFixture, SingleChangesTouchOnlyTheirNodes)
{
    tree.GetDisplayOptions().assign(MCTree::DisplayOptionCount, 1);
    QTreeWidgetItem* infeedItem = showInfeed(normal());
    QTreeWidgetItem* outfeedItem = tree.AddAccessPoint(outfeed);
    tree.AddMode(outfeedItem, ZoneTest::modeNamed(*outfeed, QStringLiteral("Normal")));

    // A hazard: its node stays, its children are made anew from the hazard.
    QTreeWidgetItem* guarded = nodeWithText(tree, QStringLiteral("A07.1 - 20@Normal"));
    auto before = snapshot(tree);
    auto changed = subtree(guarded);
    normal().GetAt(0)->SetDescription(QStringLiteral("Renamed"));
    normal().GetAt(0)->GetMCData()->front()->SetInfoStr(QString());
    EXPECT_TRUE(tree.UpdateRisk(&normal(), normal().GetAt(0)));
    EXPECT_EQ(tree.FindRisk(&normal(), 0), guarded) << "the same node";
    EXPECT_EQ(guarded->text(0), QStringLiteral("A07.1 - Renamed"));
    EXPECT_EQ(nodeWithText(tree, QStringLiteral("Check weekly")), nullptr);
    expectUntouchedOutside(tree, before, changed);

    // A hazard that stops applying leaves.
    before = snapshot(tree);
    changed = subtree(guarded);
    normal().GetAt(0)->SetApplied(0);
    EXPECT_TRUE(tree.UpdateRisk(&normal(), normal().GetAt(0)));
    EXPECT_EQ(tree.FindRisk(&normal(), 0), nullptr);
    expectUntouchedOutside(tree, before, changed);

    // An access point's text.
    before = snapshot(tree);
    outfeed->SetDescription(QStringLiteral("Out"));
    EXPECT_TRUE(tree.UpdateAccessPoint(outfeed));
    EXPECT_EQ(outfeedItem->text(0), QStringLiteral("A08 - Out"));
    expectUntouchedOutside(tree, before, {outfeedItem});

    // A mode added and removed.
    before = snapshot(tree);
    QTreeWidgetItem* setting = tree.AddMode(infeedItem, ZoneTest::modeNamed(*infeed, QStringLiteral("Setting")));
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->parent(), infeedItem);
    EXPECT_EQ(infeedItem->indexOfChild(setting), infeedItem->childCount() - 1);
    expectUntouchedOutside(tree, before, {});
    before = snapshot(tree);
    const auto settingNodes = subtree(setting);
    EXPECT_TRUE(tree.DeleteMode(ZoneTest::modeNamed(*infeed, QStringLiteral("Setting"))));
    EXPECT_EQ(tree.FindMode(ZoneTest::modeNamed(*infeed, QStringLiteral("Setting"))), nullptr);
    expectUntouchedOutside(tree, before, settingNodes);
    EXPECT_FALSE(tree.DeleteMode(ZoneTest::modeNamed(*infeed, QStringLiteral("Setting"))));

    // A standard safety function wherever it shows.
    before = snapshot(tree);
    const auto* free = MCTree::DataOf<PerformanceLevelCalculation::FuncData>(nodeWithText(tree, QStringLiteral("Free SF")));
    ASSERT_NE(free, nullptr);
    std::vector<QTreeWidgetItem*> freeNodes;
    ASSERT_EQ(tree.FindSF(free, freeNodes), 1);
    EXPECT_TRUE(tree.DeleteSF(free));
    expectUntouchedOutside(tree, before, {freeNodes.begin(), freeNodes.end()});

    // An access point with its subtree.
    before = snapshot(tree);
    const auto outfeedNodes = subtree(outfeedItem);
    EXPECT_TRUE(tree.DeleteAccessPoint(outfeed));
    EXPECT_EQ(tree.topLevelItemCount(), 1);
    expectUntouchedOutside(tree, before, outfeedNodes);
}

TEST_F(MCTreeFixture, AHazardWithoutChildrenIsUpdatedToo)
{
    tree.GetDisplayOptions().assign(MCTree::DisplayOptionCount, 1);
    tree.GetDisplayOptions()[MCTree::HRNValuesOption] = 0;
    ModeData& setting = *ZoneTest::modeNamed(*infeed, QStringLiteral("Setting"));
    showInfeed(setting);
    QTreeWidgetItem* hazard = tree.FindRisk(&setting, 0);
    ASSERT_NE(hazard, nullptr);
    ASSERT_EQ(hazard->childCount(), 0);
    HazardTest::giveMeasures(*setting.GetAt(0), {HazardTest::measure({100})});
    EXPECT_TRUE(tree.UpdateRisk(&setting, setting.GetAt(0)));
    ASSERT_EQ(hazard->childCount(), 1);
    EXPECT_EQ(hazard->child(0)->text(0), QStringLiteral("Fixed guard"));
    EXPECT_EQ(dump(tree).filter(QStringLiteral("PLr: -")).size(), 1);
}

TEST_F(MCTreeFixture, AModeWithoutHazardsGetsNoNode)
{
    CRiskZone bare;
    bare.AddMode(1, -1, QStringLiteral("Empty"), nullptr, 0, 0, 0, 0, nullptr);
    ASSERT_EQ(bare.GetModesLst().size(), 1u);
    ASSERT_EQ(bare.GetModesLst().front()->GetCount(), 0);
    QTreeWidgetItem* point = tree.AddAccessPoint(&bare);
    EXPECT_EQ(tree.AddMode(point, bare.GetModesLst().front().get()), nullptr);
    EXPECT_EQ(point->childCount(), 0);
    EXPECT_EQ(tree.AddMode(nullptr, &normal()), nullptr);
    EXPECT_EQ(tree.AddAccessPoint(nullptr), nullptr);
}

// ---------------------------------------------------------------- find

class MCTreeFindTest : public MCTreeFixture
{
protected:
    void SetUp() override
    {
        MCTreeFixture::SetUp();
        tree.GetDisplayOptions().assign(MCTree::DisplayOptionCount, 1);
        showInfeed(normal());
        tree.show();
    }
    QString selected() const
    {
        const QList<QTreeWidgetItem*> items = tree.selectedItems();
        return items.isEmpty() ? QStringLiteral("<none>") : items.front()->text(0);
    }
};

TEST_F(MCTreeFindTest, FindWrapsAtEitherEnd)
{
    // "Calculation" occurs twice per shown hazard.
    const struct
    {
        const char* from; // null: nothing selected
        bool down;
        const char* found;
    } cases[] = {
        {"Free SF", true, "Calculation of Initial HRN: Negligible"},            // past the end, to the start
        {"A07 - Infeed", false, "Calculation of Final HRN: High"},             // before the start, to the end
        {"Calculation of Final HRN: High", true, "Calculation of Initial HRN: Negligible"},
        {nullptr, true, "Calculation of Initial HRN: Negligible"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from ? c.from : "nothing");
        tree.clearSelection();
        if (c.from)
            tree.setCurrentItem(nodeWithText(tree, QLatin1String(c.from)));
        ASSERT_TRUE(tree.FindOnTree(QStringLiteral("calculation"), false, false, c.down));
        EXPECT_EQ(selected(), QLatin1String(c.found));
    }
    // Going up from the first line wraps to the last line; its own match counts there.
    tree.setCurrentItem(tree.topLevelItem(0));
    ASSERT_TRUE(tree.FindOnTree(QStringLiteral("free"), false, false, false));
    EXPECT_EQ(selected(), QStringLiteral("Free SF"));
}

TEST_F(MCTreeFindTest, WithoutSelectionTheSearchStopsAtTheEnd)
{
    tree.setCurrentItem(nullptr);
    tree.clearSelection();
    EXPECT_FALSE(tree.FindOnTree(QStringLiteral("nowhere"), false, false, true));
    EXPECT_FALSE(tree.FindOnTree(QStringLiteral("nowhere"), false, false, false));
    // The only match is the selected line: it is never tested.
    tree.setCurrentItem(nodeWithText(tree, QStringLiteral("Interlocked")));
    EXPECT_FALSE(tree.FindOnTree(QStringLiteral("Interlocked"), true, true, true));
    EXPECT_EQ(selected(), QStringLiteral("Interlocked"));
}

TEST_F(MCTreeFindTest, CaseAndWholeText)
{
    const struct
    {
        const char* text;
        bool matchCase;
        bool wholeWord;
        const char* found; // null: no match
    } cases[] = {
        {"welded", false, false, "Welded"},
        {"welded", true, false, nullptr},
        {"Weld", false, true, nullptr},
        {"welded", false, true, "Welded"},
        {"PLr: PL e", true, true, "PLr: PL e"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        tree.setCurrentItem(tree.topLevelItem(0));
        EXPECT_EQ(tree.FindOnTree(QLatin1String(c.text), c.matchCase, c.wholeWord, true), c.found != nullptr);
        EXPECT_EQ(selected(), c.found ? QLatin1String(c.found) : QStringLiteral("A07 - Infeed"));
    }
}

TEST_F(MCTreeFindTest, AFoundLineShowsNoPictures)
{
    DocumentTestHost::RecordingFrame frame;
    document->SetFrame(&frame);
    tree.setCurrentItem(tree.topLevelItem(0));
    frame.steps.clear();
    ASSERT_TRUE(tree.FindOnTree(QStringLiteral("<Unknown risk>"), true, true, true));
    EXPECT_TRUE(frame.steps.isEmpty());
    document->SetFrame(nullptr);
}

// ---------------------------------------------------------------- clicks

class MCTreeClickTest : public MCTreeFixture
{
protected:
    void SetUp() override
    {
        MCTreeFixture::SetUp();
        document->SetFrame(&frame);
        tree.GetDisplayOptions().assign(MCTree::DisplayOptionCount, 1);
        showInfeed(normal());
        tree.expandAll();
        tree.show();
        frame.steps.clear();
    }
    void TearDown() override { document->SetFrame(nullptr); }

    QPoint centreOf(const QString& text) const { return tree.visualItemRect(nodeWithText(tree, text)).center(); }
    void click(const QString& text) { QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, centreOf(text)); }
    // As the desktop delivers it: a click, then the double click in place of the second press.
    void doubleClick(const QString& text)
    {
        const QPoint at = centreOf(text);
        SendMouse(tree.viewport(), QEvent::MouseButtonPress, Qt::LeftButton, at);
        SendMouse(tree.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, at);
        SendMouse(tree.viewport(), QEvent::MouseButtonDblClick, Qt::LeftButton, at);
        SendMouse(tree.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, at);
    }

    DocumentTestHost::RecordingFrame frame;
};

TEST_F(MCTreeClickTest, SelectingANodeShowsItsPictures)
{
    const QString hazardPictures = QStringLiteral("ShowHazardDetailPanes 1|ShowAccessPointPreview 7");
    const struct
    {
        const char* node;
        QString steps;
    } cases[] = {
        {"A07 - Infeed", QStringLiteral("ShowAccessPointPreview 7")},
        {"Normal", QStringLiteral("ShowAccessPointPreview 7")},
        {"A07.1 - 20@Normal", hazardPictures},
        {"Fixed guard, (Door 2)", hazardPictures},
        {"Calculation of Final HRN: High", hazardPictures},
        {"Welded", hazardPictures},
        {"Second", hazardPictures},
        {"PLr: PL e", hazardPictures},
        {"Check weekly", hazardPictures},
        {"First", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        frame.steps.clear();
        frame.detailPanesHazard = nullptr;
        tree.setCurrentItem(nodeWithText(tree, QLatin1String(c.node)));
        EXPECT_EQ(frame.steps.join(QLatin1Char('|')), c.steps);
        if (!c.steps.isEmpty() && c.steps != QStringLiteral("ShowAccessPointPreview 7")) {
            EXPECT_EQ(frame.detailPanesHazard, infeed->GetGenericRiskData()[0].get());
        }
    }
    // A double click on the result's first line shows the pictures.
    frame.steps.clear();
    tree.ProcessItemClick(nodeWithText(tree, QStringLiteral("First")), true);
    EXPECT_EQ(frame.steps.join(QLatin1Char('|')), hazardPictures);
}

TEST_F(MCTreeClickTest, SafetyFunctionOpensOnClickDoubleClickAndEnterButNotOnKeyboardMoves)
{
    const QString function = QStringLiteral("Guard monitoring");
    // The keyboard moves onto the function from the line above, and on past it.
    tree.setCurrentItem(nodeWithText(tree, QStringLiteral("PLr: PL e")));
    tree.setFocus();
    QTest::keyClick(&tree, Qt::Key_Down);
    ASSERT_EQ(tree.currentItem()->text(0), function);
    EXPECT_EQ(dialogs.standardEditors, 0);
    QTest::keyClick(&tree, Qt::Key_Return);
    EXPECT_EQ(dialogs.standardEditors, 1);
    click(function);
    EXPECT_EQ(dialogs.standardEditors, 2);
    tree.setCurrentItem(tree.topLevelItem(0));
    const int beforeDouble = dialogs.standardEditors;
    doubleClick(function);
    EXPECT_GT(dialogs.standardEditors, beforeDouble);
}

TEST_F(MCTreeClickTest, GraphicFunctionOpensItsOwnEditor)
{
    useGraphicModel();
    tree.DeleteAllItems();
    showInfeed(normal());
    tree.expandAll();
    click(QStringLiteral("Light curtain"));
    EXPECT_EQ(dialogs.graphicEditors, 1);
    EXPECT_EQ(dialogs.standardEditors, 0);
}

TEST_F(MCTreeClickTest, NoEditorNorEditWithoutTheRightToEdit)
{
    for (const bool certified : {false, true}) {
        SCOPED_TRACE(certified);
        dbUserData user;
        user.Perfil = certified ? 1 : 2;
        host->SetLoggedUser(user, true);
        document->GetCertificate().fingerprint[0] = certified ? 0x5A : 0;
        dialogs.text = QStringLiteral("Changed");
        click(QStringLiteral("Guard monitoring"));
        QTest::keyClick(&tree, Qt::Key_Return);
        int rebuild = -1;
        EXPECT_FALSE(tree.EditMCDataInformation(nodeWithText(tree, QStringLiteral("Check weekly")), rebuild));
        doubleClick(QStringLiteral("Check weekly"));
        EXPECT_EQ(dialogs.standardEditors, 0);
        EXPECT_TRUE(dialogs.textRequests.isEmpty());
        EXPECT_EQ(normal().GetAt(0)->GetMCData()->front()->GetInfoStr(), QStringLiteral("Check weekly"));
        EXPECT_FALSE(document->IsModified());
    }
}

// The rebuild requests of the tree: the mode, hazard and measure of each.
struct RebuildRequests
{
    explicit RebuildRequests(MCTree& tree)
    {
        QObject::connect(&tree, &MCTree::fullUpdateRequested,
                         [this](const ModeData* mode, const RiskData* hazard, const MCData* measure) {
                             requests.push_back({mode, hazard, measure});
                         });
    }
    std::vector<std::tuple<const ModeData*, const RiskData*, const MCData*>> requests;
};

TEST_F(MCTreeClickTest, DoubleClickEditsTheAdditionalInformation)
{
    RebuildRequests rebuilds(tree);
    dialogs.text = QStringLiteral("Check daily\nand log it");
    doubleClick(QStringLiteral("Check weekly"));
    ASSERT_EQ(dialogs.textRequests.size(), 1);
    EXPECT_EQ(dialogs.textRequests[0],
              QStringLiteral("Additional information|Additional information:|4096|1|1|Check weekly|1"));
    EXPECT_EQ(normal().GetAt(0)->GetMCData()->front()->GetInfoStr(), QStringLiteral("Check daily\nand log it"));
    EXPECT_NE(nodeWithText(tree, QStringLiteral("Check daily\nand log it")), nullptr);
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(rebuilds.requests.empty());

    // Cancel changes nothing.
    document->SetModifiedFlag(false);
    dialogs.text.reset();
    int rebuild = -1;
    EXPECT_FALSE(tree.EditMCDataInformation(nodeWithText(tree, QStringLiteral("Check daily\nand log it")), rebuild));
    EXPECT_FALSE(document->IsModified());
}

TEST_F(MCTreeClickTest, EditingAKeyHazardsInformationAsksForARebuild)
{
    RiskData& key = *normal().GetAt(0);
    key.SetKeyGroup(5);
    RebuildRequests rebuilds(tree);
    dialogs.text = QStringLiteral("Shared");
    int rebuild = -1;
    QTreeWidgetItem* info = nodeWithText(tree, QStringLiteral("Check weekly"));
    ASSERT_TRUE(tree.EditMCDataInformation(info, rebuild));
    EXPECT_EQ(rebuild, 1);
    EXPECT_EQ(info->text(0), QStringLiteral("Check weekly")) << "left to the rebuild";
    tree.ProcessItemClick(info, true);
    ASSERT_EQ(rebuilds.requests.size(), 1u);
    EXPECT_EQ(rebuilds.requests[0], std::make_tuple(static_cast<const ModeData*>(&normal()),
                                                    static_cast<const RiskData*>(&key),
                                                    static_cast<const MCData*>(key.GetMCData()->front().get())));
}
