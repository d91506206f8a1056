#include "AppServicesFixture.h"
#include "NextModalDialog.h"
#include "ReadOnlyScope.h"
#include "app/CQentarUsersDb.h"
#include "controls/CEditBrowseFolderButton.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/CUserPathManagerDlg.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>

using RiskAssessmentUI::CUserPathManagerDlg;

namespace {

const QString InvalidFolder = QStringLiteral("The folder or path '%1' does not exist or is invalid.");
const QString UdmNotWritable =
    QStringLiteral("The selected UDM folder is not accesible for Read and Write operations, you can not use this folder.");
const QString UdmWithoutVdma =
    QStringLiteral("You've setup UDM folder but VDMA folder is not set, VDMA may be used by UDM and will not work "
                   "properlywhen PL sources come from VDMA libraries and the folder is not setup.\nContinue?");

// The user "tester" logged on over a copy of the shipped users database; the folders live in
// a temporary folder: "projects", "vdma", "VDMA", "other", "udm" and the file "notes.txt".
class UserPathManagerDialog : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        ASSERT_TRUE(root.isValid());
        ::chmod(QFile::encodeName(root.path()).constData(), 0755); // reachable by the unprivileged user
        for (const char* name : {"projects", "vdma", "VDMA", "other", "udm"})
            ASSERT_TRUE(QDir(root.path()).mkdir(QLatin1String(name)));
        QFile file(path("notes.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QString users = path("qentar.sqlite");
        ASSERT_TRUE(QFile::copy(QDir(builtProgramFolder()).filePath(QStringLiteral("qentar.sqlite")), users));
        QFile::setPermissions(users, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ASSERT_EQ(host->GetUsersDb().Open(users), 1);
        user.Usuario = QStringLiteral("tester");
        user.Perfil = 1;
        user.PathZub = path("projects");
        user.PathVDMAFolder = path("vdma");
        user.PathImageFolder = path("other"); // none would show the program's picture folder
        ASSERT_EQ(host->GetUsersDb().AddUserToDb(user), 1);
        host->SetLoggedUser(user, true);
    }

    QString path(const char* name) const { return QDir(root.path()).filePath(QLatin1String(name)); }

    // What the user left in the dialog after OK.
    struct Outcome
    {
        int result = 0;
        bool stayedOpen = false;
        int focused = 0; // the id of the edit with the focus, its text all selected
    };
    // Opens the dialog, types the folders given (edit id -> text) and presses OK; a dialog
    // that stays open is then cancelled.
    Outcome okWith(const std::map<int, QString>& typed)
    {
        Outcome outcome;
        NextModalDialog<CUserPathManagerDlg> answer([&](CUserPathManagerDlg& shown) {
            for (const auto& [id, text] : typed)
                shown.findChild<QLineEdit*>(QString::number(id))->setText(text);
            QTest::mouseClick(shown.findChild<QPushButton*>(QStringLiteral("1")), Qt::LeftButton);
            outcome.stayedOpen = shown.isVisible();
            if (auto* edit = qobject_cast<QLineEdit*>(shown.focusWidget());
                edit && outcome.stayedOpen && edit->selectedText() == edit->text())
                outcome.focused = edit->objectName().toInt();
            if (outcome.stayedOpen)
                shown.reject();
        });
        outcome.result = CUserPathManagerDlg(*host).DoModal();
        return outcome;
    }
    // The folders as the users database keeps them for the user.
    dbUserData saved()
    {
        dbUserData read;
        read.Usuario = user.Usuario;
        EXPECT_EQ(host->GetUsersDb().UserLogin(read), 1);
        return read;
    }

    QTemporaryDir root;
    dbUserData user;
};

TEST_F(UserPathManagerDialog, ShowsTheFoldersAndSavesThemOnOk)
{
    insert("MOVREK_UI", {{"LABEL_PROJECTS", "Projekte:"}});
    QStringList labels;
    QString projects;
    NextModalDialog<CUserPathManagerDlg> answer([&](CUserPathManagerDlg& shown) {
        for (int id : {1621, 1622, 1623, 1624, 2102, 1625, 1628, 2015})
            labels << shown.findChild<QLabel*>(QString::number(id))->text();
        projects = shown.findChild<CustomUICtrls::CEditBrowseFolderButton*>(QStringLiteral("1613"))->text();
        shown.findChild<QLineEdit*>(QStringLiteral("1614"))->setText(path("other"));
        shown.findChild<QLineEdit*>(QStringLiteral("1630"))->setText(path("udm"));
        QTest::mouseClick(shown.findChild<QPushButton*>(QStringLiteral("1")), Qt::LeftButton);
        if (shown.isVisible())
            shown.reject();
    });
    CUserPathManagerDlg dialog(*host);
    EXPECT_EQ(dialog.DoModal(), MsgBox::IDOK);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Folder's Manager"));
    EXPECT_EQ(labels, QStringList({"Projekte:", "Reports and other documents:",
                                   "Access Point templates, Hazards Templates etc.:", "Layout elements blocks:",
                                   "Templates for Report generation:", "User image's folders:", "VDMA Library folder:",
                                   "Universal Product Databases:"}));
    EXPECT_EQ(projects, path("projects"));
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(host->GetReportsPath(), path("other"));
    EXPECT_EQ(host->GetUserUDMFolder(), path("udm"));
    const dbUserData read = saved();
    EXPECT_EQ(read.PathDocuments, path("other"));
    EXPECT_EQ(read.PathUDMFolder, path("udm"));
    EXPECT_EQ(read.PathZub, path("projects"));
}

TEST_F(UserPathManagerDialog, RefusesWhatIsNoFolderAtTheFirstOneAndStoresNothing)
{
    struct Case
    {
        const char* name;
        std::map<int, QString> typed;
        int focused;
        QString named; // the folder text the message names
    };
    const QString file = path("notes.txt");
    const QString missing = path("missing");
    const Case cases[] = {
        {"a file", {{1614, file}}, 1614, file},
        {"a missing folder", {{2103, missing}}, 2103, missing},
        {"a network share name", {{1626, QStringLiteral("//server/share")}}, 1626, QStringLiteral("//server/share")},
        {"the first of two, in the table's order", {{1630, missing}, {1629, file}}, 1629, file},
        {"report templates before user images", {{1626, missing}, {2103, file}}, 2103, file},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host->boxes.clear();
        const Outcome outcome = okWith(c.typed);
        EXPECT_EQ(outcome.result, MsgBox::IDCANCEL);
        EXPECT_TRUE(outcome.stayedOpen);
        EXPECT_EQ(outcome.focused, c.focused);
        ASSERT_EQ(host->boxes.size(), 1u);
        EXPECT_EQ(host->boxes[0].prompt, InvalidFolder.arg(c.named));
        EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
        EXPECT_EQ(host->GetLoggedUser(), user);
        EXPECT_EQ(saved(), user);
    }
}

TEST_F(UserPathManagerDialog, AUdmFolderWithoutVdmaAsksFirst)
{
    for (int reply : {MsgBox::IDNO, MsgBox::IDCANCEL, MsgBox::IDYES}) {
        SCOPED_TRACE(reply);
        host->boxes.clear();
        host->boxAnswers = {reply};
        const Outcome outcome = okWith({{1629, QString()}, {1630, path("udm")}});
        // After Yes the VDMA folder, now empty, changed: its notice follows.
        ASSERT_EQ(host->boxes.size(), reply == MsgBox::IDYES ? 2u : 1u);
        EXPECT_EQ(host->boxes[0].prompt, UdmWithoutVdma);
        EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION));
        EXPECT_EQ(outcome.stayedOpen, reply != MsgBox::IDYES);
        EXPECT_EQ(host->GetUserUDMFolder(), reply == MsgBox::IDYES ? path("udm") : QString());
    }
    EXPECT_EQ(saved().PathUDMFolder, path("udm"));
    EXPECT_TRUE(saved().PathVDMAFolder.isEmpty());
}

