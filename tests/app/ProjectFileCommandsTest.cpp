#include "FileCommandIds.h"
#include "../document/DocumentTestHost.h"
#include "app/CProjectFileCommands.h"
#include "app/CRecentFileList.h"
#include "platform/CSettingsStore.h"
#include "platform/MessageBoxStyles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace DocumentTestHost;

namespace {

struct SaveAsDialogs : ScriptedDialogs
{
    QString chosen;
    int asked = 0;
    QString AskSaveFileName(const QString&, const QString&, const QString&) override
    {
        ++asked;
        return chosen;
    }
};

class ProjectFileCommandsTest : public ::testing::Test
{
protected:
    ProjectFileCommandsTest() { document.SetDialogs(&dialogs); }

    QString path(const QString& name) const { return folder.filePath(name); }
    // A project of the given name saved to its own file, then a fresh project in the document.
    QString savedProject(const QString& name)
    {
        document.OnNewDocument();
        document.SetPrjName(name);
        EXPECT_TRUE(document.DoSave(path(name + QStringLiteral(".zub"))));
        document.OnNewDocument();
        return path(name + QStringLiteral(".zub"));
    }

    DocumentApp app;
    FixedClock clock;
    QTemporaryDir folder;
    CSettingsStore settings{QStringLiteral("Software\\Qentar\\Qentar"), folder.filePath(QStringLiteral("config"))};
    CRecentFileList recent{settings, 4};
    SaveAsDialogs dialogs;
    CMovrekDoc document{&clock};
    CProjectFileCommands commands{document, dialogs, recent, [this] { return folder.path(); }};
};

TEST_F(ProjectFileCommandsTest, OpenTakesTheChosenFileAndListsItFirst)
{
    const QString press = savedProject(QStringLiteral("Press"));
    dialogs.openFile = press;
    EXPECT_TRUE(commands.OnCommand(OpenCommand));
    EXPECT_EQ(document.GetPrjName(), QStringLiteral("Press"));
    EXPECT_EQ(document.GetPathName(), press);
    EXPECT_EQ(recent.GetFiles(), QStringList{press});
    ASSERT_EQ(dialogs.openFileRequests.size(), 1);
    EXPECT_TRUE(dialogs.openFileRequests[0].endsWith(QLatin1Char('@') + folder.path()));

    // Cancel in the dialog opens nothing.
    dialogs.openFile.clear();
    document.OnNewDocument();
    commands.OnCommand(OpenCommand);
    EXPECT_TRUE(document.GetPathName().isEmpty());
}

TEST_F(ProjectFileCommandsTest, AFileThatDoesNotOpenKeepsTheProjectAndStaysOffTheList)
{
    const QString press = savedProject(QStringLiteral("Press"));
    ASSERT_TRUE(commands.OpenDocumentFile(press, true));
    const QString damaged = path(QStringLiteral("damaged.zub"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a project");
    file.close();

    app.boxes.clear();
    EXPECT_FALSE(commands.OpenDocumentFile(damaged, true));
    EXPECT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(document.GetPrjName(), QStringLiteral("Press"));
    EXPECT_EQ(document.GetPathName(), press);
    EXPECT_EQ(recent.GetFiles(), QStringList{press});
}

TEST_F(ProjectFileCommandsTest, ChangesAreOfferedForSavingBeforeNewOrOpen)
{
    const QString press = savedProject(QStringLiteral("Press"));
    ASSERT_TRUE(commands.OpenDocumentFile(press, false));
    EXPECT_TRUE(recent.GetFiles().isEmpty());
    document.SetPrjName(QStringLiteral("Press, changed"));
    document.SetModifiedFlag(true);

    // Cancel keeps the changed project for both commands.
    app.boxAnswers = {MsgBox::IDCANCEL, MsgBox::IDCANCEL};
    commands.OnCommand(NewCommand);
    EXPECT_FALSE(commands.OpenDocumentFile(press, true));
    EXPECT_EQ(document.GetPrjName(), QStringLiteral("Press, changed"));
    EXPECT_TRUE(document.IsModified());

    // Yes saves the changes to the project's file before the new project replaces it.
    app.boxAnswers = {MsgBox::IDYES};
    commands.OnCommand(NewCommand);
    EXPECT_TRUE(document.GetPathName().isEmpty());
    EXPECT_FALSE(document.IsModified());
    ASSERT_TRUE(commands.OpenDocumentFile(press, true));
    EXPECT_EQ(document.GetPrjName(), QStringLiteral("Press, changed"));
}

TEST_F(ProjectFileCommandsTest, SaveAsksANameOnlyWhenNeededAndListsTheFile)
{
    document.OnNewDocument();
    document.SetPrjName(QStringLiteral("Saw"));
    // Cancel in the dialog saves nothing.
    commands.OnCommand(SaveCommand);
    EXPECT_EQ(dialogs.asked, 1);
    EXPECT_TRUE(recent.GetFiles().isEmpty());

    dialogs.chosen = path(QStringLiteral("saw.zub"));
    commands.OnCommand(SaveCommand);
    EXPECT_EQ(dialogs.asked, 2);
    EXPECT_TRUE(QFile::exists(dialogs.chosen));
    EXPECT_EQ(recent.GetFiles(), QStringList{dialogs.chosen});

    // Its file exists now: save asks nothing, save as always asks.
    commands.OnCommand(SaveCommand);
    EXPECT_EQ(dialogs.asked, 2);
    dialogs.chosen = path(QStringLiteral("saw-2.zub"));
    commands.OnCommand(SaveAsCommand);
    EXPECT_EQ(dialogs.asked, 3);
    EXPECT_EQ(document.GetPathName(), dialogs.chosen);
    EXPECT_EQ(recent.GetFiles(), (QStringList{path(QStringLiteral("saw-2.zub")), path(QStringLiteral("saw.zub"))}));
}

TEST_F(ProjectFileCommandsTest, ARecentEntryOpensAndOneWhoseFileIsGoneIsDropped)
{
    const QString press = savedProject(QStringLiteral("Press"));
    const QString saw = savedProject(QStringLiteral("Saw"));
    recent.Add(press);
    recent.Add(saw);
    ASSERT_TRUE(QFile::remove(saw));

    EXPECT_TRUE(commands.OnCommand(CRecentFileList::FirstCommand + 1));
    EXPECT_EQ(document.GetPathName(), press);
    EXPECT_EQ(recent.GetFiles().first(), press);

    EXPECT_TRUE(commands.OnCommand(CRecentFileList::FirstCommand + 1));
    EXPECT_EQ(document.GetPathName(), press);
    EXPECT_EQ(recent.GetFiles(), QStringList{press});
    EXPECT_FALSE(commands.OnCommand(57664)) << "not a file command";
}

} // namespace
