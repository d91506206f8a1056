#include "MCTreeFixture.h"
#include "NextModalDialog.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBox.h"
#include "riskdata/mapOfFactors.h"
#include "riskui/CTreeFilterDlg.h"
#include "riskui/measures/CMCTreePane.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace MCTreeTest;
using RiskAssessmentUI::CMCTreePane;
using RiskAssessmentUI::CTreeFilterDlg;

namespace {

class MCTreePaneTest : public MCTreeFixture
{
protected:
    void SetUp() override
    {
        MCTreeFixture::SetUp();
        pane = std::make_unique<CMCTreePane>();
        pane->SetDocument(document.get());
        pane->resize(700, 400);
    }
    void TearDown() override { pane.reset(); }

    QComboBox* modes() const { return pane->findChild<QComboBox*>(QStringLiteral("1050")); }
    QComboBox* accessPoints() const { return pane->findChild<QComboBox*>(QStringLiteral("1036")); }
    QPushButton* filterButton() const { return pane->findChild<CustomUICtrls::CMFCButtonEx*>(QStringLiteral("1050")); }
    QPushButton* findButton() const { return pane->findChild<CustomUICtrls::CMFCButtonEx*>(QStringLiteral("57636")); }
    MCTree& paneTree() const { return *pane->GetTree(); }

    // As the user picks an entry of a list.
    static void choose(QComboBox* combo, int index)
    {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    static QStringList entries(const QComboBox* combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i) + QLatin1Char('=') + combo->itemData(i).toString();
        return texts;
    }
    // The roots and their children, one level deep.
    QStringList outline() const
    {
        QStringList lines;
        for (const QString& line : dump(paneTree()))
            if (!line.startsWith(QLatin1String("    ")))
                lines << line;
        return lines;
    }

    std::unique_ptr<CMCTreePane> pane;
};

} // namespace

TEST_F(MCTreePaneTest, ControlsListsAndTheWholeProject)
{
    pane->show();
    EXPECT_EQ(paneTree().objectName(), QStringLiteral("1000"));
    EXPECT_EQ(paneTree().geometry(), QRect(0, 25, 700, 375));
    EXPECT_EQ(accessPoints()->geometry(), QRect(125, 1, 250, 20));
    EXPECT_EQ(entries(accessPoints()), QStringList({"<View All>=-1", "07 - Infeed=7", "08 - Outfeed=8"}));
    EXPECT_EQ(accessPoints()->currentIndex(), -1);
    EXPECT_EQ(entries(modes()), QStringList({"<View All>=", "<Hide All>=", "Normal=", "Setting=", "Step 1="}));
    EXPECT_EQ(modes()->currentIndex(), -1);
    EXPECT_EQ(paneTree().GetDisplayOptions(), std::vector<int>(6, 1));

    pane->PopulateTree();
    EXPECT_EQ(outline(), QStringList({"0 A07 - Infeed", "  1 Normal", "  1 Setting", "  1 Step 1", "  11 Free SF",
                                      "0 A08 - Outfeed", "  1 Normal", "  1 Setting", "  1 Step 1"}));
    EXPECT_FALSE(paneTree().topLevelItem(0)->isExpanded()) << "nothing is expanded";
    EXPECT_FALSE(pane->IsEmpty());
}

