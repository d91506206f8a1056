#include "PLTreeFormFixture.h"

#include "controls/CColorStaticST.h"
#include "controls/CMFCButtonEx.h"
#include "plcalc/Bloque.h"
#include "plcalc/FuncData.h"
#include "plcalc/SCanal.h"
#include "plcalc/Subsistema.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"

#include <QComboBox>
#include <QLabel>
#include <QSplitter>

#include <cmath>
#include <map>

namespace PLTreeBuildTest {

using namespace PerformanceLevelCalculation;
using namespace PLTreeProject;

// Paths of the fixture's items (see PLTreeProject.h): the robot cell lists its two tasks
// before its two safety functions, the conveyor its one task before its one.
const std::initializer_list<int> DoorInterlock = {0, 2};
const std::initializer_list<int> LightCurtain = {0, 3};
const std::initializer_list<int> EmergencyStop = {1, 1};

QStringList childTexts(const QTreeWidgetItem* item)
{
    QStringList texts;
    for (int child = 0; child < item->childCount(); ++child)
        texts << item->child(child)->text(0);
    return texts;
}

std::vector<QTreeWidgetItem*> allItems(const QTreeWidget& tree)
{
    std::vector<QTreeWidgetItem*> items;
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        items.push_back(item);
        for (int child = 0; child < item->childCount(); ++child)
            walk(item->child(child));
    };
    for (int top = 0; top < tree.topLevelItemCount(); ++top)
        walk(tree.topLevelItem(top));
    return items;
}

// The host's language database as the module sees it: a table of keys.
const std::map<QString, QString>& germanLevels()
{
    static const std::map<QString, QString> texts = {
        {QStringLiteral("DC_NONE"), QStringLiteral("Kein")},       {QStringLiteral("DC_LOW"), QStringLiteral("Niedrig")},
        {QStringLiteral("DC_MEDIUM"), QStringLiteral("Mittel")},   {QStringLiteral("DC_HIGH"), QStringLiteral("Hoch")},
        {QStringLiteral("MTTFD_LOW"), QStringLiteral("Gering")},   {QStringLiteral("MTTFD_MEDIUM"), QStringLiteral("Mittlere")},
        {QStringLiteral("MTTFD_HIGH"), QStringLiteral("Lang")},    {QStringLiteral("MTTFD_INVALID"), QStringLiteral("Ungültig")},
        {QStringLiteral("STR_CH1"), QStringLiteral("Kanal 1")},
    };
    return texts;
}

int germanLookup(const QString* section, const QString* key, QString* text)
{
    const auto found = germanLevels().find(*key);
    if (*section != PLTree::PlUi || found == germanLevels().end())
        return 0;
    *text = found->second;
    return 1;
}

// Every item has exactly one record, and every record an item of the tree.
::testing::AssertionResult mapMatchesTree(const CPSMRSTreeForm& form)
{
    const std::vector<QTreeWidgetItem*> items = allItems(*form.GetTree());
    for (QTreeWidgetItem* item : items)
        if (!form.FindNodeData(item))
            return ::testing::AssertionFailure() << "no record for " << item->text(0).toStdString();
    if (int(items.size()) != form.NodeCount())
        return ::testing::AssertionFailure() << items.size() << " items, " << form.NodeCount() << " records";
    return ::testing::AssertionSuccess();
}

// Access points, their tasks and safety functions, and the records that lead back to the
// model objects behind the items.
TEST_F(PLTreeFormTest, BuildsEveryAccessPointWithItsRecords)
{
    ASSERT_EQ(form->GetTree()->topLevelItemCount(), 2);
    QTreeWidgetItem* curtain = nullptr;
    QTreeWidgetItem* cell = item({0});
    for (int child = 0; child < cell->childCount(); ++child)
        if (cell->child(child)->text(0) == QStringLiteral("Light curtain"))
            curtain = cell->child(child);
    ASSERT_NE(curtain, nullptr);
    ASSERT_EQ(curtain->childCount(), 2);
    const PLTreeNodeData* record = form->FindNodeData(curtain->child(1));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->kind, PLTreeNodeData::NODE_SUBSYSTEM);
    const Subsistema* motor = form->NodeObjects(curtain->child(1)).subsystem;
    ASSERT_NE(motor, nullptr);
    EXPECT_EQ(motor->GetName(), QStringLiteral("Motor"));
}

