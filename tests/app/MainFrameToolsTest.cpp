// Accelerators and their routing, recent files and tool bar customisation of the main frame.
#include "KeyTarget.h"
#include "MainFrameFixture.h"
#include "app/CMenuResources.h"
#include "app/COutlookBar.h"
#include "app/CRecentFileList.h"
#include "app/CToolBarsCustomizeDialog.h"
#include "app/CUserToolBars.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <functional>

namespace {
QStringList paths(std::initializer_list<const char*> names)
{
    QStringList list;
    for (const char* name : names)
        list << QStringLiteral("/projects/%1.zub").arg(QLatin1String(name));
    return list;
}
} // namespace

class MainFrameToolsTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        menu = CMenuResources::BuildMainMenu();
        host->SetMenus(menu.get(), nullptr);
        makeFrame();
        QObject::connect(frame.get(), &CMainFrame::commandTriggered, [this](int command) { routed.push_back(command); });
    }
    void TearDown() override
    {
        frame.reset();
        host->SetMenus(nullptr, nullptr);
        MainFrameFixture::TearDown();
    }

    // Ctrl+N pressed in the target; whether the target got the key.
    bool pressNewIn(KeyTarget& target)
    {
        target.show();
        target.setFocus();
        target.PressAndRelease(Qt::Key_N, Qt::ControlModifier, QStringLiteral("\x0e"));
        return target.received == 1;
    }

    std::unique_ptr<QMenuBar> menu;
    std::vector<int> routed;
};

TEST_F(MainFrameToolsTest, AcceleratorsRunUnlessAFrameworkViewTakesTheKeys)
{
    frame->show();
    QApplication::setActiveWindow(frame.get());
    // The key goes to a window of the shown view: the active one in a framework.
    struct Case
    {
        int command;
        std::function<QWidget*()> window;
        bool translated;
        bool targetUsesKey = true;
    };
    const Case cases[] = {
        {10, [&] { return frame->GetMainView(0); }, true},                                // a form view
        {12, [&] { return frame->GetMainView(2); }, true},                                // the analysis view
        {11, [&] { return frame->GetZoneViewFrm(); }, true}, // the zone list: the drawing is active for it
        {11, [&] { return frame->GetZoneDrawView(); }, true},                             // the zone drawing
        {PLDiagramCommand, [&] { return frame->GetMainView(PLDiagramCommand - 10); }, false}, // a module's view
        // A module's pane that has no use for the key, such as a tree, leaves it to the frame.
        {PLDiagramCommand, [&] { return frame->GetMainView(PLDiagramCommand - 10); }, false, false},
    };
    for (const Case& c : cases) {
        auto* target = new KeyTarget(c.window());
        target->usesKeys = c.targetUsesKey;
        frame->OnSelectView(c.command);
        frame->SetActiveView(c.command == PLDiagramCommand ? target : c.window());
        routed.clear();
        const bool targetGotKey = pressNewIn(*target);
        const bool commandRuns = c.translated || !c.targetUsesKey;
        EXPECT_EQ(routed, commandRuns ? std::vector<int>{57600} : std::vector<int>{}) << c.command;
        EXPECT_EQ(targetGotKey, !c.translated) << c.command;
        delete target;
    }
}

TEST_F(MainFrameToolsTest, RecentFilesKeepTheNewestFourInTheSettings)
{
    CRecentFileList files(*settings, 4);
    for (const QString& path : paths({"a", "b", "c", "d", "e"}))
        files.Add(path);
    EXPECT_EQ(files.GetFiles(), paths({"e", "d", "c", "b"}));
    files.Add(QStringLiteral("/projects/c.zub"));
    EXPECT_EQ(files.GetFiles(), paths({"c", "e", "d", "b"})) << "an opened file moves up";
    EXPECT_EQ(CRecentFileList(*settings, 4).GetFiles(), files.GetFiles()) << "the next run reads them back";

    // An entry that no longer opens leaves the list; one that opens stays.
    QStringList opened;
    const auto openIfNotD = [&opened](const QString& path) {
        opened << path;
        return !path.endsWith(QLatin1String("d.zub"));
    };
    EXPECT_FALSE(files.OpenFile(2, openIfNotD));
    EXPECT_TRUE(files.OpenFile(0, openIfNotD));
    EXPECT_FALSE(files.OpenFile(7, openIfNotD));
    EXPECT_EQ(opened, paths({"d", "c"}));
    EXPECT_EQ(CRecentFileList(*settings, 4).GetFiles(), paths({"c", "e", "b"}));
}

