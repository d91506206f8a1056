#include "PLTreeFormFixture.h"

#include "RiskAssessmentBuilder.h"
#include "app/CViewMessage.h"
#include "controls/CColorStaticST.h"
#include "controls/CMFCButtonEx.h"
#include "plcalc/FuncData.h"
#include "riskdata/CRiskZone.h"

#include <QComboBox>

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

TEST_F(SelectionTest, TheValuePanelIsResetAndTheHeadersOfLowerGroupsEmptied)
{
    for (int field = CPSMRSTreeForm::SFPLr; field <= CPSMRSTreeForm::ELDC; ++field)
        form->SetValueField(CPSMRSTreeForm::ValueField(field), QStringLiteral("x"), CPSMRSTreeForm::ErrorColor);
    select(SubsystemPath);
    // The block and element values are not those of a subsystem.
    EXPECT_EQ(form->GetValueField(CPSMRSTreeForm::BLMTTFd)->text(), QStringLiteral("-"));
    EXPECT_EQ(form->GetValueField(CPSMRSTreeForm::ELDC)->text(), QStringLiteral("-"));
    EXPECT_EQ(form->GetHeader(CPSMRSTreeForm::BLHeader)->text(), QString());
    EXPECT_EQ(form->GetHeader(CPSMRSTreeForm::ELHeader)->text(), QString());
    EXPECT_EQ(form->GetHeader(CPSMRSTreeForm::SFHeader)->text(), QStringLiteral("Safety function"));
    EXPECT_EQ(form->GetHeader(CPSMRSTreeForm::SBHeader)->text(), QStringLiteral("Subsystem"));
    select(CellPath);
    for (auto header : {CPSMRSTreeForm::SFHeader, CPSMRSTreeForm::SBHeader})
        EXPECT_EQ(form->GetHeader(header)->text(), QString());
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
    form->GetFilterList()->setCurrentIndex(2);
    form->OnFilterChanged();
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

} // namespace PLTreeSelectionTest