TEST_F(MCTreePaneTest, FiltersByAccessPointAndMode)
{
    const struct
    {
        int accessPoint; // entry of the access point list, -1 untouched
        int mode;        // entry of the mode list, -1 untouched
        QStringList expected;
    } cases[] = {
        {1, -1, {"0 A07 - Infeed", "  1 Normal", "  1 Setting", "  1 Step 1", "  11 Free SF"}},
        {-1, CMCTreePane::HideAllModes, {"0 A07 - Infeed", "  11 Free SF"}},
        {-1, 3, {"0 A07 - Infeed", "  1 Setting", "  11 Free SF"}},
        {2, -1, {"0 A08 - Outfeed", "  1 Setting"}},
        {0, CMCTreePane::ViewAllModes,
         {"0 A07 - Infeed", "  1 Normal", "  1 Setting", "  1 Step 1", "  11 Free SF", "0 A08 - Outfeed",
          "  1 Normal", "  1 Setting", "  1 Step 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.accessPoint << "/" << c.mode);
        if (c.accessPoint >= 0)
            choose(accessPoints(), c.accessPoint);
        if (c.mode >= 0)
            choose(modes(), c.mode);
        EXPECT_EQ(outline(), c.expected);
    }
}

TEST_F(MCTreePaneTest, ChoosingTheSameEntryAgainDoesNothing)
{
    for (QComboBox* combo : {accessPoints(), modes()}) {
        choose(combo, 1);
        const QTreeWidgetItem* root = paneTree().topLevelItem(0);
        ASSERT_NE(root, nullptr);
        choose(combo, 1);
        EXPECT_EQ(paneTree().topLevelItem(0), root) << "not rebuilt";
        choose(combo, 0);
        EXPECT_NE(paneTree().topLevelItem(0), root);
    }
}

TEST_F(MCTreePaneTest, ARefilledListForgetsTheEntryItAppliedLast)
{
    choose(accessPoints(), 1);
    ASSERT_EQ(paneTree().topLevelItemCount(), 1);
    pane->UpdateZoneList();
    pane->PopulateTree();
    ASSERT_EQ(paneTree().topLevelItemCount(), 2) << "the refill shows every access point again";
    choose(accessPoints(), 1);
    EXPECT_EQ(paneTree().topLevelItemCount(), 1);

    choose(modes(), CMCTreePane::HideAllModes);
    pane->UpdateModeList();
    pane->PopulateTree();
    ASSERT_EQ(paneTree().topLevelItem(0)->childCount(), 4);
    choose(modes(), CMCTreePane::HideAllModes);
    EXPECT_EQ(paneTree().topLevelItem(0)->childCount(), 1);
}

// A final stage never shown holds the initial values: its line names the band they score in
// its colour, while a band stored when the stage was shown is kept.
TEST_F(MCTreePaneTest, TheFinalLineOfAStageNeverShownNamesTheBandItsValuesScore)
{
    userDefHRN& scoring = document->GetHRNFactorsObj();
    ASSERT_EQ(scoring.AddFactorMap(1, mapOfFactors()), 1);
    int rare = 0, often = 0;
    scoring.AddMapFactor(1, QStringLiteral("rare"), rare);
    scoring.AddMapFactor(1, QStringLiteral("often"), often);
    ASSERT_EQ(scoring.SetHRNMaxFactor(1, 1.5), 1);
    ASSERT_EQ(scoring.SetHRNMinFactor(2, 1.5), 1);
    const struct
    {
        int storedFinal;
        int value;
        QString expected;
        QColor colour;
    } cases[] = {
        {0, often, QStringLiteral("Calculation of Final HRN: High"), QColor(255, 0, 0)},
        {0, rare, QStringLiteral("Calculation of Final HRN: Negligible"), QColor(0, 255, 0)},
        {2, rare, QStringLiteral("Calculation of Final HRN: High"), QColor(255, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.toStdString() + " from " + std::to_string(c.storedFinal));
        RiskData& hazard = *normal().GetAt(0);
        hazard.SetHRNf(0);
        hazard.SetFactorValue(userDefHRN::HRNInitial, 1, c.value, &scoring, 1);
        // As the hazard table stores the band it shows.
        if (c.storedFinal != 0)
            hazard.SetHRNf(c.storedFinal);
        choose(accessPoints(), 0);
        choose(accessPoints(), 1);
        const QList<QTreeWidgetItem*> found = paneTree().findItems(QStringLiteral("A07.1 - 20@Normal"),
                                                                   Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        const QTreeWidgetItem* final = found.front()->child(1);
        EXPECT_EQ(final->text(0), c.expected);
        ASSERT_NE(paneTree().FindItemColor(final), nullptr);
        EXPECT_EQ(paneTree().FindItemColor(final)->text, c.colour);
    }
}

TEST_F(MCTreePaneTest, AnEmptyProjectDisablesTheFilterTheModesAndFind)
{
    pane->PopulateTree();
    EXPECT_TRUE(filterButton()->isEnabled());
    EXPECT_TRUE(modes()->isEnabled());
    EXPECT_TRUE(findButton()->isEnabled());

    CMovrekDoc empty;
    pane->SetDocument(&empty);
    pane->PopulateTree();
    EXPECT_TRUE(pane->IsEmpty());
    EXPECT_EQ(paneTree().topLevelItemCount(), 0);
    EXPECT_FALSE(filterButton()->isEnabled());
    EXPECT_FALSE(modes()->isEnabled());
    EXPECT_FALSE(findButton()->isEnabled());
    pane->SetDocument(document.get());
}

TEST_F(MCTreePaneTest, FilterButtonRebuildsWithTheChosenInformation)
{
    pane->PopulateTree();
    const auto answer = [](bool accept) {
        return NextModalDialog<CTreeFilterDlg>([accept](CTreeFilterDlg& dialog) {
            auto* list = dialog.findChild<CustomUICtrls::CMultiLineCheckListBox*>(QStringLiteral("1535"));
            list->SetCheck(MCTree::HRNValuesOption, false);
            QTest::mouseClick(dialog.findChild<QPushButton*>(QString::number(accept ? 1 : 2)), Qt::LeftButton);
        });
    };
    const int lines = int(dump(paneTree()).size());
    {
        const auto cancel = answer(false);
        pane->OnBnClickedFilter();
    }
    EXPECT_EQ(paneTree().GetDisplayOptions(), std::vector<int>(6, 1));
    EXPECT_EQ(int(dump(paneTree()).size()), lines);

    {
        const auto ok = answer(true);
        pane->OnBnClickedFilter();
    }
    EXPECT_EQ(paneTree().GetDisplayOptions(), std::vector<int>({1, 1, 1, 1, 0, 1}));
    for (const QString& line : dump(paneTree())) {
        const int image = line.trimmed().section(QLatin1Char(' '), 0, 0).toInt();
        EXPECT_TRUE(image != MCTree::HRNImage && image != MCTree::HRNNegligibleImage) << line.toStdString();
    }
    EXPECT_LT(int(dump(paneTree()).size()), lines);
    EXPECT_EQ(host->prompts(), std::vector<QString>());
}

TEST_F(MCTreePaneTest, FindDialogSearchesAndRemembersItsText)
{
    pane->PopulateTree();
    pane->show();
    pane->OnBnClickedFind();
    auto* dialog = pane->GetFindDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    pane->OnBnClickedFind();
    EXPECT_EQ(pane->GetFindDialog(), dialog) << "one at a time";

    dialog->findChild<QLineEdit*>(QStringLiteral("findWhat"))->setText(QStringLiteral("outfeed"));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("findNext")), Qt::LeftButton);
    ASSERT_EQ(paneTree().selectedItems().size(), 1);
    EXPECT_EQ(paneTree().selectedItems().front()->text(0), QStringLiteral("A08 - Outfeed"));

    dialog->findChild<QLineEdit*>(QStringLiteral("findWhat"))->setText(QStringLiteral("nowhere"));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("findNext")), Qt::LeftButton);
    ASSERT_EQ(host->prompts(), std::vector<QString>({QStringLiteral("No more matches were found.")}));
    EXPECT_EQ(host->boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONINFORMATION));

    dialog->reject();
    EXPECT_EQ(pane->GetFindDialog(), nullptr);
    pane->OnBnClickedFind();
    ASSERT_NE(pane->GetFindDialog(), nullptr);
    EXPECT_EQ(pane->GetFindDialog()->GetFindString(), QStringLiteral("nowhere"));
    pane->GetFindDialog()->reject();
}