TEST_F(MainFrameToolsTest, RecentFileThatFailsToOpenStaysListedWhileItExists)
{
    QTemporaryDir projects;
    ASSERT_TRUE(projects.isValid());
    const QString locked = projects.filePath(QStringLiteral("locked.zub"));
    const QString gone = projects.filePath(QStringLiteral("gone.zub"));
    const QString fine = projects.filePath(QStringLiteral("fine.zub"));
    for (const QString& path : {locked, gone, fine}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    CRecentFileList files(*settings, 4);
    for (const QString& path : {locked, gone, fine})
        files.Add(path);
    ASSERT_TRUE(QFile::remove(gone));
    const auto opensOnlyFine = [&fine](const QString& path) { return path == fine; };

    struct Case
    {
        QString path;
        bool opened;
        QStringList listAfter;
    };
    const Case cases[] = {
        {locked, false, {fine, gone, locked}}, // there, but did not open: kept
        {gone, false, {fine, locked}},         // no longer there: dropped
        {fine, true, {fine, locked}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(files.OpenFile(int(files.GetFiles().indexOf(c.path)), opensOnlyFine), c.opened);
        EXPECT_EQ(files.GetFiles(), c.listAfter);
        EXPECT_EQ(CRecentFileList(*settings, 4).GetFiles(), c.listAfter) << "the settings hold the same list";
    }
}

TEST_F(MainFrameToolsTest, RecentFilesAreListedAboveExitAndOpenThroughTheApplication)
{
    CRecentFileList files(*settings, 4);
    frame->SetRecentFileList(&files);
    QMenu* fileMenu = frame->menuBar()->actions().front()->menu();
    const auto texts = [fileMenu] {
        QStringList list;
        for (const QAction* action : fileMenu->actions())
            list << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return list.mid(list.indexOf(QStringLiteral("P&rint Setup...")));
    };
    EXPECT_EQ(texts(), QStringList({"P&rint Setup...", "-", "E&xit"}));
    files.Add(QStringLiteral("/projects/press.zub"));
    files.Add(QStringLiteral("/projects/robot cell.zub"));
    EXPECT_EQ(texts(), QStringList({"P&rint Setup...", "-", "&1 robot cell.zub", "&2 press.zub", "-", "E&xit"}));

    frame->GetCommandActions(CRecentFileList::FirstCommand + 1).front()->trigger();
    EXPECT_EQ(routed, std::vector<int>{CRecentFileList::FirstCommand + 1});
    files.Remove(0);
    EXPECT_EQ(texts(), QStringList({"P&rint Setup...", "-", "&1 press.zub", "-", "E&xit"}));
    EXPECT_TRUE(frame->GetCommandActions(CRecentFileList::FirstCommand + 1).isEmpty());
}

TEST_F(MainFrameToolsTest, CustomisedToolBarsComeBackAtTheNextStart)
{
    frame->show();
    frame->OnCommand(126);
    auto* dialog = frame->findChild<CToolBarsCustomizeDialog*>(QStringLiteral("126"));
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->GetToolBarList()->count(), 2) << "the main tool bar and the PL diagram's";
    const auto selectCommand = [dialog](const QString& text) {
        const QList<QListWidgetItem*> items = dialog->GetCommandList()->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << text.toStdString();
        dialog->GetCommandList()->setCurrentItem(items.front());
    };
    // The program's tool bars are locked.
    selectCommand(QStringLiteral("Modules Panel"));
    dialog->AddCommand();
    EXPECT_EQ(frame->GetMainToolBar()->actions().size(), 31);

    dialog->NewToolBar(QStringLiteral("Mine"));
    selectCommand(QStringLiteral("Modules Panel"));
    dialog->AddCommand();
    selectCommand(QStringLiteral("Manual"));
    dialog->AddCommand();
    dialog->GetButtonList()->setCurrentRow(1);
    dialog->RemoveButton();
    QToolBar* mine = frame->GetUserToolBars().GetToolBars().value(0);
    ASSERT_TRUE(mine);
    EXPECT_TRUE(mine->isVisible());
    ASSERT_EQ(mine->actions().size(), 1);
    mine->actions().front()->trigger();
    EXPECT_FALSE(frame->GetOutlookBar()->isVisible()) << "the new button runs its command";
    dialog->close();

    makeFrame();
    mine = frame->GetUserToolBars().GetToolBars().value(0);
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->windowTitle(), QStringLiteral("Mine"));
    EXPECT_EQ(frame->GetUserToolBars().GetCommands(mine), QList<int>{9});
    frame->GetUserToolBars().Reset(mine);
    EXPECT_TRUE(mine->actions().isEmpty());
    frame->GetUserToolBars().RemoveToolBar(mine);
    makeFrame();
    EXPECT_TRUE(frame->GetUserToolBars().GetToolBars().isEmpty());
}