TEST_F(UserPathManagerDialog, AnEmptyUdmFolderPassesWithoutQuestions)
{
    const Outcome outcome = okWith({{1629, QString()}, {1630, QString()}, {1613, QString()}});
    EXPECT_EQ(outcome.result, MsgBox::IDOK);
    // Only the notice of the VDMA folder that changed, empty while the language has no text.
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->boxes[0].prompt.isEmpty());
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION));
    EXPECT_TRUE(saved().PathUDMFolder.isEmpty());
    EXPECT_TRUE(saved().PathZub.isEmpty());
}

TEST_F(UserPathManagerDialog, AUdmFolderThisUserCannotWriteIsRefused)
{
    const QString udm = path("udm");
    QFile marker(QDir(udm).filePath(QStringLiteral("catalog.db")));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    Outcome outcome;
    {
        ReadOnlyScope readOnly(udm, marker.fileName());
        outcome = okWith({{1630, udm}});
    }
    EXPECT_TRUE(outcome.stayedOpen);
    EXPECT_EQ(outcome.focused, 1630);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, UdmNotWritable);
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
    EXPECT_TRUE(host->GetUserUDMFolder().isEmpty());
    EXPECT_TRUE(saved().PathUDMFolder.isEmpty());
}

TEST_F(UserPathManagerDialog, AChangedVdmaFolderTellsThatTheLibrariesReloadAtStartUp)
{
    insert("MOVREK_UI", {{"MSG_VDMARELOAD", "Restart to read the VDMA libraries."}});
    struct Case
    {
        const char* name;
        QString vdma;
        bool notice;
    };
    const Case cases[] = {
        {"unchanged", path("vdma"), false},
        {"another folder", path("other"), true},
        {"only the letter case", path("VDMA"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host->boxes.clear();
        const Outcome outcome = okWith({{1629, c.vdma}});
        EXPECT_EQ(outcome.result, MsgBox::IDOK);
        EXPECT_EQ(saved().PathVDMAFolder, c.vdma);
        if (c.notice) {
            ASSERT_EQ(host->boxes.size(), 1u);
            EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("Restart to read the VDMA libraries."));
            EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION));
        } else {
            EXPECT_TRUE(host->boxes.empty());
        }
        host->SetUserVDMAFolder(path("vdma")); // the next opening starts from the first folder
    }
}

TEST_F(UserPathManagerDialog, AFailedSaveKeepsTheDialogOpen)
{
    host->SetLoggedUser(user, false); // nobody logged on: the database refuses
    const Outcome outcome = okWith({{1614, path("other")}});
    EXPECT_TRUE(outcome.stayedOpen);
    EXPECT_EQ(host->GetReportsPath(), path("other")); // kept in the application for this run
    EXPECT_TRUE(saved().PathDocuments.isEmpty());
}

TEST_F(UserPathManagerDialog, CancelStoresNothing)
{
    NextModalDialog<CUserPathManagerDlg> answer([&](CUserPathManagerDlg& shown) {
        shown.findChild<QLineEdit*>(QStringLiteral("1614"))->setText(path("other"));
        QTest::mouseClick(shown.findChild<QPushButton*>(QStringLiteral("2")), Qt::LeftButton);
        if (shown.isVisible())
            shown.done(QDialog::Accepted);
    });
    EXPECT_EQ(CUserPathManagerDlg(*host).DoModal(), MsgBox::IDCANCEL);
    EXPECT_EQ(host->GetLoggedUser(), user);
    EXPECT_EQ(saved(), user);
}

} // namespace
