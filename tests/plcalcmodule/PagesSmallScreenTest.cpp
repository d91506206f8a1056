// Each page of the PL tree's node view, shown for a node of the test project that fills it in
// the tab's panes as the module lays them out, fits a 1366 x 768 screen with its buttons in
// view. The tab has the room the main window's menu, bars and status line leave it: no page
// may make the pages and the log under them need more height than the tree beside them.
#include "PLTreePageFixture.h"
#include "SmallScreenFit.h"

#include "app/ExModuleExports.h"
#include "app/TVisualFramework.h"
#include "modules/plcalcmodule/PLTreeFrame.h"

#include <QSplitter>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace PagesSmallScreenTest {

using PagesSmallScreen = PLTreePageTest;

TEST_F(PagesSmallScreen, EachPageOfEachNodeFitsWithItsButtonsInView)
{
    QWidget window;
    const ModuleCreateContext context{0xE904, &tree.document};
    const std::unique_ptr<TVisualFramework> panes(PLTreeFrame::Build(&window, &context));
    ASSERT_NE(panes, nullptr);
    (new QVBoxLayout(&window))->addWidget(panes.get());
    CPSMRSTreeForm* form = PLTree::GetTreeForm();
    CXPTabCtrl* tabs = PLTree::GetNodePLView()->GetTabCtrl();
    window.show();
    const auto* root = panes->findChild<QSplitter*>(QStringLiteral("Splitter1"));
    ASSERT_TRUE(root && root->count() == 2 && root->widget(0) == form);
    const QWidget* pagesAndLog = root->widget(1);

    // The robot cell, its door interlock, the interlock's subsystems of category 3, of PL
    // entered directly and of category 2 with a test channel, a channel, a block and elements
    // of MTTFd from B10d and entered directly.
    const std::vector<std::vector<int>> nodes = {
        {0}, {0, 2}, {0, 2, 0}, {0, 2, 1}, {0, 2, 2}, {0, 2, 2, 1}, {0, 2, 0, 0, 0}, {0, 2, 0, 0, 0, 0}, {0, 2, 2, 0, 0, 0},
    };
    std::set<std::string> measured;
    for (const std::vector<int>& path : nodes) {
        QTreeWidgetItem* node = form->GetTree()->topLevelItem(path.front());
        for (size_t depth = 1; node && depth < path.size(); ++depth)
            node = node->child(path[depth]);
        ASSERT_NE(node, nullptr);
        form->GetTree()->setCurrentItem(node);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->SelectTab(tab);
            const std::string page = tabs->widget(tab)->metaObject()->className();
            measured.insert(page);
            SCOPED_TRACE(page + " of " + node->text(0).toStdString());
            EXPECT_EQ(smallScreenMisfit(window), "");
            EXPECT_LE(pagesAndLog->minimumSizeHint().height(), form->minimumSizeHint().height());
        }
    }
    EXPECT_EQ(measured, (std::set<std::string>{"CSelFuncDlg", "CPLInfo", "CPLTreeFuncPlrDlg", "CSBDocDlg", "CSBPlDlg",
                                               "CSBCategoryDlg", "CSBMMTFdDlg", "CSBDCAvgDlg", "CSBCCFDlg", "CChannelDlg",
                                               "CBlockDlg", "CBlockMTTFd", "CBlockDCDlg", "CElementDocDlg",
                                               "CElementMTTFdDlg", "CElementDCDlg"}));
}

} // namespace PagesSmallScreenTest