// The children of each subsystem: channels by category, none for a PL entered directly,
// and below them the blocks, whose elements show unless MTTFd and DC are both entered.
TEST_F(PLTreeFormTest, SubsystemsShowTheChannelsOfTheirCategoryAndBlocksTheirElements)
{
    const struct
    {
        std::initializer_list<int> path;
        const char* name;
        QStringList channels;
        std::vector<int> kinds;
    } cases[] = {
        {{0, 2, 0}, "Door switches (3)", {"Channel 1", "Channel 2"}, {PLTreeNodeData::NODE_CHANNEL, PLTreeNodeData::NODE_CHANNEL}},
        {{0, 2, 1}, "Safety PLC (PL direct)", {}, {}},
        {{0, 2, 2}, "Contactors (2)", {"Channel 1", "Test Channel"}, {PLTreeNodeData::NODE_CHANNEL, PLTreeNodeData::NODE_TESTCHANNEL}},
        {{0, 3, 0}, "Curtain (4)", {"Channel 1", "Channel 2"}, {PLTreeNodeData::NODE_CHANNEL, PLTreeNodeData::NODE_CHANNEL}},
        {{0, 3, 1}, "Motor (B)", {"Channel 1"}, {PLTreeNodeData::NODE_CHANNEL}},
        {{1, 1, 0}, "E-stop button (1)", {"Channel 1"}, {PLTreeNodeData::NODE_CHANNEL}},
    };
    for (const auto& c : cases) {
        const QTreeWidgetItem* subsystem = item(c.path);
        ASSERT_NE(subsystem, nullptr) << c.name;
        EXPECT_EQ(childTexts(subsystem), c.channels) << c.name;
        std::vector<int> kinds;
        for (int child = 0; child < subsystem->childCount(); ++child)
            kinds.push_back(form->FindNodeData(subsystem->child(child))->kind);
        EXPECT_EQ(kinds, c.kinds) << c.name;
    }
    const struct
    {
        std::initializer_list<int> path;
        QString block;
        QStringList elements;
    } blocks[] = {
        {{0, 2, 0, 0, 0}, QStringLiteral("S1"), {QStringLiteral("S1 contact")}},
        {{0, 2, 0, 1, 0}, QStringLiteral("S2"), {QStringLiteral("S2 contact")}},
        {{0, 2, 2, 1, 0}, QStringLiteral("K3"), {QStringLiteral("K3 coil")}},
        {{0, 3, 0, 0, 0}, QStringLiteral("OSSD"), {}},
        {{0, 3, 0, 1, 0}, QStringLiteral("OSSD"), {}},
    };
    for (const auto& b : blocks) {
        ASSERT_NE(item(b.path), nullptr) << b.block.toStdString();
        EXPECT_EQ(item(b.path)->text(0), b.block);
        EXPECT_EQ(childTexts(item(b.path)), b.elements) << b.block.toStdString();
    }
    // The test channel's block is reached through the test channel.
    EXPECT_EQ(form->NodeObjects(item({0, 2, 2, 1, 0})).block,
              &document.GetAccesPointById(RobotCellId)->GetSFByCode(DoorInterlockSF)->GetSubsistemas()->back()->GetTestCanal().GetBlockLst().front());
}

TEST_F(PLTreeFormTest, AFunctionIsNamedWithTheMeasuresThatReferToItOrAlone)
{
    EXPECT_EQ(item(LightCurtain)->text(0), QStringLiteral("Light curtain"));
    EXPECT_EQ(item(DoorInterlock)->text(0), QStringLiteral("Door interlock - (%1) ").arg(QLatin1String(DoorInterlockReference)));
    EXPECT_EQ(item(EmergencyStop)->text(0), QStringLiteral("Emergency stop - (%1) ").arg(QLatin1String(EmergencyStopReference)));
}

