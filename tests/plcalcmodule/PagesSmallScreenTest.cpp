// Each page of the PL tree's node view, shown for a node of the test project that fills it,
// fits a 1366 x 768 screen with its buttons in view.
#include "PLTreePageFixture.h"
#include "SmallScreenFit.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace PagesSmallScreenTest {

using PagesSmallScreen = PLTreePageTest;

TEST_F(PagesSmallScreen, EachPageOfEachNodeFitsWithItsButtonsInView)
{
    // The robot cell, its door interlock, the interlock's subsystems of category 3, of PL
    // entered directly and of category 2 with a test channel, a channel, a block and elements
    // of MTTFd from B10d and entered directly.
    const std::vector<std::initializer_list<int>> nodes = {
        {0}, {0, 2}, {0, 2, 0}, {0, 2, 1}, {0, 2, 2}, {0, 2, 2, 1}, {0, 2, 0, 0, 0}, {0, 2, 0, 0, 0, 0}, {0, 2, 2, 0, 0, 0},
    };
    std::set<std::string> measured;
    for (const std::initializer_list<int>& path : nodes) {
        QTreeWidgetItem* node = tree.item(path);
        ASSERT_NE(node, nullptr);
        tree.form->GetTree()->setCurrentItem(node);
        CXPTabCtrl* tabs = tree.nodeView->GetTabCtrl();
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->SelectTab(tab);
            tree.nodeView->show();
            const std::string page = tabs->widget(tab)->metaObject()->className();
            measured.insert(page);
            EXPECT_EQ(smallScreenMisfit(*tree.nodeView), "") << page << " of " << qPrintable(node->text(0));
        }
    }
    EXPECT_EQ(measured, (std::set<std::string>{"CSelFuncDlg", "CPLInfo", "CPLTreeFuncPlrDlg", "CSBDocDlg", "CSBPlDlg",
                                               "CSBCategoryDlg", "CSBMMTFdDlg", "CSBDCAvgDlg", "CSBCCFDlg", "CChannelDlg",
                                               "CBlockDlg", "CBlockMTTFd", "CBlockDCDlg", "CElementDocDlg",
                                               "CElementMTTFdDlg", "CElementDCDlg"}));
}

} // namespace PagesSmallScreenTest
