#pragma once

#include "AppServicesFixture.h"
#include "app/ExModuleExports.h"
#include "app/CExModuleManager.h"
#include "app/CMainFrame.h"
#include "app/CQentarModulesPane.h"
#include "document/CMovrekDoc.h"
#include "platform/CSecretStore.h"
#include "platform/CSettingsStore.h"
#include "platform/CRuntimeClass.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QPointer>
#include <QSplitter>
#include <QStringList>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// A plug-in module as the build made it ("PLDiagram.so"), copied into a modules folder of the
// test's own and loaded by the program's module manager; the tab it builds and the main frame
// go at the end of each test.
class BuiltModuleFixture : public AppServicesFixture
{
protected:
    BuiltModuleFixture(QString fileName, uint32_t kind) : m_fileName(std::move(fileName)), m_kind(kind) {}

    void SetUp() override
    {
        AppServicesFixture::SetUp();
        ASSERT_TRUE(modules.isValid() && config.isValid());
        const QString built = QDir(builtProgramFolder()).filePath(QStringLiteral("modulos/") + m_fileName);
        ASSERT_TRUE(QFile::copy(built, modulePath())) << "build the module first: " << qPrintable(built);
    }

    void TearDown() override
    {
        frame.reset();
        delete framework.data();
        manager().UnloadModules();
        AppServicesFixture::TearDown();
    }

    QString modulePath() const { return QDir(modules.path()).filePath(m_fileName); }
    CExModuleManager& manager() const { return host->GetModuleManager(); }

    // Loads the folder: the one module's index.
    int load()
    {
        EXPECT_EQ(manager().LoadModulesFromFolder(modules.path()), 1);
        EXPECT_EQ(manager().GetModuleCount(), 1);
        return manager().FindModuleIndexByKind(m_kind);
    }

    // The library's entries straight from it: its own caption before the program stores its
    // lookup, a null lookup refused and none of the absent entries; then the module as the
    // program loads it from its folder: its id, kind, GUID, main class, tab bitmap and caption.
    void expectLoadedFromFolder(const QString& ownCaption, uint32_t id, const char* guid, const QString& caption,
                                std::initializer_list<const char*> absent)
    {
        QLibrary library(modulePath());
        ASSERT_TRUE(library.load()) << qPrintable(library.errorString());
        const auto getTabName = reinterpret_cast<decltype(&::GetTabName)>(library.resolve("GetTabName"));
        const auto setLookup = reinterpret_cast<decltype(&::SetUIGetCtrlText)>(library.resolve("SetUIGetCtrlText"));
        ASSERT_TRUE(getTabName && setLookup);
        EXPECT_EQ(QString::fromUtf16(getTabName()), ownCaption);
        EXPECT_EQ(setLookup(nullptr), 0);
        for (const char* entry : absent)
            EXPECT_FALSE(library.resolve(entry)) << entry;

        const int index = load();
        ASSERT_GE(index, 0);
        EXPECT_EQ(manager().GetModuleInfo(index)->moduleId, id);
        EXPECT_EQ(manager().GetModuleKind(index), m_kind);
        EXPECT_EQ(manager().GetModuleGUID(index), QLatin1String(guid));
        ASSERT_NE(manager().GetModuleRuntimeClass(index), nullptr);
        EXPECT_STREQ(manager().GetModuleRuntimeClass(index)->ClassName(), "TVisualFramework");
        EXPECT_FALSE(manager().GetModuleBitmap(index).isNull()) << "the tab bitmap";
        EXPECT_EQ(manager().GetModuleTabName(index), caption);
        EXPECT_EQ(setLookup(nullptr), 0);
        library.unload();
    }

    // The program's main frame on the document, with the loaded module's tab.
    CMainFrame& openMainFrame()
    {
        settings = std::make_unique<CSettingsStore>(QStringLiteral("Software\\Qentar\\Qentar"), config.path());
        frame = std::make_unique<CMainFrame>(*host, *settings, secrets, &document);
        return *frame;
    }