// Tasks under the access point with the access point's hazards, measures under the hazards
// of the task that has them; access points bold and opened when selected.
TEST_F(PLTreeFormTest, AccessPointsShowTasksHazardsAndMeasuresWithTheirImages)
{
    QTreeWidgetItem* cell = item({0});
    EXPECT_TRUE(CustomUICtrls::CTreeCtrlX::IsItemBold(cell));
    EXPECT_TRUE(CustomUICtrls::CTreeCtrlX::IsItemBold(item({1})));
    EXPECT_FALSE(CustomUICtrls::CTreeCtrlX::IsItemBold(item(DoorInterlock)));
    EXPECT_TRUE(cell->isExpanded());
    EXPECT_EQ(cell->text(0), QStringLiteral("%1 - Robot cell").arg(document.GetAccesPointById(RobotCellId)->GetAccessPointTag()));
    EXPECT_EQ(childTexts(cell).mid(0, 2), (QStringList{QStringLiteral("Automatic operation"), QStringLiteral("Maintenance")}));
    for (int task : {0, 1}) {
        ASSERT_EQ(item({0, task})->childCount(), 2) << "the access point's two hazards under every task";
        for (int hazard : {0, 1}) {
            const PLTreeNodeData* record = form->FindNodeData(item({0, task, hazard}));
            EXPECT_EQ(record->kind, PLTreeNodeData::NODE_RISK);
            EXPECT_EQ(record->index, hazard);
            EXPECT_EQ(item({0, task, hazard})->childCount(), 1) << "the measure of the task's own hazard";
        }
    }
    EXPECT_EQ(form->FindNodeData(item({0, 0, 1, 0}))->kind, PLTreeNodeData::NODE_MC);

    const auto image = [](const QTreeWidgetItem* it) { return it->data(0, CustomUICtrls::CTreeCtrlX::ImageRole).toInt(); };
    const int hazardImage = 2 + document.GetAccesPointById(RobotCellId)->GetMaxZoneHazardPerfLevel();
    const struct
    {
        std::initializer_list<int> path;
        int image;
    } images[] = {
        {{0}, 0}, {{0, 0}, 8}, {{0, 0, 0}, hazardImage}, {{0, 0, 0, 0}, 9}, {DoorInterlock, 10}, {{0, 2, 0}, 13},
        {{0, 2, 0, 0}, 11}, {{0, 2, 2, 1}, 12}, {{0, 2, 0, 0, 0}, 14}, {{0, 2, 0, 0, 0, 0}, 15},
    };
    for (const auto& [path, expected] : images) {
        ASSERT_NE(item(path), nullptr);
        EXPECT_EQ(image(item(path)), expected) << item(path)->text(0).toStdString();
    }

    // The sixteen pictures are the module's; only an access point changes its picture when
    // selected.
    for (int index = 0; index < 16; ++index)
        EXPECT_FALSE(form->TreeImage(index).isNull()) << index;
    EXPECT_TRUE(form->TreeImage(16).isNull());
    const QIcon point = cell->icon(0);
    EXPECT_NE(point.pixmap(16, QIcon::Normal).toImage(), point.pixmap(16, QIcon::Selected).toImage());
    const QIcon sf = item(DoorInterlock)->icon(0);
    EXPECT_EQ(sf.pixmap(16, QIcon::Selected).toImage(), sf.pixmap(16, QIcon::Normal).toImage());
    EXPECT_NE(sf.pixmap(16).toImage(), point.pixmap(16).toImage());
}

