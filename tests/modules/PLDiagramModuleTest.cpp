#include "AppServicesFixture.h"
#include "TestData.h"
#include "app/CExModuleManager.h"
#include "app/CMainFrame.h"
#include "app/CQentarModulesPane.h"
#include "document/CMovrekDoc.h"
#include "platform/CRuntimeClass.h"
#include "platform/CSecretStore.h"
#include "platform/CSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QToolButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr char ModuleGUID[] = "edae8eac-77d4-42cc-8905-6375834dda56";

// The PL diagram module as the build made it, copied into a modules folder of the test's own
// and loaded by the program's module manager.
class PLDiagramModuleTest : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        ASSERT_TRUE(modules.isValid() && config.isValid());
        const QString built = QDir(builtProgramFolder()).filePath(QStringLiteral("modulos/PLDiagram.so"));
        ASSERT_TRUE(QFile::copy(built, modulePath())) << "build the PL diagram module first: " << qPrintable(built);
    }

    void TearDown() override
    {
        frame.reset();
        delete framework.data();
        manager().UnloadModules();
        AppServicesFixture::TearDown();
    }

    QString modulePath() const { return QDir(modules.path()).filePath(QStringLiteral("PLDiagram.so")); }
    CExModuleManager& manager() const { return host->GetModuleManager(); }

    // Loads the folder: the one module's index.
    int load()
    {
        EXPECT_EQ(manager().LoadModulesFromFolder(modules.path()), 1);
        EXPECT_EQ(manager().GetModuleCount(), 1);
        return manager().FindModuleIndexByKind(CExModuleManager::KindPLDiagram);
    }

    // The tab built on the document in the parent (none: no main window, so no screen), shown
    // in a window of the size.
    QWidget* buildTab(QWidget* parent)
    {
        const ModuleCreateContext context{0xE904, &document};
        framework = manager().CreateModuleFrameWork(load(), parent, &context);
        if (framework) {
            QWidget* shown = parent ? parent : framework.data();
            // Room for the layout pane over the tabbed view's least height on any screen.
            shown->resize(1400, 1600);
            framework->resize(1400, 1600);
            shown->show();
        }
        return framework;
    }

    static QWidget* pane(QWidget* framework, int index)
    {
        auto* root = framework->findChild<QSplitter*>(QStringLiteral("Splitter1"));
        return root && index < root->count() ? root->widget(index) : nullptr;
    }
    static QWidget* rightPane(QWidget* framework, int index)
    {
        auto* right = qobject_cast<QSplitter*>(pane(framework, 1));
        return right && index < right->count() ? right->widget(index) : nullptr;
    }
    static QString className(const QWidget* window) { return window ? window->metaObject()->className() : QString(); }

    QTemporaryDir modules;
    QTemporaryDir config;
    CMovrekDoc document;
    QPointer<QWidget> framework;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(PLDiagramModuleTest, TheEntriesAnswerBeforeAndAfterTheHostsLookup)
{
    // Straight from the library, before the program stores its lookup.
    QLibrary library(modulePath());
    ASSERT_TRUE(library.load()) << qPrintable(library.errorString());
    const auto getTabName = reinterpret_cast<decltype(&::GetTabName)>(library.resolve("GetTabName"));
    const auto setLookup = reinterpret_cast<decltype(&::SetUIGetCtrlText)>(library.resolve("SetUIGetCtrlText"));
    ASSERT_TRUE(getTabName && setLookup);
    EXPECT_EQ(QString::fromUtf16(getTabName()), QStringLiteral("PL Diagram"));
    EXPECT_EQ(setLookup(nullptr), 0);
    EXPECT_FALSE(library.resolve("DoPrintSetOfAP")) << "the report part is not exported yet";
    EXPECT_FALSE(library.resolve("CreateModuleToolBar"));

    insert("PL_UI", {{"PLGFX_TAB_NAME", "Diagrama PL"}});
    const int index = load();
    ASSERT_GE(index, 0);
    const ExModuleInfo* info = manager().GetModuleInfo(index);
    EXPECT_EQ(info->moduleId, 0xFEFACACDu);
    EXPECT_EQ(manager().GetModuleKind(index), 7u);
    EXPECT_EQ(manager().GetModuleGUID(index), QLatin1String(ModuleGUID));
    ASSERT_NE(manager().GetModuleRuntimeClass(index), nullptr);
    EXPECT_STREQ(manager().GetModuleRuntimeClass(index)->ClassName(), "TVisualFramework");
    EXPECT_FALSE(manager().GetModuleBitmap(index).isNull());
    EXPECT_EQ(manager().GetModuleTabName(index), QStringLiteral("Diagrama PL"));

    // A null lookup keeps the program's.
    EXPECT_EQ(setLookup(nullptr), 0);
    EXPECT_EQ(QString::fromUtf16(getTabName()), QStringLiteral("Diagrama PL"));
    library.unload();
}