    // The main frame with the loaded module as its fourth view, whose button shows the caption
    // and, chosen, shows the tab; the tab. The frame is shown at the size given, else at its own.
    QWidget* showTabInMainFrame(const QString& caption, const QSize& windowSize = QSize())
    {
        load();
        CMainFrame& main = openMainFrame();
        EXPECT_EQ(main.GetMainViewCount(), 4) << "three standard views and the module's tab";
        const int command = manager().GetModuleCommandId(0);
        QToolButton* button = main.GetModulesPane()->GetButtonByCommand(command);
        EXPECT_EQ(button ? button->text().trimmed() : QString(), caption);
        if (windowSize.isValid())
            main.resize(windowSize);
        main.show();
        main.OnSelectView(command);
        EXPECT_EQ(main.GetShownViewIndex(), 3);
        QWidget* tab = main.GetMainView(3);
        EXPECT_TRUE(tab && tab->isVisible());
        return tab;
    }
    // Closing the main frame destroys the tab it holds.
    void closeMainFrame()
    {
        frame.reset();
        EXPECT_EQ(manager().GetModuleFrameWork(0), nullptr) << "the frame destroyed the tab";
    }

    // The sections of the layout's and the validation's texts and menus and of the report's
    // texts, empty: each text is its English default.
    void useEnglishModuleTexts() const
    {
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "CREATE TABLE [RODEDEZAV_MNU_EN] (Id INTEGER, Position INTEGER, RootMenu INTEGER, Descripcion TEXT);"
                            "CREATE TABLE [CHECKMATRIX_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "CREATE TABLE [CHECKMATRIX_MNU_EN] (Id INTEGER, Position INTEGER, RootMenu INTEGER, Descripcion TEXT);"
                            "CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"));
    }

    // The project file open in the main frame, the application's main window, which shows the
    // module's tab and finds the module's view there; the texts are their English defaults.
    void openProjectWithTab(const QString& projectFile, const std::vector<qint16>& types, const QString& caption,
                            QWidget* (CMainFrame::*findView)() const, const QString& viewClass)
    {
        useEnglishModuleTexts();
        knowOnlyElementTypes(types);
        ASSERT_TRUE(document.OnOpenDocument(projectFile));
        ASSERT_NE(showTabAndFindView(caption, findView, viewClass), nullptr);
        host->window = frame.get();
    }

    // The texts of the message boxes shown, one a line.
    std::string shownTexts() const
    {
        const std::vector<QString> prompts = host->prompts();
        return QStringList(prompts.begin(), prompts.end()).join(QLatin1Char('\n')).toStdString();
    }

    // The loaded module's framework, shown 1400 by 1600 with no screen to fit: refused without the
    // document's context; else the view of viewClass, 487 high, beside the tabbed views of
    // tabsClass, whose toolbar toolBarId holds so many buttons.
    void expectFrameworkStarts487High(const QString& viewClass, const QString& tabsClass, int toolBarId, int buttons)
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
        QWidget* tabs = pane(framework, 1);
        EXPECT_EQ(className(view), viewClass);
        EXPECT_EQ(className(tabs), tabsClass);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->height(), 487);
        auto* bar = tabs ? tabs->findChild<QToolBar*>(QString::number(toolBarId)) : nullptr;
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->actions().size(), buttons);
    }

    // The main frame shows the module's tab; the view the frame finds for the module, which is a
    // visible layout view of viewClass in the tab's first pane.
    QWidget* showTabAndFindView(const QString& caption, QWidget* (CMainFrame::*findView)() const,
                                const QString& viewClass, const QSize& windowSize = QSize())
    {
        QWidget* tab = showTabInMainFrame(caption, windowSize);
        QWidget* view = (frame.get()->*findView)();
        EXPECT_EQ(className(view), viewClass);
        EXPECT_TRUE(view && view->inherits("LayoutMatrixUI::CLayoutViewBasic"));
        EXPECT_EQ(view, pane(tab, 0));
        EXPECT_TRUE(view && view->isVisible());
        return view;
    }

    // The outer splitter's pane of a tab; of the right one for rightPane.
    static QWidget* pane(QWidget* framework, int index)
    {
        auto* root = framework ? framework->findChild<QSplitter*>(QStringLiteral("Splitter1")) : nullptr;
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
    std::unique_ptr<CSettingsStore> settings;
    CSecretStore secrets{CSecretStore::Backend::MemoryOnly};
    std::unique_ptr<CMainFrame> frame;

private:
    QString m_fileName;
    uint32_t m_kind;
};
