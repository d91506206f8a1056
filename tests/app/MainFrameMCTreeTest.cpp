#include "MainFrameMCTreeFixture.h"
#include "QtPrinters.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "riskdata/CAnalisysTask.h"

#include <QApplication>
#include <QComboBox>
#include <QDockWidget>

#include <gtest/gtest.h>

using RiskAssessmentUI::MCTree;
using namespace RisksAssessmentSpace;

// The document's refresh steps reach the measure tree pane of a real frame.
class MainFrameMCTreeTest : public MainFrameMCTreeFixture
{
protected:
    QStringList roots() const
    {
        QStringList texts;
        for (int i = 0; i < tree().topLevelItemCount(); ++i)
            texts << tree().topLevelItem(i)->text(0);
        return texts;
    }
};

TEST_F(MainFrameMCTreeTest, ThePaneIsTheFramesTreeDock)
{
    QDockWidget* dock = frame->GetPane(CMainFrame::MCTreePaneId);
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->widget(), frame->GetMCTreePane());
    EXPECT_FALSE(frame->IsMCTreeVisible());
    frame->show();
    frame->ShowImagePanes(true);
    EXPECT_TRUE(frame->IsMCTreeVisible());
}

TEST_F(MainFrameMCTreeTest, DocumentRefreshesReachThePane)
{
    EXPECT_TRUE(frame->IsMCTreeEmpty());
    CRiskZone& point = addPoint(7);
    EXPECT_EQ(roots(), QStringList({"A07 - Infeed"})) << "added as the document adds it";
    EXPECT_EQ(tree().topLevelItem(0)->childCount(), 0);
    EXPECT_FALSE(frame->IsMCTreeEmpty());

    // Sorting refreshes the mode list and the whole tree.
    ASSERT_EQ(document.SortHazardsByCode(&point), 1);
    EXPECT_EQ(tree().topLevelItem(0)->childCount(), 3);
    const QComboBox* modes = frame->GetMCTreePane()->findChild<QComboBox*>(QStringLiteral("1050"));
    ASSERT_NE(modes, nullptr);
    EXPECT_EQ(modes->count(), 5);

    // A new step of a copied task comes under its access point.
    CAnalisysTask task;
    task.SetName(QStringLiteral("Oiling"));
    ASSERT_EQ(document.AddTaskToAccessPoint(&point, task, ZoneTest::StepTask, 0, 0, 0), 1);
    ASSERT_EQ(tree().topLevelItem(0)->childCount(), 4);
    ModeData* copied = point.GetModesLst().back().get();
    EXPECT_EQ(MCTree::DataOf<ModeData>(tree().topLevelItem(0)->child(3)), copied);

    // Selecting a hazard, removing a mode.
    ModeData* normal = ZoneTest::modeNamed(point, QStringLiteral("Normal"));
    frame->SelectMCTreeHazard(normal, normal->GetAt(0));
    ASSERT_EQ(tree().selectedItems().size(), 1);
    EXPECT_EQ(MCTree::DataOf<RiskData>(tree().selectedItems().front()), normal->GetAt(0));

    // A new score of the hazard reaches its node.
    RiskData& scored = *normal->GetAt(0);
    int band = 0;
    ASSERT_NE(document.GetHRNFactorsObj().AddHRNRange(QStringLiteral("Tolerable"), band), nullptr);
    scored.SetHRNf(band);
    frame->UpdateMCTreeHazard(normal, &scored);
    QTreeWidgetItem* node = tree().FindRisk(normal, &scored);
    ASSERT_NE(node, nullptr);
    QStringList lines;
    for (int i = 0; i < node->childCount(); ++i)
        lines << node->child(i)->text(0);
    EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("Tolerable"))) << lines.join('\n').toStdString();
    host->boxAnswers.push_back(MsgBox::IDYES);
    ASSERT_EQ(document.DeleteAccessPointModes(&point, {copied}), 1);
    EXPECT_EQ(tree().FindMode(copied), nullptr);

    // Closing the project empties it.
    document.DeleteContents();
    EXPECT_TRUE(roots().isEmpty());
    EXPECT_TRUE(frame->IsMCTreeEmpty());
}

TEST_F(MainFrameMCTreeTest, ReadingAProjectRebuildsTheListsBeforeTheTree)
{
    addPoint(7);
    addPoint(8);
    frame->RebuildMCTree();
    auto* accessPoints = frame->GetMCTreePane()->findChild<QComboBox*>(QStringLiteral("1036"));
    accessPoints->setCurrentIndex(2);
    emit accessPoints->activated(2);
    ASSERT_EQ(roots(), QStringList({"A08 - Infeed"}));

    // Another project whose ids do not include the filtered one.
    document.DeleteContents();
    addPoint(3);
    document.DoPostLoadUpdate(false, nullptr, 0);
    EXPECT_EQ(roots(), QStringList({"A03 - Infeed"}));
    EXPECT_EQ(accessPoints->count(), 2);
    EXPECT_EQ(tree().topLevelItem(0)->childCount(), 3);
}

TEST_F(MainFrameMCTreeTest, MigratingToThePLDiagramRebuildsTheTree)
{
    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    CRiskZone& point = addPoint(7);
    PerformanceLevelCalculation::FuncData function;
    function.SetName(QStringLiteral("Guard monitoring"));
    point.AddSF(0, function);
    frame->RebuildMCTree();
    ASSERT_NE(tree().findItems(QStringLiteral("Guard monitoring"), Qt::MatchExactly | Qt::MatchRecursive).value(0),
              nullptr);
    frame->SetActiveDocument(&document);
    host->boxes.clear();
    frame->OnCommand(32945);
    ASSERT_EQ(host->boxes.size(), 1u);
    ASSERT_EQ(document.GetPLCalculationModule(), int(CMovrekDoc::PLDiagramModel));
    const QTreeWidgetItem* migrated =
        tree().findItems(QStringLiteral("Guard monitoring"), Qt::MatchExactly | Qt::MatchRecursive).value(0);
    ASSERT_NE(migrated, nullptr);
    const long id = migrated->data(0, MCTree::SFIdRole).toLongLong();
    EXPECT_EQ(MCTree::DataOf<PerformanceLevelCalculation::FuncDataPLGfx>(migrated),
              document.GetPLGfxData().GetSafetyFunctionById(id));

    // Deleting the graphic function drops its node.
    ASSERT_EQ(document.DeleteSafetyFunction(id, &point), 1);
    EXPECT_EQ(tree().findItems(QStringLiteral("Guard monitoring"), Qt::MatchExactly | Qt::MatchRecursive).value(0),
              nullptr);
}

// The tree's button on a screen of 1280 x 800 shows rows of the tree, not only the pane's title.
TEST_F(MainFrameMCTreeTest, ShowingThePaneGivesTheTreeRoomForItsRows)
{
    showProjectByHazards();
    frame->resize(1280, 800);
    frame->show();
    frame->OnSelectView(12);
    frame->OnCommand(32998);
    QApplication::processEvents();
    ASSERT_TRUE(frame->IsMCTreeVisible());
    const MCTree& shown = tree();
    ASSERT_GT(shown.topLevelItemCount(), 0);
    const int rowHeight = shown.visualItemRect(shown.topLevelItem(0)).height();
    ASSERT_GT(rowHeight, 0);
    EXPECT_GE(shown.viewport()->height(), 5 * rowHeight) << shown.viewport()->height();
    frame->GetAnalisysView()->SetDocument(nullptr);
}
