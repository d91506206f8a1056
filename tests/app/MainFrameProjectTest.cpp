// The project as the main frame shows it: its notes window, its window title and the File
// menu's project commands, run from the frame's menu over a real project document.
#include "FileCommandIds.h"
#include "KeyTarget.h"
#include "../document/DocumentTestHost.h"
#include "../riskdata/ZoneTestSupport.h"
#include "MainFrameFixture.h"
#include "PaddedFile.h"
#include "PipeWithoutWriter.h"
#include "app/CProjectFileCommands.h"
#include "app/CRecentFileList.h"
#include "platform/ProjectFileHeader.h"
#include "riskui/CAnalisysView.h"
#include "riskui/CProjectNotesDlg.h"
#include "riskui/CZubProjectInfoFrm.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

class MainFrameProjectTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        makeFrameWithMainMenu();
        recent = std::make_unique<CRecentFileList>(*settings, 4);
        commands = std::make_unique<CProjectFileCommands>(project, dialogs, *recent, [] { return QString(); });
        QObject::connect(frame.get(), &CMainFrame::commandTriggered,
                         [this](int command) { commands->OnCommand(command); });
        frame->SetRecentFileList(recent.get());
        project.SetDialogs(&dialogs);
        project.SetFrame(frame.get());
        frame->SetActiveDocument(&project);
        project.OnNewDocument();
        frame->show();
        // The fixture's small language database lacks the layout texts the frame asks for.
        host->boxes.clear();
    }

    void TearDown() override
    {
        frame->SetActiveDocument(nullptr);
        project.SetFrame(nullptr);
        MainFrameFixture::TearDown();
    }

    // Runs the command as its first menu entry does.
    void run(int command)
    {
        const QList<QAction*> actions = frame->GetCommandActions(command);
        ASSERT_FALSE(actions.isEmpty()) << command;
        actions.front()->trigger();
    }
    CProjectNotesDlg* notesWindow() const { return frame->findChild<CProjectNotesDlg*>(QStringLiteral("280")); }
    QPlainTextEdit* notesEdit() const { return notesWindow()->findChild<QPlainTextEdit*>(QStringLiteral("1087")); }
    QString path(const QString& name) const { return QDir::cleanPath(folder.filePath(name)); }
    // The fixture's small language database lacks tables the reader's texts are looked up in.
    QStringList promptsShown() const
    {
        QStringList prompts;
        for (const auto& box : host->boxes)
            if (!box.prompt.startsWith(QStringLiteral("SQL Error")))
                prompts << box.prompt;
        return prompts;
    }
    // A project with notes typed, saved from the menu as press.zub.
    void saveProjectWithNotes()
    {
        run(CMovrekDoc::ViewNotesCommand);
        QTest::keyClicks(notesEdit(), QStringLiteral("Check the guards"));
        dialogs.saveFile = path(QStringLiteral("press.zub"));
        run(SaveCommand);
        ASSERT_FALSE(project.IsModified());
    }
    // After a refused open: that project is still the one open, as it was saved.
    void expectSavedProjectStays() const
    {
        EXPECT_EQ(project.GetPathName(), dialogs.saveFile);
        EXPECT_EQ(shownTitle(), QStringLiteral("press.zub - Qentar"));
        EXPECT_EQ(notesEdit()->toPlainText(), QStringLiteral("Check the guards"));
        EXPECT_FALSE(project.IsModified());
        EXPECT_EQ(recent->GetFiles(), QStringList{dialogs.saveFile});
    }
    // The title as the window shows it, the placeholder resolved.
    QString shownTitle() const { return frame->windowHandle()->title(); }

    QTemporaryDir folder;
    DocumentTestHost::ScriptedDialogs dialogs;
    CMovrekDoc project;
    std::unique_ptr<CRecentFileList> recent;
    std::unique_ptr<CProjectFileCommands> commands;
};

