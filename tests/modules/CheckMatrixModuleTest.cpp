#include "BuiltModuleFixture.h"
#include "app/CExModuleManager.h"
#include "app/CMainFrame.h"
#include "app/ExModuleExports.h"
#include "layoutui/CLayoutViewBasic.h"
#include "platform/CRuntimeClass.h"
#include "riskui/CTabbedViewView.h"

#include <QLibrary>
#include <QScreen>
#include <QSplitter>
#include <QToolBar>
#include <gtest/gtest.h>

namespace CheckMatrixModuleTest {

constexpr char ModuleGUID[] = "0333df37-4b78-4447-8766-ba16c0dc1bdb";

class CheckMatrixModuleTest : public BuiltModuleFixture
{
protected:
    CheckMatrixModuleTest() : BuiltModuleFixture(QStringLiteral("CheckMatrix.so"), CExModuleManager::KindValidation) {}

    // The tabbed views' tab control of a tab.
    static QTabWidget* tabsOf(QWidget* tab)
    {
        auto* tabbed = qobject_cast<RiskAssessmentUI::CTabbedViewView*>(pane(tab, 1));
        return tabbed ? tabbed->GetTabControl() : nullptr;
    }
};

TEST_F(CheckMatrixModuleTest, TheProgramLoadsTheModuleFromItsFolder)
{
    expectLoadedFromFolder(QStringLiteral("Check Matrix"), 0xFEFACACCu, ModuleGUID, QStringLiteral("Check Matrix"),
                           {"DoPrintSetOfAP", "CreateModuleToolBar", "CreateModuleToolMenu"});
}

TEST_F(CheckMatrixModuleTest, WithoutAScreenTheViewStarts487HighOverTheActiveDataForm)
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
    QWidget* view = pane(framework, 0);
    EXPECT_EQ(className(view), QStringLiteral("CValidationView"));
    EXPECT_EQ(className(pane(framework, 1)), QStringLiteral("CValidationTabbedViews"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->height(), 487);
    QTabWidget* tabs = tabsOf(framework);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("Validation View"));
    EXPECT_EQ(tabs->currentIndex(), tabs->count() - 1);
    int shown = 0;
    for (int i = 0; i < tabs->count(); ++i)
        shown += tabs->isTabVisible(i) ? 1 : 0;
    EXPECT_EQ(shown, 2) << "the components and the data form; no log, no safety functions";
    auto* bar = pane(framework, 1)->findChild<QToolBar*>(QStringLiteral("2048"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->actions().size(), 5);
}

TEST_F(CheckMatrixModuleTest, TheMainFrameShowsTheTabAndFindsTheValidationView)
{
    QWidget* tab = showTabInMainFrame(QStringLiteral("Check Matrix"));
    QWidget* view = frame->GetCheckMatrixView();
    EXPECT_EQ(className(view), QStringLiteral("CValidationView"));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->inherits("LayoutMatrixUI::CLayoutViewBasic"));
    EXPECT_EQ(view, pane(tab, 0));
    EXPECT_TRUE(view->isVisible());
    ASSERT_NE(frame->screen(), nullptr);
    EXPECT_EQ(view->height(), int(0.75 * frame->screen()->availableGeometry().height()))
        << "three quarters of the work area of the main window's screen";
    closeMainFrame();
}

} // namespace CheckMatrixModuleTest
