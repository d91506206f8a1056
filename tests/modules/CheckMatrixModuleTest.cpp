#include "BuiltModuleFixture.h"
#include "app/CExModuleManager.h"
#include "app/CMainFrame.h"
#include "app/ExModuleExports.h"
#include "platform/CRuntimeClass.h"
#include "riskui/CTabbedViewView.h"

#include <QLibrary>
#include <QScreen>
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
    expectFrameworkStarts487High(QStringLiteral("CValidationView"), QStringLiteral("CValidationTabbedViews"), 2048, 5);
    QTabWidget* tabs = tabsOf(framework);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("Validation View"));
    EXPECT_EQ(tabs->currentIndex(), tabs->count() - 1);
    int shown = 0;
    for (int i = 0; i < tabs->count(); ++i)
        shown += tabs->isTabVisible(i) ? 1 : 0;
    EXPECT_EQ(shown, 2) << "the components and the data form; no log, no safety functions";
}

TEST_F(CheckMatrixModuleTest, TheMainFrameShowsTheTabAndFindsTheValidationView)
{
    QWidget* view = showTabAndFindView(QStringLiteral("Check Matrix"), &CMainFrame::GetCheckMatrixView,
                                       QStringLiteral("CValidationView"));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(frame->screen(), nullptr);
    EXPECT_EQ(view->height(), int(0.75 * frame->screen()->availableGeometry().height()))
        << "three quarters of the work area of the main window's screen";
    closeMainFrame();
}

} // namespace CheckMatrixModuleTest