TEST_F(MainFrameProjectTest, NotesTypedAreSavedWithTheProjectAndComeBackWhenItIsOpened)
{
    EXPECT_EQ(notesWindow(), nullptr) << "the window is made when first shown";
    run(CMovrekDoc::ViewNotesCommand);
    ASSERT_NE(notesWindow(), nullptr);
    ASSERT_TRUE(notesWindow()->isVisible());
    ASSERT_FALSE(notesEdit()->isReadOnly());
    QTest::keyClicks(notesEdit(), QStringLiteral("Check the guards"));
    QTest::keyClick(notesEdit(), Qt::Key_Return);
    QTest::keyClicks(notesEdit(), QStringLiteral("Ask for the PLr"));
    const QString notes = QStringLiteral("Check the guards\nAsk for the PLr");
    EXPECT_EQ(project.GetProjectNotes(), notes);
    EXPECT_TRUE(project.IsModified());

    dialogs.saveFile = path(QStringLiteral("press.zub"));
    run(SaveCommand);
    ASSERT_TRUE(QFile::exists(dialogs.saveFile));
    EXPECT_FALSE(project.IsModified());

    // A new project has no notes, and the window that stays open does not keep the old ones.
    run(NewCommand);
    EXPECT_TRUE(project.GetProjectNotes().isEmpty());
    EXPECT_TRUE(notesEdit()->toPlainText().isEmpty());
    notesWindow()->close();
    EXPECT_FALSE(project.IsModified()) << "closing the notes unchanged is no change";

    dialogs.openFile = dialogs.saveFile;
    run(OpenCommand);
    EXPECT_EQ(project.GetProjectNotes(), notes);
    EXPECT_TRUE(notesWindow()->isVisible());
    EXPECT_EQ(notesEdit()->toPlainText(), notes);
    EXPECT_FALSE(project.IsModified());
}

// Of the hazards of an access point only code 10 is in the fixture's language database: the
// open, which fills the hazard table more than once, names the others in one message, and the
// project opens all the same.
TEST_F(MainFrameProjectTest, HazardsWithoutDescriptionAreNamedInOneMessageWhenTheProjectOpens)
{
    project.AddAccessPoint(ZoneTest::makeZone({{10, 1}, {21, 1}, {22, 2}, {23, 1}}));
    const QString saved = path(QStringLiteral("unknown hazards.zub"));
    ASSERT_TRUE(project.OnSaveDocument(saved));
    run(NewCommand);
    frame->GetAnalisysView()->SetDocument(&project);
    host->boxes.clear();

    dialogs.openFile = saved;
    run(OpenCommand);
    QCoreApplication::processEvents();

    EXPECT_EQ(project.GetPathName(), saved);
    EXPECT_EQ(project.GetAccessPointCount(), 1);
    QStringList unknown;
    for (const DialogRecorder::ShownBox& box : host->boxes)
        if (box.prompt.startsWith(QLatin1String("Hazard description not found")))
            unknown.append(box.prompt);
    EXPECT_EQ(unknown, QStringList{QStringLiteral("Hazard description not found on database : 21, 22, 23.")})
        << qPrintable(unknown.join(QLatin1Char('\n')));
    frame->GetAnalisysView()->SetDocument(nullptr);
}

TEST_F(MainFrameProjectTest, NotesOfAProjectTheUserMayNotChangeAreReadOnly)
{
    project.SetProjectNotes(QStringLiteral("Check the guards"));
    setUserCanEdit(false);
    run(CMovrekDoc::ViewNotesCommand);
    EXPECT_TRUE(notesEdit()->isReadOnly());
    EXPECT_EQ(notesEdit()->toPlainText(), QStringLiteral("Check the guards"));
}

// The notes window stays open from one project to the next and from one user to the next: what
// is typed into it for a project the user may not change is refused as it would be in a window
// opened on that project, not shown as if it were kept.
TEST_F(MainFrameProjectTest, TheNotesWindowLeftOpenRefusesTypingIntoAProjectTheUserMayNotChange)
{
    run(CMovrekDoc::ViewNotesCommand);
    ASSERT_FALSE(notesEdit()->isReadOnly());
    setUserCanEdit(false);
    run(NewCommand);
    ASSERT_TRUE(notesWindow()->isVisible());
    QTest::keyClicks(notesEdit(), QStringLiteral("Check the guards"));
    EXPECT_EQ(notesEdit()->toPlainText(), QString()) << "the window shows what the project holds";
    EXPECT_TRUE(notesEdit()->isReadOnly());
    EXPECT_EQ(project.GetProjectNotes(), QString());
    EXPECT_FALSE(project.IsModified());
}

