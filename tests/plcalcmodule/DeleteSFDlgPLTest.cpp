#include "AppServicesFixture.h"
#include "PLTreeProject.h"
#include "SmallScreenFit.h"

#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "modules/plcalcmodule/CDeleteSFDlgPL.h"
#include "modules/plcalcmodule/CTreeCtrlSFCheck.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"

#include <QLabel>
#include <QStyleOptionViewItem>
#include <QTest>

#include <functional>

namespace DeleteSFDlgPLTest {

using RiskAssessmentUI::CTreeCtrlSF;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::ModeData;

int imageOf(const QTreeWidgetItem* item)
{
    return item->data(0, CTreeCtrlSF::ImageRole).toInt();
}

// The tree's items of the image, depth first.
std::vector<QTreeWidgetItem*> itemsOf(const CTreeCtrlSFCheck& tree, int image)
{
    std::vector<QTreeWidgetItem*> items;
    for (QTreeWidgetItem* item = tree.GetFirstItem(); item; item = tree.GetNextItem(item))
        if (imageOf(item) == image)
            items.push_back(item);
    return items;
}

// Where a click turns the item's tick: the box the style places in the item's cell.
QPoint tickBoxCentre(CTreeCtrlSFCheck& tree, QTreeWidgetItem* item)
{
    QStyleOptionViewItem option;
    option.initFrom(&tree);
    option.rect = tree.visualItemRect(item);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration |
                      QStyleOptionViewItem::HasDisplay;
    option.decorationSize = tree.iconSize();
    option.icon = item->icon(0);
    option.text = item->text(0);
    option.checkState = item->checkState(0);
    return tree.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &tree).center();
}

int translatedText(const QString* section, const QString* key, QString* text)
{
    if (*section == QStringLiteral("PL_UI") && *key == QStringLiteral("LABEL_SFDELMSG"))
        *text = QStringLiteral("Choose the measures to delete");
    else if (*section == QStringLiteral("MOVREK_UI") && *key == QStringLiteral("DLG_SFRELATION"))
        *text = QStringLiteral("Relations");
    else
        return 0;
    return 1;
}

// The PL tree project with the dialog over the robot cell's door interlock, whose measures
// stand under both hazards of both tasks; the dialog's modal run is scripted.
class DeleteSFDlgPL : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        PLTreeProject::Fill(document);
        cell = document.GetAccesPointById(PLTreeProject::RobotCellId);
        ASSERT_NE(cell, nullptr);
        ASSERT_EQ(cell->GetModesLst().size(), 2u);
    }
    void TearDown() override { g_pfnUIGetCtrlText = nullptr; }

    ModeData* task(int index) const { return cell->GetModesLst()[size_t(index)].get(); }
    MCData* measure(int taskIndex, int hazard) const
    {
        return (*task(taskIndex)->GetAt(hazard)->GetMCData()).front().get();
    }

    // The cell's relations of the door interlock, the access-point list left for the dialog.
    void relateDoorInterlock()
    {
        std::vector<ModeData*> tasks;
        std::vector<MCData*> measures;
        std::vector<int> hazards;
        ASSERT_EQ(cell->GetMCListForSFId(PLTreeProject::DoorInterlockSF, tasks, measures, hazards, 1), 4);
        dialog.SetRelations(cell, PLTreeProject::DoorInterlockSF, {}, tasks, measures, hazards);
    }
    // One measure named twice, as the relation of both hazards of the first task.
    void relateSharedMeasure()
    {
        shared = measure(0, 0);
        dialog.SetRelations(cell, PLTreeProject::DoorInterlockSF, {}, {task(0), task(0)}, {shared, shared}, {0, 1});
    }

    // Runs the dialog; the script acts on it in its modal run and the run ends as the dialog
    // was closed.
    int run(const std::function<void(CDeleteSFDlgPL&)>& script)
    {
        host->modal = [script](QDialog& shown) {
            auto* relations = dynamic_cast<CDeleteSFDlgPL*>(&shown);
            EXPECT_NE(relations, nullptr);
            if (!relations)
                return int(MsgBox::IDCANCEL);
            script(*relations);
            return shown.result() == QDialog::Accepted ? int(MsgBox::IDOK) : int(MsgBox::IDCANCEL);
        };
        return dialog.DoModal();
    }

    void pressSpaceOn(QTreeWidgetItem* item)
    {
        dialog.GetTree()->setCurrentItem(item);
        QTest::keyClick(dialog.GetTree(), Qt::Key_Space);
    }
    void clickTickBox(QTreeWidgetItem* item)
    {
        CTreeCtrlSFCheck& tree = *dialog.GetTree();
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tickBoxCentre(tree, item));
    }
    std::vector<Qt::CheckState> ticks(int image = CTreeCtrlSF::MeasureImage) const
    {
        std::vector<Qt::CheckState> states;
        for (const QTreeWidgetItem* item : itemsOf(*dialog.GetTree(), image))
            states.push_back(item->checkState(0));
        return states;
    }

    CMovrekDoc document;
    CRiskZone* cell = nullptr;
    MCData* shared = nullptr;
    CDeleteSFDlgPL dialog;
};