TEST_F(MCTreePaneTest, AnEditSharedWithOtherHazardsRebuildsAndSelectsTheMeasureAgain)
{
    RiskData& key = *normal().GetAt(0);
    key.SetKeyGroup(5);
    dialogs.text = QStringLiteral("Shared");
    pane->PopulateTree();
    QTreeWidgetItem* info = paneTree().findItems(QStringLiteral("Check weekly"), Qt::MatchExactly | Qt::MatchRecursive).value(0);
    ASSERT_NE(info, nullptr);
    const QTreeWidgetItem* root = paneTree().topLevelItem(0);
    paneTree().ProcessItemClick(info, true);
    EXPECT_NE(paneTree().topLevelItem(0), root) << "rebuilt";
    ASSERT_EQ(paneTree().selectedItems().size(), 1);
    const QTreeWidgetItem* selected = paneTree().selectedItems().front();
    EXPECT_EQ(selected->text(0), QStringLiteral("First"));
    EXPECT_EQ(MCTree::DataOf<MCData>(selected), key.GetMCData()->front().get());
    EXPECT_NE(paneTree().findItems(QStringLiteral("Shared"), Qt::MatchExactly | Qt::MatchRecursive).value(0), nullptr);
}

TEST_F(MCTreePaneTest, SelectNodeSelectsExpandsAndShows)
{
    pane->PopulateTree();
    QTreeWidgetItem* hazard = pane->FindRisk(&normal(), normal().GetAt(0));
    ASSERT_NE(hazard, nullptr);
    pane->SelectNode(hazard);
    EXPECT_TRUE(hazard->isSelected());
    EXPECT_TRUE(hazard->isExpanded());
    EXPECT_TRUE(hazard->parent()->isExpanded());
}
