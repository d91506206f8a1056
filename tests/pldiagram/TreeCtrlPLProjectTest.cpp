#include "AppServicesFixture.h"
#include "PLDiagramProject.h"
#include "TreeCtrlPLFixture.h"
#include "modules/pldiagram/CPlDiagramForm.h"

#include <QToolTip>

#include <gtest/gtest.h>

using namespace PLDiagramProject;
using Tree = CTreeCtrlPL;

namespace {

// The tree as the form builds it over the shared PL diagram project.
class TreeCtrlPLProject : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        Fill(document);
        AddNegativeCodeHazard(document);
        form.SetDocument(&document);
        form.RebuildTree();
    }

    void TearDown() override { g_pFormObj = nullptr; }

    QTreeWidgetItem* node(const QString& text) const
    {
        return tree().findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    }
    CTreeCtrlPL& tree() const { return *form.GetTree(); }
    QColor textColour(const QTreeWidgetItem* item) const
    {
        const auto* entry = tree().FindItemColor(item);
        return entry && entry->text.isValid() ? entry->text : tree().GetDefaultTextColor();
    }

    CMovrekDoc document;
    CPlDiagramForm form;
};

QStringList childTexts(const QTreeWidgetItem* item)
{
    QStringList texts;
    for (int i = 0; item && i < item->childCount(); ++i)
        texts << item->child(i)->text(0);
    return texts;
}

TEST_F(TreeCtrlPLProject, ShowsTheProjectsFunctionsComponentsAndMeasures)
{
    QStringList roots;
    for (int i = 0; i < tree().topLevelItemCount(); ++i)
        roots << tree().topLevelItem(i)->text(0);
    EXPECT_EQ(roots, QStringList({"A03 - Cell", "A07 - Press", "<Not Assigned>"}));

    const QTreeWidgetItem* guardDoor = node("01 - Guard door");
    ASSERT_NE(guardDoor, nullptr);
    EXPECT_EQ(childTexts(guardDoor), QStringList({"Input components", "Logic components", "Output components",
                                                  QLatin1String(PressTask)}));
    EXPECT_EQ(childTexts(guardDoor->child(1)), QStringList({"07 - Safe I/O module", "02 - Safety PLC"}));
    EXPECT_EQ(childTexts(node("01 - Guard switches")), QStringList({"Channel 1", "Channel 2"}));
    EXPECT_EQ(childTexts(node("03 - Contactors")), QStringList({"Channel 1", "Test Channel"}));
    EXPECT_EQ(childTexts(node("03 - Contactors")->child(1)), QStringList({"05 (9002) - Contactor K2"}));
    EXPECT_EQ(node("02 - Safety PLC")->childCount(), 0);

    // One task node; a hazard node per measure, none for the negative code.
    QString described;
    host->GetRiskDescByCode(DescribedHazardCode, described);
    ASSERT_FALSE(described.isEmpty());
    const QTreeWidgetItem* task = guardDoor->child(3);
    EXPECT_EQ(childTexts(task), QStringList({"A07 - Press", "01 - " + described, "01 - " + described,
                                             "02 - <Unknown hazard>"}));
    EXPECT_TRUE(childTexts(task->child(2)).value(0).startsWith(QStringLiteral("<Unknow Measure>")));
    const QTreeWidgetItem* further = task->child(3)->child(0)->child(1);
    ASSERT_NE(further, nullptr);
    EXPECT_EQ(further->text(0), QStringLiteral("<Unknow Measure>"));
    EXPECT_EQ(textColour(further), QColor::fromRgb(Tree::OptionLineColor));
}

TEST_F(TreeCtrlPLProject, ColoursFollowTheComputedResults)
{
    const QColor red = QColor::fromRgb(Tree::ErrorColor);
    const QColor orange = QColor::fromRgb(Tree::WarningColor);
    EXPECT_EQ(textColour(node("01 - Guard door")), red);
    EXPECT_EQ(textColour(node("02 - Emergency stop")), orange);
    EXPECT_EQ(textColour(node("03 - Solution")), tree().GetDefaultTextColor());
    EXPECT_EQ(textColour(node("<Not Assigned>")), red);
    EXPECT_EQ(textColour(node("05 - Auxiliary relay")), orange);
    EXPECT_EQ(textColour(node("07 (31001) - Auxiliary relay")), orange);
    EXPECT_EQ(textColour(node("06 (3001) - Emergency stop")), red);

    const QList<QTreeWidgetItem*> plc = tree().findItems("02 - Safety PLC", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(plc.size(), 2);
    for (const QTreeWidgetItem* item : plc)
        EXPECT_EQ(item->background(0).color(), QToolTip::palette().color(QPalette::ToolTipBase));
    EXPECT_EQ(node("01 - Guard switches")->background(0).style(), Qt::NoBrush);
}

TEST_F(TreeCtrlPLProject, RenamingTheSharedSubsystemRenamesBothNodes)
{
    const QString name = QStringLiteral("Controller");
    ASSERT_TRUE(tree().EndLabelEdit(node("02 - Safety PLC"), &name));
    EXPECT_EQ(tree().findItems("02 - Controller", Qt::MatchExactly | Qt::MatchRecursive).size(), 2);
    EXPECT_EQ(document.GetPLGfxData().GetSBById(PlcSB)->GetName(), name);
}

TEST_F(TreeCtrlPLProject, SelectsNodesByTheirObjects)
{
    g_pFormObj = &form;
    EXPECT_TRUE(tree().SelectElement(ElementK2, nullptr));
    EXPECT_EQ(tree().currentItem()->text(0), QStringLiteral("05 (9002) - Contactor K2"));
    // From a start item: the shared subsystem under the second function.
    QTreeWidgetItem* emergencyStop = node("02 - Emergency stop");
    ASSERT_TRUE(tree().SelectSubsystem(PlcSB, emergencyStop));
    EXPECT_EQ(tree().RefOf(tree().currentItem()), (Tree::NodeRef{Tree::ImageSubsystem, PlcSB, EmergencyStopSF}));
    EXPECT_TRUE(tree().SelectSafetyFunction(UnassignedSF));
    EXPECT_EQ(tree().currentItem()->text(0), QStringLiteral("03 - Solution"));
    EXPECT_FALSE(tree().SelectSafetyFunction(99));
    EXPECT_FALSE(tree().SelectElement(99, nullptr));
    EXPECT_EQ(tree().currentItem()->text(0), QStringLiteral("03 - Solution"));
}

TEST_F(TreeCtrlPLProject, AFilterKeepsOtherAccessPointsOut)
{
    tree().ClearTree();
    const std::set<long> press = {PressId};
    for (int i = 0; i < document.GetAccessPointsArray().GetCount(); ++i)
        tree().InsertAccessPoint(document.GetAccessPointsArray().GetAt(i), &press);
    ASSERT_EQ(tree().topLevelItemCount(), 1);
    EXPECT_EQ(tree().RefreshAccessPoint(CellId), nullptr);
    EXPECT_EQ(tree().topLevelItemCount(), 1);
    EXPECT_NE(tree().RefreshAccessPoint(PressId), nullptr);
    EXPECT_EQ(tree().topLevelItemCount(), 1);
}

} // namespace