using States = std::vector<Qt::CheckState>;

TEST_F(DeleteSFDlgPL, ShowsTheFunctionItsTasksHazardsAndMeasuresWithTickBoxesOnTheMeasuresOnly)
{
    relateDoorInterlock();
    dialog.OnInitDialog();
    const CTreeCtrlSFCheck& tree = *dialog.GetTree();
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree.topLevelItem(0);
    EXPECT_EQ(imageOf(root), CTreeCtrlSF::SFImage);
    EXPECT_TRUE(root->text(0).startsWith(QStringLiteral("Door interlock")));
    ASSERT_EQ(root->childCount(), 2);
    for (int t = 0; t < 2; ++t) {
        QTreeWidgetItem* taskItem = root->child(t);
        EXPECT_EQ(taskItem->text(0), task(t)->GetDescription());
        ASSERT_EQ(taskItem->childCount(), 2) << t;
        for (int h = 0; h < 2; ++h) {
            QTreeWidgetItem* hazardItem = taskItem->child(h);
            EXPECT_EQ(imageOf(hazardItem), CTreeCtrlSF::HazardImage);
            ASSERT_EQ(hazardItem->childCount(), 1);
            EXPECT_EQ(hazardItem->child(0)->data(0, Qt::UserRole).toULongLong(), quintptr(measure(t, h)));
        }
    }
    // Tasks, hazards and the lines below a measure can be neither ticked nor chosen.
    for (QTreeWidgetItem* item = tree.GetFirstItem(); item; item = tree.GetNextItem(item)) {
        const bool measureItem = imageOf(item) == CTreeCtrlSF::MeasureImage;
        EXPECT_EQ(CTreeCtrlSF::HasCheckBox(item), measureItem) << item->text(0).toStdString();
        EXPECT_EQ(bool(item->flags() & Qt::ItemIsUserCheckable), measureItem) << item->text(0).toStdString();
    }
    EXPECT_EQ(ticks(), States(4, Qt::Unchecked));
}

TEST_F(DeleteSFDlgPL, FitsASmallScreenWithItsButtonsInView)
{
    relateDoorInterlock();
    dialog.OnInitDialog();
    dialog.show();
    EXPECT_EQ(smallScreenMisfit(dialog), "");
}