TEST_F(MainFrameProjectTest, TheNotesWindowLeftOpenReadOnlyTakesTypingIntoAProjectTheUserMayChange)
{
    setUserCanEdit(false);
    run(CMovrekDoc::ViewNotesCommand);
    ASSERT_TRUE(notesEdit()->isReadOnly());
    setUserCanEdit(true);
    run(NewCommand);
    ASSERT_TRUE(notesWindow()->isVisible());
    // The user comes back to the window and types.
    notesWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(notesWindow()));
    QTest::keyClicks(notesEdit(), QStringLiteral("Check the guards"));
    EXPECT_FALSE(notesEdit()->isReadOnly());
    EXPECT_EQ(project.GetProjectNotes(), QStringLiteral("Check the guards"));
}

TEST_F(MainFrameProjectTest, ClosingTheNotesOfAUserWhoMayNotEditStoresNothing)
{
    project.SetProjectNotes(QStringLiteral("Check the guards"));
    project.SetModifiedFlag(false);
    setUserCanEdit(false);
    run(CMovrekDoc::ViewNotesCommand);
    notesEdit()->setPlainText(QStringLiteral("Changed behind the user's back"));
    notesWindow()->close();
    EXPECT_EQ(project.GetProjectNotes(), QStringLiteral("Check the guards"));
    EXPECT_FALSE(project.IsModified());

    // Once the user may edit, closing keeps what the pane shows.
    setUserCanEdit(true);
    run(CMovrekDoc::ViewNotesCommand);
    notesEdit()->setPlainText(QStringLiteral("Ask for the PLr"));
    project.SetProjectNotes(QStringLiteral("Check the guards"));
    project.SetModifiedFlag(false);
    notesWindow()->close();
    EXPECT_EQ(project.GetProjectNotes(), QStringLiteral("Ask for the PLr"));
    EXPECT_TRUE(project.IsModified());
}

