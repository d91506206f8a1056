#include "PLTreeFormFixture.h"

#include "RiskAssessmentBuilder.h"
#include "app/CViewMessage.h"
#include "controls/CColorStaticST.h"
#include "controls/CMFCButtonEx.h"
#include "modules/plcalcmodule/CXPTabCtrl.h"
#include "plcalc/FuncData.h"
#include "riskdata/CRiskZone.h"

#include <QComboBox>

#include <array>
#include <functional>

namespace PLTreeSelectionTest {

using namespace PLTreeProject;

// Paths of the fixture's items: the robot cell's first task and its first hazard, the door
// interlock with its first subsystem, channel, block and element.
const std::initializer_list<int> CellPath = {0};
const std::initializer_list<int> TaskPath = {0, 0};
const std::initializer_list<int> HazardPath = {0, 0, 0};
const std::initializer_list<int> SFPath = {0, 2};
const std::initializer_list<int> SubsystemPath = {0, 2, 0};
const std::initializer_list<int> ChannelPath = {0, 2, 0, 0};
const std::initializer_list<int> BlockPath = {0, 2, 0, 0, 0};
const std::initializer_list<int> ElementPath = {0, 2, 0, 0, 0, 0};

struct Buttons
{
    bool addShown;
    bool addEnabled;
    bool deleteShown;
    bool deleteEnabled;
    bool operator==(const Buttons&) const = default;
};

void PrintTo(const Buttons& b, std::ostream* out)
{
    *out << "add " << (b.addShown ? "shown" : "hidden") << (b.addEnabled ? "/enabled" : "/disabled") << ", delete "
         << (b.deleteShown ? "shown" : "hidden") << (b.deleteEnabled ? "/enabled" : "/disabled");
}

struct SelectionTest : PLTreeFormTest
{
    SelectionTest() { document.SetFrame(&frame); }
    ~SelectionTest() override { document.SetFrame(nullptr); }

    void select(std::initializer_list<int> path)
    {
        QTreeWidgetItem* target = item(path);
        ASSERT_NE(target, nullptr);
        form->GetTree()->setCurrentItem(target);
    }
    Buttons buttons() const
    {
        // Visibility as the form decides it, whether or not the form is on screen.
        return {!form->GetAddButton()->isHidden(), form->GetAddButton()->isEnabled(),
                !form->GetDeleteButton()->isHidden(), form->GetDeleteButton()->isEnabled()};
    }
    QStringList filterTexts() const
    {
        QStringList texts;
        for (int entry = 0; entry < form->GetFilterList()->count(); ++entry)
            texts << form->GetFilterList()->itemText(entry);
        return texts;
    }

