#include "BuiltModuleFixture.h"
#include "app/CExModuleManager.h"
#include "app/CMainFrame.h"
#include "layoutui/CLayoutViewBasic.h"
#include "platform/CRuntimeClass.h"

#include <QLibrary>
#include <QSplitter>
#include <QToolBar>
#include <gtest/gtest.h>

namespace ReqMatrixModuleTest {

constexpr char ModuleGUID[] = "d8498ee4-26c5-42f2-92ec-8f477c56cbec";

class ReqMatrixModuleTest : public BuiltModuleFixture
{
protected:
    ReqMatrixModuleTest()
        : BuiltModuleFixture(QStringLiteral("ReqMatrix.so"), CExModuleManager::KindRequirementsMatrix)
    {
    }
};

TEST_F(ReqMatrixModuleTest, TheProgramLoadsTheModuleFromItsFolder)
{
    expectLoadedFromFolder(QStringLiteral("SRS Layout Matrix"), 0xFEFACACEu, ModuleGUID, QStringLiteral("SRS Layout Matrix"),
                           {"DoPrintSetOfAP", "GetDllResourceHandle", "CreateModuleToolBar", "CreateModuleToolMenu"});
}

TEST_F(ReqMatrixModuleTest, WithoutAScreenTheMatrixPaneStarts487High)
{
    const int index = load();
    QWidget parent;
    EXPECT_EQ(manager().CreateModuleFrameWork(index, &parent, nullptr), nullptr);
    EXPECT_TRUE(parent.children().isEmpty());

    const ModuleCreateContext context{0xE904, &document};
    framework = manager().CreateModuleFrameWork(index, nullptr, &context);
    ASSERT_NE(framework, nullptr);
    framework->resize(1400, 1600);
    framework->show();
    QWidget* matrix = pane(framework, 0);
    QWidget* tabs = pane(framework, 1);
    EXPECT_EQ(className(matrix), QStringLiteral("CMatrixView"));
    EXPECT_EQ(className(tabs), QStringLiteral("CLayoutMatrixTabbedViews"));
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(matrix->height(), 487);
    auto* bar = tabs ? tabs->findChild<QToolBar*>(QStringLiteral("1080")) : nullptr;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->actions().size(), 14);
}

TEST_F(ReqMatrixModuleTest, TheMainFrameShowsTheTabAndFindsTheMatrixView)
{
    QWidget* tab = showTabInMainFrame(QStringLiteral("SRS Layout Matrix"));
    QWidget* view = frame->GetReqMatrixView();
    EXPECT_EQ(className(view), QStringLiteral("CMatrixView"));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->inherits("LayoutMatrixUI::CLayoutViewBasic"));
    EXPECT_EQ(view, pane(tab, 0));
    EXPECT_TRUE(view->isVisible());
    closeMainFrame();
}

} // namespace ReqMatrixModuleTest