// Save is greyed for a user who may only read; its key must not save behind the greyed item.
TEST_F(MainFrameProjectTest, CtrlSSavesOnlyForAUserWhoMayEdit)
{
    QApplication::setActiveWindow(frame.get());
    frame->OnSelectView(10);
    frame->SetActiveView(frame->GetMainView(0));
    for (const bool canEdit : {false, true}) {
        setUserCanEdit(canEdit);
        project.OnNewDocument();
        dialogs.saveFile = path(canEdit ? QStringLiteral("editor.zub") : QStringLiteral("reader.zub"));
        dialogs.saveFileRequests.clear();
        auto* target = new KeyTarget(frame->GetMainView(0));
        target->usesKeys = false;
        target->show();
        target->setFocus();
        target->PressAndRelease(Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13"));
        delete target;
        EXPECT_EQ(dialogs.saveFileRequests.size(), canEdit ? 1 : 0) << canEdit;
        EXPECT_EQ(QFile::exists(dialogs.saveFile), canEdit);
        EXPECT_EQ(project.GetPathName().isEmpty(), !canEdit);
    }
}

TEST_F(MainFrameProjectTest, TheDocumentFocusesAFieldOfTheProjectFormByItsId)
{
    // The program gives the form its project as it makes the frame.
    auto* form = qobject_cast<RiskAssessmentUI::CZubProjectInfoFrm*>(frame->GetInfoFrm());
    ASSERT_NE(form, nullptr);
    form->SetDocument(&project);
    frame->FocusInfoFormControl(CMovrekDoc::ResponsibleControlId);
    ASSERT_NE(form->focusWidget(), nullptr);
    EXPECT_EQ(form->focusWidget()->objectName(), QString::number(CMovrekDoc::ResponsibleControlId));
    EXPECT_TRUE(qobject_cast<QLineEdit*>(form->focusWidget()));
}

TEST_F(MainFrameProjectTest, TheWindowTitleNamesTheProjectAndShowsUnsavedChanges)
{
    // The title the frame holds is the one the window shows: no placeholder is left in it.
    const auto expectTitle = [this](const QString& expected) {
        EXPECT_EQ(frame->windowTitle(), expected);
        EXPECT_EQ(shownTitle(), expected);
    };
    expectTitle(QStringLiteral("Untitled - Qentar"));
    EXPECT_TRUE(frame->windowFilePath().isEmpty());

    run(CMovrekDoc::ViewNotesCommand);
    QTest::keyClicks(notesEdit(), QStringLiteral("x"));
    expectTitle(QStringLiteral("Untitled* - Qentar"));

    dialogs.saveFile = path(QStringLiteral("press.zub"));
    run(SaveCommand);
    expectTitle(QStringLiteral("press.zub - Qentar"));
    EXPECT_EQ(frame->windowFilePath(), dialogs.saveFile);

    run(NewCommand);
    expectTitle(QStringLiteral("Untitled - Qentar"));
    EXPECT_TRUE(frame->windowFilePath().isEmpty());

    dialogs.openFile = dialogs.saveFile;
    run(OpenCommand);
    expectTitle(QStringLiteral("press.zub - Qentar"));
    EXPECT_EQ(frame->windowFilePath(), dialogs.saveFile);
    QTest::keyClicks(notesEdit(), QStringLiteral("y"));
    expectTitle(QStringLiteral("press.zub* - Qentar"));

    // A project's name is shown as it is, brackets and all.
    dialogs.saveFile = path(QStringLiteral("guard [*].zub"));
    run(SaveAsCommand);
    EXPECT_EQ(shownTitle(), QStringLiteral("guard [*].zub - Qentar"));
    QTest::keyClicks(notesEdit(), QStringLiteral("z"));
    EXPECT_EQ(shownTitle(), QStringLiteral("guard [*].zub* - Qentar"));
}

TEST_F(MainFrameProjectTest, ARecentFileThatIsGoneIsNamedAndLeavesTheProjectAsItWas)
{
    const QString gone = path(QStringLiteral("gone.zub"));
    recent->Add(gone);
    run(CMovrekDoc::ViewNotesCommand);
    QTest::keyClicks(notesEdit(), QStringLiteral("unsaved"));

    run(CRecentFileList::FirstCommand);
    ASSERT_EQ(host->boxes.size(), 1u) << "nothing is asked about the open project first";
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("The file '%1' was not found. It is removed from the list of "
                                                    "recent files.")
                                         .arg(QDir::toNativeSeparators(gone)));
    EXPECT_TRUE(recent->GetFiles().isEmpty());
    EXPECT_EQ(project.GetProjectNotes(), QStringLiteral("unsaved"));
    EXPECT_TRUE(project.IsModified());
}

// A project file whose hazard holds a contact force that is no number: File > Open names the
// field, and the project that was open stays, with its notes and its file, as does the file.
TEST_F(MainFrameProjectTest, ADamagedFileOpenedFromTheMenuNamesItsFaultAndLeavesTheOpenProject)
{
    ASSERT_NO_FATAL_FAILURE(saveProjectWithNotes());

    const QString damaged = path(QStringLiteral("damaged.zub"));
    {
        CMovrekDoc source;
        source.GetAccessPointsArray().Add(ZoneTest::makeZone());
        ZoneTest::modeNamed(*source.GetAccessPointsArray().GetAt(0), QStringLiteral("Normal"))
            ->GetAt(0)
            ->GetCollabParams()
            .SetForce(qQNaN());
        ASSERT_TRUE(source.OnSaveDocument(damaged));
    }
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    host->boxes.clear();

    dialogs.openFile = damaged;
    run(OpenCommand);
    const QStringList prompts = promptsShown();
    ASSERT_EQ(prompts.size(), 1);
    const QString& prompt = prompts[0];
    EXPECT_TRUE(prompt.startsWith(QStringLiteral("Failed to load project file:\n") + damaged)) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains(QStringLiteral("contact force nan outside"))) << prompt.toStdString();
    expectSavedProjectStays();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