TEST_F(DeleteSFDlgPL, TakesItsTextsFromTheLanguageDatabaseOrItsDefaults)
{
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Safety Funcion Relations"));
    EXPECT_EQ(dialog.GetOkButton()->text(), QStringLiteral("Ok"));
    EXPECT_EQ(dialog.GetCancelButton()->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(dialog.GetMessage()->text().startsWith(QStringLiteral("The selected safety function is associated")));

    g_pfnUIGetCtrlText = translatedText;
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Relations"));
    EXPECT_EQ(dialog.GetMessage()->text(), QStringLiteral("Choose the measures to delete"));
    EXPECT_EQ(dialog.GetOkButton()->text(), QStringLiteral("Ok"));
}

TEST_F(DeleteSFDlgPL, AMeasureUnderTwoHazardsIsListedTwiceAndChosenOnce)
{
    relateSharedMeasure();
    const int result = run([this](CDeleteSFDlgPL& shown) {
        const std::vector<QTreeWidgetItem*> items = itemsOf(*shown.GetTree(), CTreeCtrlSF::MeasureImage);
        ASSERT_EQ(items.size(), 2u);
        EXPECT_NE(items[0]->parent(), items[1]->parent()) << "one item under each hazard";
        pressSpaceOn(items[1]);
        EXPECT_EQ(ticks(), States(2, Qt::Checked));
        shown.GetOkButton()->click();
    });
    EXPECT_EQ(result, MsgBox::IDOK);
    EXPECT_EQ(dialog.GetChosenMeasures(), std::set<MCData*>{shared});
}

// Space and a click on the tick box each turn every item of the measure; the other measures
// keep their ticks.
TEST_F(DeleteSFDlgPL, TicksOfOneMeasureFollowEachOtherByKeyAndByClick)
{
    relateSharedMeasure();
    dialog.OnInitDialog();
    // The other hazard of the task gets a measure of its own.
    MCData* own = measure(0, 1);
    dialog.GetTree()->AddMC(cell, task(0), 1, own, true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const std::vector<QTreeWidgetItem*> items = itemsOf(*dialog.GetTree(), CTreeCtrlSF::MeasureImage);
    ASSERT_EQ(items.size(), 3u);
    ASSERT_EQ(items[2]->data(0, Qt::UserRole).toULongLong(), quintptr(own));

    const struct
    {
        const char* action;
        std::function<void()> act;
        States expected;
    } steps[] = {
        {"click the first", [&] { clickTickBox(items[0]); }, {Qt::Checked, Qt::Checked, Qt::Unchecked}},
        {"click the first again", [&] { clickTickBox(items[0]); }, {Qt::Unchecked, Qt::Unchecked, Qt::Unchecked}},
        {"click the second", [&] { clickTickBox(items[1]); }, {Qt::Checked, Qt::Checked, Qt::Unchecked}},
        {"space on the own measure", [&] { pressSpaceOn(items[2]); }, {Qt::Checked, Qt::Checked, Qt::Checked}},
        {"space on the first", [&] { pressSpaceOn(items[0]); }, {Qt::Unchecked, Qt::Unchecked, Qt::Checked}},
        {"space on the second", [&] { pressSpaceOn(items[1]); }, {Qt::Checked, Qt::Checked, Qt::Checked}},
        {"click the own measure", [&] { clickTickBox(items[2]); }, {Qt::Checked, Qt::Checked, Qt::Unchecked}},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(ticks(), step.expected) << step.action;
    }
}

TEST_F(DeleteSFDlgPL, TasksAndHazardsTakeNoTickByKeyOrClick)
{
    relateDoorInterlock();
    dialog.OnInitDialog();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (int image : {int(CTreeCtrlSF::SFImage), int(CTreeCtrlSF::ModeImage), int(CTreeCtrlSF::HazardImage)})
        for (QTreeWidgetItem* item : itemsOf(*dialog.GetTree(), image)) {
            pressSpaceOn(item);
            clickTickBox(item);
            EXPECT_FALSE(CTreeCtrlSF::HasCheckBox(item)) << item->text(0).toStdString();
        }
    EXPECT_EQ(ticks(), States(4, Qt::Unchecked));
    std::vector<QTreeWidgetItem*> ticked;
    EXPECT_EQ(dialog.GetTree()->GetAllCheckedItems(ticked), 0);
}

TEST_F(DeleteSFDlgPL, ChoosesEachTickedMeasureOfTheRelations)
{
    relateDoorInterlock();
    const int result = run([this](CDeleteSFDlgPL& shown) {
        const std::vector<QTreeWidgetItem*> items = itemsOf(*shown.GetTree(), CTreeCtrlSF::MeasureImage);
        ASSERT_EQ(items.size(), 4u);
        pressSpaceOn(items[1]);
        pressSpaceOn(items[2]);
        EXPECT_EQ(ticks(), (States{Qt::Unchecked, Qt::Checked, Qt::Checked, Qt::Unchecked}));
        shown.OnOK();
    });
    EXPECT_EQ(result, MsgBox::IDOK);
    EXPECT_EQ(dialog.GetChosenMeasures(), (std::set<MCData*>{measure(0, 1), measure(1, 0)}));
}

TEST_F(DeleteSFDlgPL, OkWithoutATickAndCancelBothCancel)
{
    relateDoorInterlock();
    const struct
    {
        const char* how;
        std::function<void(CDeleteSFDlgPL&)> close;
    } closings[] = {
        {"OK without a tick", [](CDeleteSFDlgPL& shown) { shown.GetOkButton()->click(); }},
        {"a tick taken back, then OK",
         [this](CDeleteSFDlgPL& shown) {
             QTreeWidgetItem* item = itemsOf(*shown.GetTree(), CTreeCtrlSF::MeasureImage).front();
             pressSpaceOn(item);
             pressSpaceOn(item);
             shown.OnOK();
         }},
        {"Cancel after a tick",
         [this](CDeleteSFDlgPL& shown) {
             pressSpaceOn(itemsOf(*shown.GetTree(), CTreeCtrlSF::MeasureImage).front());
             shown.GetCancelButton()->click();
         }},
    };
    for (const auto& closing : closings) {
        EXPECT_EQ(run(closing.close), MsgBox::IDCANCEL) << closing.how;
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << closing.how;
        EXPECT_TRUE(dialog.GetChosenMeasures().empty()) << closing.how;
    }
}

// The tree starts empty on every run, so a chosen set of an earlier run is never offered again.
TEST_F(DeleteSFDlgPL, ARunAfterAChoiceStartsClear)
{
    relateSharedMeasure();
    EXPECT_EQ(run([this](CDeleteSFDlgPL& shown) {
                  pressSpaceOn(itemsOf(*shown.GetTree(), CTreeCtrlSF::MeasureImage).front());
                  shown.OnOK();
              }),
              MsgBox::IDOK);
    EXPECT_EQ(run([this](CDeleteSFDlgPL& shown) {
                  EXPECT_EQ(ticks(), States(2, Qt::Unchecked));
                  shown.OnOK();
              }),
              MsgBox::IDCANCEL);
    EXPECT_TRUE(dialog.GetChosenMeasures().empty());
}

TEST_F(DeleteSFDlgPL, MissingRelationsOrACodeBelowOneLeaveTheTreeEmptyAndOkCancels)
{
    std::vector<ModeData*> tasks;
    std::vector<MCData*> measures;
    std::vector<int> hazards;
    ASSERT_EQ(cell->GetMCListForSFId(PLTreeProject::DoorInterlockSF, tasks, measures, hazards, 1), 4);
    const long code = PLTreeProject::DoorInterlockSF;
    const struct
    {
        const char* what;
        CRiskZone* point;
        long code;
        std::vector<ModeData*> tasks;
    } cases[] = {
        {"code 0", cell, 0, tasks},
        {"negative code", cell, -3, tasks},
        {"no access point", nullptr, code, tasks},
        {"no tasks", cell, code, {}},
    };
    for (const auto& c : cases) {
        dialog.SetRelations(c.point, c.code, {}, c.tasks, measures, hazards);
        const int result = run([](CDeleteSFDlgPL& shown) {
            EXPECT_EQ(shown.GetTree()->topLevelItemCount(), 0);
            shown.OnOK();
        });
        EXPECT_EQ(result, MsgBox::IDCANCEL) << c.what;
        EXPECT_TRUE(dialog.GetChosenMeasures().empty()) << c.what;
    }
}

// Lists of other lengths are shown as far as all four describe a relation.
TEST_F(DeleteSFDlgPL, ShowsOnlyTheRelationsAllListsDescribe)
{
    dialog.SetRelations(cell, PLTreeProject::DoorInterlockSF, {cell}, {task(0), task(1)},
                        {measure(0, 0), measure(1, 1)}, {0, 1});
    dialog.OnInitDialog();
    const std::vector<QTreeWidgetItem*> items = itemsOf(*dialog.GetTree(), CTreeCtrlSF::MeasureImage);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front()->data(0, Qt::UserRole).toULongLong(), quintptr(measure(0, 0)));
    EXPECT_EQ(itemsOf(*dialog.GetTree(), CTreeCtrlSF::ModeImage).size(), 2u);
}

} // namespace DeleteSFDlgPLTest
