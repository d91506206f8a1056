#include "LinkDialogScene.h"

#include "layoutui/CSFComboBox.h"

using namespace LinkDialogTesting;
using LayoutMatrixUI::CSFComboBox;

namespace {

// The entries as "text=item data".
QStringList entriesOf(const CSFComboBox& box)
{
    QStringList entries;
    for (int index = 0; index < box.count(); ++index)
        entries << QStringLiteral("%1=%2").arg(box.itemText(index)).arg(box.itemData(index).toLongLong());
    return entries;
}

bool newMuting(GraphicSafetyFunctionChoice& choice)
{
    choice.CreationOption = GraphicSafetyFunctionChoice::NewFunction;
    choice.Edited.SetName(QStringLiteral("Muting"));
    choice.Edited.SetAccessPointId(2);
    choice.Level = {4, 1, 2, 0, 3, 0};
    return true;
}

class SFComboBox : public LinkDialogScene
{
protected:
    SFComboBox()
    {
        PerformanceLevelCalculation::FuncDataPLGfx& guard = document.GetPLGfxData().GetSafetyFunctionMap()[5];
        guard.SetAccessPointId(2);
        guard.SetName(QStringLiteral("Guard lock"));
        box.SetDocument(&document);
    }

    CSFComboBox box;
};

TEST_F(SFComboBox, ListsTheGraphicModelsSafetyFunctionsAfterTheFixedEntries)
{
    const std::set<long> secondPoint{2};
    EXPECT_EQ(box.Populate(nullptr), 2);
    EXPECT_EQ(entriesOf(box),
              (QStringList{"<Not Assigned>=-1", "<Add New>=-2", "Stop=3", "Guard lock=5"}));
    EXPECT_EQ(box.Populate(&secondPoint), 1);
    EXPECT_EQ(entriesOf(box), (QStringList{"<Not Assigned>=-1", "<Add New>=-2", "Guard lock=5"}));

    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    EXPECT_EQ(box.Populate(nullptr), 0);
    EXPECT_EQ(entriesOf(box), (QStringList{"<Not Assigned>=-1", "<Add New>=-2"}));

    CMovrekDoc noPoints;
    box.SetDocument(&noPoints);
    EXPECT_EQ(box.Populate(nullptr), 0);
    EXPECT_EQ(entriesOf(box), QStringList{"<Not Assigned>=-1"}) << "nothing to create a function for";
}

TEST_F(SFComboBox, SelectsByIdOnlyWhatItHolds)
{
    CSFComboBox empty;
    EXPECT_EQ(empty.SelectById(-1), -1);
    EXPECT_EQ(empty.GetSelectedSFId(), -1);
    box.Populate(nullptr);
    EXPECT_EQ(box.SelectById(5), 3);
    EXPECT_EQ(box.GetSelectedSFId(), 5);
    EXPECT_EQ(box.SelectById(9), -1);
    EXPECT_EQ(box.GetSelectedSFId(), 5) << "the choice stays";
}

TEST_F(SFComboBox, AChoiceGoesIntoTheRequest)
{
    box.Populate(nullptr);
    linkData record{1, &output, nullptr, 2, 0, 5};
    int index = 2;
    EXPECT_EQ(box.AssignChoice(record, 3, index), 0);
    EXPECT_EQ(record.lSFId, 3);
    EXPECT_EQ(box.AssignChoice(record, CSFComboBox::NoAssignEntry, index), 0);
    EXPECT_EQ(record.lSFId, -1);
    EXPECT_EQ(dialogs.safetyFunctionEditorShown, 0);
}

TEST_F(SFComboBox, TheNewEntryCreatesASafetyFunctionForTheRequest)
{
    box.Populate(nullptr);
    linkData record{1, &output, nullptr, 2, 0, 3};
    int index = 1;
    // Cancelled: the request keeps its function and "not assigned" is shown.
    EXPECT_EQ(box.AssignChoice(record, CSFComboBox::AddNewEntry, index), 0);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(record.lSFId, 3);

    dialogs.safetyFunction = newMuting;
    const long created = box.AssignChoice(record, CSFComboBox::AddNewEntry, index);
    ASSERT_GE(created, 1);
    EXPECT_EQ(record.lSFId, created);
    EXPECT_EQ(box.itemText(index), QStringLiteral("Muting"));
    EXPECT_EQ(box.GetSelectedSFId(), created);
    const PerformanceLevelCalculation::FuncDataPLGfx* made = document.GetPLGfxData().GetSafetyFunctionById(created);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetPLrOption(), PerformanceLevelCalculation::PLrDirect) << "the level set in the editor";
    EXPECT_EQ(made->GetDirectPLr(), 'd');
    EXPECT_EQ(made->GetCategory(), 3);

    // One picked in the editor is assigned but was not made here.
    dialogs.safetyFunction = [](GraphicSafetyFunctionChoice& choice) {
        choice.CreationOption = GraphicSafetyFunctionChoice::ExistingFunction;
        choice.Chosen = 3;
        return true;
    };
    EXPECT_EQ(box.AssignChoice(record, CSFComboBox::AddNewEntry, index), 0);
    EXPECT_EQ(record.lSFId, 3);
}

TEST_F(SFComboBox, ARefusedSafetyFunctionIsMinusOne)
{
    dialogs.safetyFunction = newMuting;
    EXPECT_GE(box.CreateOrSelectSafetyFunction(), 1);
    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    EXPECT_EQ(box.CreateOrSelectSafetyFunction(), -1);
    dialogs.safetyFunction = nullptr;
    EXPECT_EQ(box.CreateOrSelectSafetyFunction(), 0);
}

} // namespace
