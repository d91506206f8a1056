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
    // Straight from the library, before the program stores its lookup.
    QLibrary library(modulePath());
    ASSERT_TRUE(library.load()) << qPrintable(library.errorString());
    const auto getTabName = reinterpret_cast<decltype(&::GetTabName)>(library.resolve("GetTabName"));
    const auto setLookup = reinterpret_cast<decltype(&::SetUIGetCtrlText)>(library.resolve("SetUIGetCtrlText"));
    ASSERT_TRUE(getTabName && setLookup);
    EXPECT_EQ(QString::fromUtf16(getTabName()), QStringLiteral("SRS Layout Matrix"));
    EXPECT_EQ(setLookup(nullptr), 0);
    for (const char* absent : {"DoPrintSetOfAP", "GetDllResourceHandle", "CreateModuleToolBar", "CreateModuleToolMenu"})
        EXPECT_FALSE(library.resolve(absent)) << absent;

    const int index = load();
    ASSERT_GE(index, 0);
    const ExModuleInfo* info = manager().GetModuleInfo(index);
    EXPECT_EQ(info->moduleId, 0xFEFACACEu);
    EXPECT_EQ(manager().GetModuleKind(index), 4u);
    EXPECT_EQ(manager().GetModuleGUID(index), QLatin1String(ModuleGUID));
    ASSERT_NE(manager().GetModuleRuntimeClass(index), nullptr);
    EXPECT_STREQ(manager().GetModuleRuntimeClass(index)->ClassName(), "TVisualFramework");
    EXPECT_FALSE(manager().GetModuleBitmap(index).isNull()) << "bitmap 1000";
    EXPECT_EQ(manager().GetModuleTabName(index), QStringLiteral("SRS Layout Matrix"));
    EXPECT_EQ(setLookup(nullptr), 0);
    library.unload();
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