    DocumentTestHost::RecordingFrame frame;
};

// What the buttons show for each kind of item, with and without the right to edit, from the
// hidden state the set-up leaves them in, then after a safety function showed them.
TEST_F(SelectionTest, ButtonsFollowTheKindOfTheSelectedItemAndTheRight)
{
    const struct
    {
        std::initializer_list<int> path;
        Buttons editable;
        Buttons readOnly;
    } cases[] = {
        {CellPath, {true, true, false, false}, {true, false, false, false}},
        {TaskPath, {false, false, false, false}, {false, false, false, false}},
        {HazardPath, {false, false, false, false}, {false, false, false, false}},
        {SFPath, {true, true, true, true}, {true, false, true, false}},
        {SubsystemPath, {true, false, true, true}, {true, false, true, false}},
        {ChannelPath, {true, true, true, false}, {true, false, true, false}},
        {BlockPath, {true, true, true, true}, {true, false, true, false}},
        {ElementPath, {true, false, true, true}, {true, false, true, false}},
    };
    for (bool editable : {true, false}) {
        app.canEdit = editable;
        // The safety function first, so that the kinds that leave visibility alone show it.
        select(SFPath);
        for (const auto& c : cases) {
            select(c.path);
            EXPECT_EQ(buttons(), editable ? c.editable : c.readOnly)
                << item(c.path)->text(0).toStdString() << (editable ? " editable" : " read-only");
        }
    }
}

TEST_F(SelectionTest, AFixedProjectEnablesNoButton)
{
    document.GetCertificate().fingerprint[0] = 1;
    for (auto path : {CellPath, SFPath, BlockPath, ElementPath}) {
        select(path);
        EXPECT_FALSE(form->GetAddButton()->isEnabled()) << item(path)->text(0).toStdString();
        EXPECT_FALSE(form->GetDeleteButton()->isEnabled()) << item(path)->text(0).toStdString();
    }
}

TEST_F(SelectionTest, TaskOrHazardHideBothButtonsAndABlockThenEnablesThemHidden)
{
    select(SFPath);
    select(TaskPath);
    EXPECT_EQ(buttons(), (Buttons{false, false, false, false}));
    select(BlockPath);
    EXPECT_EQ(buttons(), (Buttons{false, true, false, true}));
    select(HazardPath);
    EXPECT_EQ(buttons(), (Buttons{false, false, false, false}));
}

TEST_F(SelectionTest, TheRootsAccessPointGoesToThePictureAndTheDetailPanesFollowTheKind)
{
    frame.steps.clear();
    select({1, 1});
    select(ElementPath);
    select(CellPath);
    select(TaskPath);
    EXPECT_EQ(frame.steps, (QStringList{QStringLiteral("ShowAccessPointPreview %1").arg(ConveyorId),
                                        QStringLiteral("ShowAccessPointPreview %1").arg(RobotCellId),
                                        QStringLiteral("ShowAccessPointPreview %1").arg(RobotCellId),
                                        QStringLiteral("ClearHazardDetailPanes"),
                                        QStringLiteral("ShowAccessPointPreview %1").arg(RobotCellId),
                                        QStringLiteral("ClearHazardDetailPanes")}));
}

// Each selection resets the panel and names only its own branch: no group keeps the name of a
// node of another branch shown before.
TEST_F(SelectionTest, TheValuePanelIsResetAndNamesTheSelectedBranchOnly)
{
    for (int field = CPSMRSTreeForm::SFPLr; field <= CPSMRSTreeForm::ELDC; ++field)
        form->SetValueField(CPSMRSTreeForm::ValueField(field), QStringLiteral("x"), CPSMRSTreeForm::ErrorColor);
    const auto headers = [this] {
        QStringList texts;
        for (auto header : {CPSMRSTreeForm::SFHeader, CPSMRSTreeForm::SBHeader, CPSMRSTreeForm::BLHeader,
                            CPSMRSTreeForm::ELHeader})
            texts << form->GetHeader(header)->text();
        return texts;
    };
    const QString door = QStringLiteral("Door interlock");
    const QString switches = QStringLiteral("Door switches");
    const struct
    {
        std::initializer_list<int> path;
        QStringList headers;
    } cases[] = {
        {SubsystemPath, {QString(), QString(), QString(), QString()}},
        {ElementPath, {door, switches, QStringLiteral("S1"), QStringLiteral("S1 contact")}},
        {ChannelPath, {door, switches, QString(), QString()}},
        {{1, 1, 0}, {QString(), QString(), QString(), QString()}},
        {CellPath, {QString(), QString(), QString(), QString()}},
    };
    for (const auto& step : cases) {
        select(step.path);
        EXPECT_EQ(headers(), step.headers) << item(step.path)->text(0).toStdString();
    }
    select(SubsystemPath);
    for (auto field : {CPSMRSTreeForm::SFPL, CPSMRSTreeForm::SBPL, CPSMRSTreeForm::BLMTTFd, CPSMRSTreeForm::ELDC})
        EXPECT_EQ(form->GetValueField(field)->text(), QStringLiteral("-")) << field;
}

TEST_F(SelectionTest, AnUpdateOfHintZeroRefillsTheFilterButKeepsTheTree)
{
    QTreeWidgetItem* sf = item(SFPath);
    document.GetAccesPointById(RobotCellId)->GetSFByCode(DoorInterlockSF)->SetName(QStringLiteral("Renamed"));
    form->OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(item(SFPath), sf);
    EXPECT_TRUE(item(SFPath)->text(0).startsWith(QStringLiteral("Door interlock")));
    EXPECT_EQ(filterTexts(), (QStringList{QStringLiteral("<View All>"), QStringLiteral("01 - Robot cell"),
                                          QStringLiteral("02 - Conveyor")}));
    EXPECT_EQ(form->GetFilterList()->currentIndex(), 0);

    for (qintptr hint : {1, 2}) {
        document.GetAccesPointById(RobotCellId)->GetSFByCode(DoorInterlockSF)->SetName(QStringLiteral("Hint %1").arg(hint));
        form->OnUpdate(nullptr, hint, nullptr);
        EXPECT_TRUE(item(SFPath)->text(0).startsWith(QStringLiteral("Hint %1").arg(hint))) << hint;
    }
}

TEST_F(SelectionTest, TheFrameUpdateMessageRunsTheUpdate)
{
    document.GetAccesPointById(RobotCellId)->GetSFByCode(DoorInterlockSF)->SetName(QStringLiteral("Renamed"));
    CViewMessage::Send(form.get(), CViewMessage::UpdateView, nullptr, 1);
    EXPECT_TRUE(item(SFPath)->text(0).startsWith(QStringLiteral("Renamed")));
    EXPECT_EQ(form->GetFilterList()->count(), 3);
}

TEST_F(SelectionTest, AProjectWithoutAccessPointsRebuildsOnEveryUpdate)
{
    document.DeleteContents();
    form->OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(form->GetTree()->topLevelItemCount(), 0);
    EXPECT_EQ(form->NodeCount(), 0);
    EXPECT_EQ(filterTexts(), QStringList{QStringLiteral("<View All>")});
}

TEST_F(SelectionTest, UpdatesBeforeTheSetUpAreIgnored)
{
    CPSMRSTreeForm fresh;
    fresh.SetDocument(&document);
    fresh.OnUpdate(nullptr, 1, nullptr);
    EXPECT_EQ(fresh.GetTree()->topLevelItemCount(), 0);
    EXPECT_EQ(fresh.GetFilterList()->count(), 0);
}

TEST_F(SelectionTest, TwoAccessPointsOfOneIdGiveOneFilterEntry)
{
    RiskAssessmentBuilder::AddAccessPoint(document, ConveyorId, QStringLiteral("Conveyor twin"),
                                          QStringLiteral("{7d3f4e5a-6b82-4c9d-aebf-2a3b4c5d6e7f}"), 2);
    form->OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(form->GetFilterList()->count(), 3);
    EXPECT_EQ(form->GetFilterList()->itemData(2).toInt(), ConveyorId);
}

TEST_F(SelectionTest, ChoosingAnEntryBuildsItsAccessPointAloneAndUpdatesShowAllAgain)
{
    form->OnUpdate(nullptr, 0, nullptr);
    // The user's choice of an entry.
    form->GetFilterList()->setCurrentIndex(2);
    emit form->GetFilterList()->activated(2);
    ASSERT_EQ(form->GetTree()->topLevelItemCount(), 1);
    EXPECT_TRUE(item({0})->text(0).endsWith(QStringLiteral("Conveyor")));

    form->OnUpdate(nullptr, 0, nullptr);
    EXPECT_EQ(form->GetFilterList()->currentIndex(), 0);
    EXPECT_EQ(form->GetTree()->topLevelItemCount(), 1) << "refilling the list rebuilds nothing";
    form->OnUpdate(nullptr, 1, nullptr);
    EXPECT_EQ(form->GetTree()->topLevelItemCount(), 2);
}

TEST_F(SelectionTest, TheContentsDeletedMessageEmptiesTreeAndMapAndSelectionThenDoesNothing)
{
    select(SFPath);
    frame.steps.clear();
    CViewMessage::Send(form.get(), CViewMessage::ContentsDeleted, nullptr, 0);
    EXPECT_EQ(form->GetTree()->topLevelItemCount(), 0);
    EXPECT_EQ(form->NodeCount(), 0);
    form->OnSelChangedTree();
    EXPECT_TRUE(frame.steps.isEmpty());
}

// Every slot of the node view makes a plain page for the scope, whatever the module
// registered; the registrations are put back afterwards.
class PlainPages
{
public:
    PlainPages()
    {
        for (int slot = 0; slot < CPerformanceLevel::PageSlotCount; ++slot) {
            const auto which = CPerformanceLevel::PageSlot(slot);
            m_factories[size_t(slot)] = CPerformanceLevel::GetPageFactory(which);
            m_deciders[size_t(slot)] = CPerformanceLevel::GetTabsDecider(which);
            CPerformanceLevel::SetPageFactory(which, [](QWidget* parent) { return new QWidget(parent); });
            CPerformanceLevel::SetTabsDecider(which, nullptr);
        }
    }
    ~PlainPages()
    {
        for (int slot = 0; slot < CPerformanceLevel::PageSlotCount; ++slot) {
            const auto which = CPerformanceLevel::PageSlot(slot);
            CPerformanceLevel::SetPageFactory(which, m_factories[size_t(slot)]);
            CPerformanceLevel::SetTabsDecider(which, m_deciders[size_t(slot)]);
        }
    }
    PlainPages(const PlainPages&) = delete;
    PlainPages& operator=(const PlainPages&) = delete;

private:
    std::array<CPerformanceLevel::PageFactory, CPerformanceLevel::PageSlotCount> m_factories;
    std::array<CPerformanceLevel::TabsDecider, CPerformanceLevel::PageSlotCount> m_deciders;
};

// The node view shows the pages of the selected kind; a measure leaves the pages shown.
TEST_F(SelectionTest, TheNodeViewShowsThePagesOfTheSelectedKind)
{
    const PlainPages pages;
    const struct
    {
        std::initializer_list<int> path;
        int tabs;
    } cases[] = {
        {CellPath, 1}, {SFPath, 2}, {{0, 0, 0, 0}, 2}, {SubsystemPath, 6}, {ChannelPath, 1}, {{0, 0, 0, 0}, 1},
        {BlockPath, 3}, {ElementPath, 3}, {TaskPath, 0}, {SFPath, 2}, {HazardPath, 0},
    };
    for (const auto& c : cases) {
        select(c.path);
        EXPECT_EQ(nodeView->GetTabCtrl()->count(), c.tabs) << item(c.path)->text(0).toStdString();
        EXPECT_TRUE(nodeView->updatesEnabled());
    }
}

// A tree built again, or emptied with the project, takes away what its selected element
// showed: its pages would take edits that reach no element, the panel name one of a project
// closed.
TEST_F(SelectionTest, ATreeBuiltAgainOrEmptiedShowsNoPageNorFigureOfTheItemSelectedBefore)
{
    const PlainPages pages;
    const struct
    {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"an update of hint 1", [&] { form->OnUpdate(nullptr, 1, nullptr); }},
        {"the contents deleted", [&] { CViewMessage::Send(form.get(), CViewMessage::ContentsDeleted, nullptr, 0); }},
        {"the filter chosen", [&] {
             form->GetFilterList()->setCurrentIndex(2);
             emit form->GetFilterList()->activated(2);
         }},
    };
    const QString elementName = item(ElementPath)->text(0);
    for (const auto& c : cases) {
        form->OnUpdate(nullptr, 1, nullptr);
        select(ElementPath);
        ASSERT_EQ(nodeView->GetTabCtrl()->count(), 3) << c.what;
        ASSERT_EQ(form->GetHeader(CPSMRSTreeForm::ELHeader)->text(), elementName) << c.what;
        c.act();
        EXPECT_EQ(nodeView->GetTabCtrl()->count(), 0) << c.what;
        EXPECT_EQ(form->GetHeader(CPSMRSTreeForm::ELHeader)->text(), QStringLiteral("Element")) << c.what;
        EXPECT_EQ(form->GetValueField(CPSMRSTreeForm::ELMTTFd)->text(), QStringLiteral("-")) << c.what;
    }
}

TEST_F(SelectionTest, WithoutTheNodeViewTheSelectionOnlyResetsTheValuePanel)
{
    select(TaskPath);
    g_pNodePane = nullptr;
    form->SetValueField(CPSMRSTreeForm::SFPL, QStringLiteral("e"), CPSMRSTreeForm::ShownColor);
    select(SFPath);
    EXPECT_EQ(form->GetValueField(CPSMRSTreeForm::SFPL)->text(), QStringLiteral("-"));
    EXPECT_EQ(buttons(), (Buttons{false, false, false, false}));
}

} // namespace PLTreeSelectionTest