// A file far larger than any project, though it begins as one: File > Open refuses it before
// reading it and says why, and the project that was open stays. At its real size it opens.
TEST_F(MainFrameProjectTest, AFileLargerThanAnyProjectIsRefusedUnreadWhenOpenedFromTheMenu)
{
    ASSERT_NO_FATAL_FAILURE(saveProjectWithNotes());

    const QString large = path(QStringLiteral("large.zub"));
    {
        CMovrekDoc source;
        source.SetProjectNotes(QStringLiteral("Read in full"));
        ASSERT_TRUE(source.OnSaveDocument(large));
    }
    const qint64 realSize = QFileInfo(large).size();
    dialogs.openFile = large;
    for (const qint64 size : {MaxProjectFileBytes + 1, realSize}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(padFileTo(large, size));
        host->boxes.clear();
        run(OpenCommand);
        if (size == realSize) {
            EXPECT_TRUE(promptsShown().isEmpty());
            EXPECT_EQ(project.GetPathName(), large);
            EXPECT_EQ(notesEdit()->toPlainText(), QStringLiteral("Read in full"));
            continue;
        }
        EXPECT_EQ(promptsShown(), QStringList(QStringLiteral("Failed to load project file:\n%1\n\nException message:\n"
                                                             "The file is larger than 512 MB, no project is that large.\n")
                                                  .arg(large)));
        expectSavedProjectStays();
    }
}

// A pipe chosen in File > Open or listed among the recent files is refused at once, without
// waiting for a writer, and the project that was open stays.
TEST_F(MainFrameProjectTest, APipeOpenedFromTheMenuOrTheRecentFilesIsRefusedWithoutWaiting)
{
    ASSERT_NO_FATAL_FAILURE(saveProjectWithNotes());
    for (const int command : {OpenCommand, CRecentFileList::FirstCommand}) {
        SCOPED_TRACE(command);
        host->boxes.clear();
        EXPECT_FALSE(WaitedOnPipe(QStringLiteral("pipe.zub"), [&](const QString& pipe) {
            dialogs.openFile = pipe;
            if (command != OpenCommand)
                recent->Add(pipe);
            run(command);
        }));
        EXPECT_EQ(promptsShown(), QStringList(QStringLiteral("ERROR: The selected file is not a valid Qentar project file.")));
        EXPECT_EQ(project.GetPathName(), dialogs.saveFile);
        EXPECT_EQ(notesEdit()->toPlainText(), QStringLiteral("Check the guards"));
    }
}

// A save killed while it wrote its copy aside left the copy beside the project: File > Save
// removes it.
TEST_F(MainFrameProjectTest, SavingFromTheMenuRemovesTheCopyAsideOfAKilledSave)
{
    dialogs.saveFile = path(QStringLiteral("press.zub"));
    run(SaveCommand);
    const QString stale = dialogs.saveFile + QStringLiteral(".saving-Kil1ed");
    ASSERT_TRUE(QFile::copy(dialogs.saveFile, stale));

    run(CMovrekDoc::ViewNotesCommand);
    QTest::keyClicks(notesEdit(), QStringLiteral("x"));
    run(SaveCommand);
    EXPECT_FALSE(project.IsModified());
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("press.zub")});
}

TEST_F(MainFrameProjectTest, SaveAsStartsBesideTheProjectOrInTheProjectsFolder)
{
    const QString projects = path(QStringLiteral("projects"));
    host->SetProjectsPath(projects);
    const auto startedIn = [this] { return dialogs.saveFileRequests.last().section(QLatin1Char('|'), 0, 0); };

    run(SaveAsCommand);
    EXPECT_EQ(startedIn(), projects + QStringLiteral("/Untitled"));

    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("elsewhere")));
    dialogs.saveFile = path(QStringLiteral("elsewhere/press.zub"));
    run(SaveAsCommand);
    ASSERT_TRUE(QFile::exists(dialogs.saveFile));
    run(SaveAsCommand);
    EXPECT_EQ(startedIn(), dialogs.saveFile);
}

} // namespace