TEST_F(PLTreeFormTest, LevelTextsChangeAtTheirBoundsAndFallBackToTheirOwnDefaults)
{
    const struct
    {
        double value;
        const char* dc;
        const char* mttfd;
    } cases[] = {
        {0, "None", "Invalid"},       {2.99, "None", "Invalid"},   {3, "None", "Low"},
        {9.99, "None", "Low"},        {10, "None", "Medium"},      {29.99, "None", "Medium"},
        {30, "None", "High"},         {59.99, "None", "High"},     {60, "Low", "High"},
        {89.99, "Low", "High"},       {90, "Medium", "High"},      {98.99, "Medium", "High"},
        {99, "High", "High"},         {std::nan(""), "High", "High"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(form->GetDCLevelText(c.value), QString::fromLatin1(c.dc)) << c.value;
        EXPECT_EQ(form->GetMTTFdLevelText(c.value), QString::fromLatin1(c.mttfd)) << c.value;
    }
    EXPECT_EQ(form->GetNotRelevantText(), QStringLiteral("Not relevant"));

    g_pfnUIGetCtrlText = germanLookup;
    CPSMRSTreeForm translated;
    translated.SetDocument(&document);
    translated.OnInitialUpdate();
    g_pfnUIGetCtrlText = nullptr;
    EXPECT_EQ(translated.GetDCLevelText(59), QStringLiteral("Kein"));
    EXPECT_EQ(translated.GetDCLevelText(60), QStringLiteral("Niedrig"));
    EXPECT_EQ(translated.GetDCLevelText(90), QStringLiteral("Mittel"));
    EXPECT_EQ(translated.GetDCLevelText(99), QStringLiteral("Hoch"));
    EXPECT_EQ(translated.GetMTTFdLevelText(2), QString::fromUtf8("Ungültig"));
    EXPECT_EQ(translated.GetMTTFdLevelText(3), QStringLiteral("Gering"));
    EXPECT_EQ(translated.GetMTTFdLevelText(10), QStringLiteral("Mittlere"));
    EXPECT_EQ(translated.GetMTTFdLevelText(30), QStringLiteral("Lang"));
    // A key the database lacks keeps its own default beside translated ones.
    EXPECT_EQ(translated.GetNotRelevantText(), QStringLiteral("Not relevant"));
    translated.BuildPLTree();
    EXPECT_EQ(childTexts(translated.GetTree()->topLevelItem(0)->child(2)->child(2)),
              (QStringList{QStringLiteral("Kanal 1"), QStringLiteral("Test Channel")}));
}

TEST_F(PLTreeFormTest, TheFilterBuildsOneAccessPointAndARemovedOneNone)
{
    form->OnUpdate(nullptr, 0, nullptr);
    QComboBox* filter = form->GetFilterList();
    ASSERT_EQ(filter->count(), 3);
    filter->setCurrentIndex(filter->findData(ConveyorId));
    form->BuildPLTree();
    ASSERT_EQ(form->GetTree()->topLevelItemCount(), 1);
    EXPECT_EQ(form->NodeObjects(item({0})).accessPoint->GetID(), ConveyorId);
    EXPECT_TRUE(mapMatchesTree(*form));

    RisksAssessmentSpace::CAccessPoints& points = document.GetAccessPointsArray();
    for (int position = 0; position < points.GetCount(); ++position)
        if (points.GetAt(position)->GetID() == ConveyorId)
            points.RemoveAt(position);
    form->BuildPLTree();
    EXPECT_EQ(form->GetTree()->topLevelItemCount(), 0);
    EXPECT_EQ(form->NodeCount(), 0);
}

// The records follow the tree through every removal and renumbering, and lead to the model
// objects the items show after the model lost one of them.
TEST_F(PLTreeFormTest, TheNodeMapFollowsTheTreeThroughRemovalsAndRenumbering)
{
    EXPECT_TRUE(mapMatchesTree(*form));
    form->BuildPLTree();
    EXPECT_TRUE(mapMatchesTree(*form));

    FuncData& door = *form->NodeObjects(item(DoorInterlock)).sf;
    door.GetSubsistemas()->pop_front();
    form->RemoveNode(item({0, 2, 0}));
    EXPECT_TRUE(mapMatchesTree(*form));
    form->SyncRecords(item(DoorInterlock));
    for (int child = 0; child < 2; ++child) {
        EXPECT_EQ(form->FindNodeData(item({0, 2, child}))->subsystemPosition, child);
        EXPECT_EQ(form->NodeObjects(item({0, 2, child})).subsystem->GetName(), item({0, 2, child})->text(0));
    }
    // Below a subsystem that moved up, blocks and elements resolve too.
    EXPECT_EQ(form->NodeObjects(item({0, 2, 1, 1, 0, 0})).element->GetName(), QStringLiteral("K3 coil"));

    form->RemoveChildren(item(DoorInterlock));
    EXPECT_EQ(item(DoorInterlock)->childCount(), 0);
    EXPECT_TRUE(mapMatchesTree(*form));
    form->RefreshSFSubsystems(item(DoorInterlock));
    EXPECT_EQ(childTexts(item(DoorInterlock)), (QStringList{QStringLiteral("Safety PLC"), QStringLiteral("Contactors")}));
    EXPECT_TRUE(mapMatchesTree(*form));
    form->RemoveNode(item({0}));
    EXPECT_TRUE(mapMatchesTree(*form));
    EXPECT_EQ(form->FindItem(*form->FindNodeData(item({0}))), item({0}));
}

TEST_F(PLTreeFormTest, RefreshingABranchFollowsTheSelectedObjectsSources)
{
    QTreeWidgetItem* s1 = item({0, 2, 0, 0, 0});
    form->GetTree()->setCurrentItem(s1);
    Bloque& block = *form->GetSelectedBlock();
    block.SetMTTFdFrom(BlockMTTFdDirect);
    form->RefreshBlockElements(s1);
    EXPECT_EQ(s1->childCount(), 1) << "DC still from the element";
    block.SetDCFrom(BlockDCDirect);
    form->RefreshBlockElements(s1);
    EXPECT_EQ(s1->childCount(), 0);
    EXPECT_TRUE(mapMatchesTree(*form));

    QTreeWidgetItem* switches = item({0, 2, 0});
    form->GetTree()->setCurrentItem(switches);
    Subsistema& subsystem = *form->GetSelectedSubsystem();
    subsystem.SetCategory(Category2);
    form->RefreshSubsystemChannels(switches);
    EXPECT_EQ(childTexts(switches), (QStringList{QStringLiteral("Channel 1"), QStringLiteral("Test Channel")}));
    EXPECT_TRUE(switches->isExpanded());

    // The whole tree shows the channel of a subsystem excluded from faults; its own refresh
    // leaves it out.
    QTreeWidgetItem* cable = item({1, 1, 1});
    EXPECT_EQ(childTexts(cable), QStringList{QStringLiteral("Channel 1")});
    form->GetTree()->setCurrentItem(cable);
    form->RefreshSubsystemChannels(cable);
    EXPECT_EQ(cable->childCount(), 0);
    EXPECT_TRUE(mapMatchesTree(*form));
}

// The split container divides the tree from the value panel, whose groups and fields it
// holds; the panel's labels draw on the form's button face, the fields on their own colour.
TEST_F(PLTreeFormTest, TheFormIsSplitBetweenTreeAndValuePanel)
{
    // Building the tree showed the last function's values; a selection change resets them so.
    form->ResetValuePanel();
    auto* splitter = form->findChild<QSplitter*>(QStringLiteral("Splittertree"));
    ASSERT_NE(splitter, nullptr);
    ASSERT_EQ(splitter->count(), 2);
    EXPECT_EQ(splitter->widget(0), form->GetTree());
    QWidget* panel = splitter->widget(1);
    EXPECT_EQ(panel->objectName(), QString::number(CPSMRSTreeForm::LowerPanelId));
    for (int field = CPSMRSTreeForm::SFPLr; field <= CPSMRSTreeForm::ELDC; ++field) {
        CustomUICtrls::CColorStaticST* control = form->GetValueField(CPSMRSTreeForm::ValueField(field));
        ASSERT_NE(control, nullptr) << field;
        EXPECT_EQ(control->parentWidget(), panel);
        EXPECT_EQ(control->text(), QStringLiteral("-"));
        EXPECT_EQ(control->GetBkColor(), 0xFFFFFFu);
    }
    for (auto header : {CPSMRSTreeForm::SFHeader, CPSMRSTreeForm::SBHeader, CPSMRSTreeForm::BLHeader, CPSMRSTreeForm::ELHeader}) {
        EXPECT_EQ(form->GetHeader(header)->parentWidget(), panel);
        EXPECT_FALSE(form->GetHeader(header)->icon().isNull()) << header;
    }
    int captions = 0;
    for (const QLabel* label : panel->findChildren<QLabel*>()) {
        if (qobject_cast<const CustomUICtrls::CColorStaticST*>(label))
            continue;
        ++captions;
        EXPECT_FALSE(label->autoFillBackground()) << label->text().toStdString();
    }
    EXPECT_EQ(captions, CPSMRSTreeForm::ValueFieldCount);
    EXPECT_EQ(form->backgroundRole(), QPalette::Button);

    form->show();
    const int treeHeight = form->GetTree()->height();
    const int panelHeight = panel->height();
    form->resize(form->width(), form->height() + 200);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(form->GetTree()->height(), treeHeight + 200);
    EXPECT_EQ(panel->height(), panelHeight);
    form->hide();
    EXPECT_FALSE(form->GetAddButton()->icon().isNull());
    EXPECT_FALSE(form->GetDeleteButton()->icon().isNull());
    EXPECT_TRUE(form->GetAddButton()->isHidden());
    EXPECT_FALSE(form->GetDeleteButton()->isEnabled());
}

} // namespace PLTreeBuildTest