TEST_F(PLDiagramModuleTest, ATabWithoutScreenStartsWithPanesOf41And487PixelsAndTheLogActive)
{
    const int index = load();
    QWidget parent;
    EXPECT_EQ(manager().CreateModuleFrameWork(index, &parent, nullptr), nullptr);
    EXPECT_TRUE(parent.children().isEmpty());

    ASSERT_NE(buildTab(nullptr), nullptr);
    QWidget* form = pane(framework, 0);
    QWidget* layout = rightPane(framework, 0);
    QWidget* tabbed = rightPane(framework, 1);
    EXPECT_EQ(className(form), QStringLiteral("CPlDiagramForm"));
    EXPECT_EQ(className(layout), QStringLiteral("CPLDiagramLayout"));
    EXPECT_EQ(className(tabbed), QStringLiteral("CPLGfxTabbedView"));
    ASSERT_TRUE(form && layout);
    EXPECT_EQ(form->width(), 41);
    EXPECT_EQ(layout->height(), 487);

    auto* tabs = tabbed->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(tabs->count() - 1), QStringLiteral("PL Error Log"));
    EXPECT_EQ(tabs->currentIndex(), tabs->count() - 1);
    EXPECT_EQ(className(tabs->currentWidget()), QStringLiteral("CPLLogView"));
}

TEST_F(PLDiagramModuleTest, PanesStartFromTheWorkAreaOfTheMainWindowsScreen)
{
    QWidget window;
    ASSERT_NE(window.screen(), nullptr);
    const QSize area = window.screen()->availableGeometry().size();
    ASSERT_NE(buildTab(&window), nullptr);
    EXPECT_EQ(framework->parent(), &window);
    EXPECT_EQ(pane(framework, 0)->width(), int(0.15 * area.width()));
    EXPECT_EQ(rightPane(framework, 0)->height(), int(0.75 * area.height()));
    delete framework.data();
}

TEST_F(PLDiagramModuleTest, TheMainFrameShowsTheTabAndFindsTheModulesViews)
{
    load();
    CSettingsStore settings(QStringLiteral("Software\\Qentar\\Qentar"), config.path());
    CSecretStore secrets(CSecretStore::Backend::MemoryOnly);
    frame = std::make_unique<CMainFrame>(*host, settings, secrets, &document);

    ASSERT_EQ(frame->GetMainViewCount(), 4) << "three standard views and the module's tab";
    const int command = manager().GetModuleCommandId(0);
    QToolButton* button = frame->GetModulesPane()->GetButtonByCommand(command);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text().trimmed(), QStringLiteral("PL Diagram"));

    QWidget* form = frame->GetPLDiagramFormView();
    QWidget* layout = frame->GetPLDiagramLayoutView();
    EXPECT_EQ(className(form), QStringLiteral("CPlDiagramForm"));
    EXPECT_EQ(className(layout), QStringLiteral("CPLDiagramLayout"));
    EXPECT_EQ(form, pane(frame->GetMainView(3), 0));

    frame->show();
    frame->OnSelectView(command);
    EXPECT_EQ(frame->GetShownViewIndex(), 3);
    EXPECT_TRUE(frame->GetMainView(3)->isVisible());
    EXPECT_TRUE(form->isVisible());
    frame.reset();
    EXPECT_EQ(manager().GetModuleFrameWork(0), nullptr) << "the frame destroyed the tab";
}

} // namespace
