#include "../document/DocumentTestHost.h"
#include "PLTreeProject.h"
#include "UpperPaneChecks.h"
#include "app/TVisualFramework.h"
#include "modules/plcalcmodule/CLogView.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "modules/plcalcmodule/CPerformanceLevel.h"
#include "modules/plcalcmodule/CXPTabCtrl.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "modules/plcalcmodule/PLTreeFrame.h"

#include <QCoreApplication>
#include <QSplitter>
#include <gtest/gtest.h>

#include <memory>

namespace PLTreeFrameTest {

class PLTreeFrameTest : public ::testing::Test
{
protected:
    void SetUp() override { PLTreeProject::Fill(document); }
    void TearDown() override
    {
        framework.reset();
        g_pTreePane = nullptr;
        g_pNodePane = nullptr;
        g_pLogPane = nullptr;
    }

    // The root splitter's pane, or the right splitter's with a second index.
    QWidget* pane(int index, int rightIndex = -1) const
    {
        auto* root = framework->findChild<QSplitter*>(QStringLiteral("Splitter1"));
        QWidget* found = root && index < root->count() ? root->widget(index) : nullptr;
        auto* right = qobject_cast<QSplitter*>(found);
        if (rightIndex < 0)
            return found;
        return right && rightIndex < right->count() ? right->widget(rightIndex) : nullptr;
    }

    DocumentTestHost::DocumentApp app;
    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    QWidget window;
    std::unique_ptr<TVisualFramework> framework;
};

TEST_F(PLTreeFrameTest, ANullContextBuildsNothing)
{
    EXPECT_EQ(PLTreeFrame::Build(&window, nullptr), nullptr);
    EXPECT_TRUE(window.children().isEmpty());
    EXPECT_EQ(PLTree::GetTreeForm(), nullptr);
    EXPECT_EQ(PLTree::GetNodePLView(), nullptr);
    EXPECT_EQ(PLTree::GetLogView(), nullptr);
}

TEST_F(PLTreeFrameTest, TheModuleServicesHandOutTheFramesViewsSetUpOnTheDocument)
{
    const ModuleCreateContext context{0xE904, &document};
    framework.reset(PLTreeFrame::Build(&window, &context));
    ASSERT_NE(framework, nullptr);
    EXPECT_EQ(framework->parent(), &window);

    CPSMRSTreeForm* form = PLTree::GetTreeForm();
    CPerformanceLevel* nodeView = PLTree::GetNodePLView();
    CLogView* log = PLTree::GetLogView();
    ASSERT_TRUE(form && nodeView && log);
    EXPECT_EQ(form, pane(0));
    EXPECT_EQ(nodeView, pane(1, 0));
    EXPECT_EQ(log, pane(1, 1));
    EXPECT_EQ(form->GetDocument(), &document);
    EXPECT_EQ(nodeView->GetDocument(), &document);
    EXPECT_TRUE(form->IsSetUp());
    EXPECT_EQ(nodeView->GetTabCtrl()->GetImageCount(), 6);

    // The panes go with the tab.
    framework.reset();
    EXPECT_EQ(PLTree::GetTreeForm(), nullptr);
    EXPECT_EQ(PLTree::GetNodePLView(), nullptr);
    EXPECT_EQ(PLTree::GetLogView(), nullptr);
}

TEST_F(PLTreeFrameTest, InAWindowTooShortForTheNodeViewOverTheLogTheyShareItsRoom3To1)
{
    const ModuleCreateContext context{0xE904, &document};
    window.resize(1400, PLTreeFrame::NodeViewHeight - 50);
    framework.reset(PLTreeFrame::Build(&window, &context));
    ASSERT_NE(framework, nullptr);
    framework->resize(window.size());
    window.show();
    QCoreApplication::processEvents();
    auto* right = qobject_cast<QSplitter*>(pane(1));
    ASSERT_NE(right, nullptr);
    UpperPaneChecks::ExpectTheRoomSharedThreeToOne(*right);
}

} // namespace PLTreeFrameTest
