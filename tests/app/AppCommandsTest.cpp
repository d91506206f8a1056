#include "AppServicesFixture.h"
#include "KeyTarget.h"
#include "RecordingApp.h"
#include "app/CAboutDlg.h"
#include "app/CExModuleManager.h"
#include "app/CLanguageChange.h"
#include "app/CModuleMessageFilter.h"
#include "app/CQentarMessageBox.h"
#include "app/CWindowPlacement.h"
#include "document/IFrameDocument.h"
#include "app/IModuleMessageFilter.h"
#include "platform/CSettingsStore.h"
#include "platform/CppSQLite3DB.h"
#include "plcalc/diagram/CPLDiagramData.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>

namespace {
const QString StoreError = QStringLiteral("ERROR: Error writing configuration to database, maybe database is open.");
} // namespace

// ---------------------------------------------------------------- message boxes

TEST(AppMessageBox, IconFollowsTheButtonsUnlessTheStyleNamesOneAndTheCaptionIsTheProgram)
{
    struct Case
    {
        unsigned style;
        QMessageBox::Icon icon;
    };
    const Case cases[] = {
        {MsgBox::MB_OK, QMessageBox::Warning},
        {MsgBox::MB_OKCANCEL, QMessageBox::Warning},
        {MsgBox::MB_YESNO, QMessageBox::Question},
        {MsgBox::MB_YESNOCANCEL, QMessageBox::Question},
        {MsgBox::MB_ABORTRETRYIGNORE, QMessageBox::NoIcon},
        {MsgBox::MB_RETRYCANCEL, QMessageBox::NoIcon},
        {MsgBox::MB_OK | MsgBox::MB_ICONERROR, QMessageBox::Critical},
        {MsgBox::MB_YESNO | MsgBox::MB_ICONEXCLAMATION, QMessageBox::Warning},
        {MsgBox::MB_OKCANCEL | MsgBox::MB_ICONQUESTION, QMessageBox::Question},
        {MsgBox::MB_ABORTRETRYIGNORE | MsgBox::MB_ICONINFORMATION, QMessageBox::Information},
    };
    for (const Case& c : cases) {
        const auto box = CQentarMessageBox::Create(nullptr, QStringLiteral("text"), c.style, QLocale::c());
        EXPECT_EQ(box->icon(), c.icon) << "style " << c.style;
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Qentar")) << "style " << c.style;
        EXPECT_EQ(box->text(), QStringLiteral("text"));
    }
}

TEST(AppMessageBox, ButtonsSpeakTheUsersLanguage)
{
    const auto english = CQentarMessageBox::Create(nullptr, {}, MsgBox::MB_YESNOCANCEL, QLocale(QStringLiteral("en-US")));
    const QString englishNo = english->button(QMessageBox::No)->text();
    const auto german = CQentarMessageBox::Create(nullptr, {}, MsgBox::MB_YESNOCANCEL, QLocale(QStringLiteral("de-DE")));
    if (german->button(QMessageBox::No)->text() == englishNo)
        GTEST_SKIP() << "Qt's German translations are not installed";
    EXPECT_EQ(german->button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
    EXPECT_EQ(german->button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
}

// ---------------------------------------------------------------- about box

TEST(AboutDlg, ShowsVersionUserCopyrightAndTranslatedCloseButton)
{
    RecordingApp app;
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("OK_BUTTON")}] = QStringLiteral("Aceptar");
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_COPYRIGHT")}] = QStringLiteral("(c) us");
    CAboutDlg dialog(app, QStringLiteral("7.5.0.3"), QStringLiteral("maria"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("1240"))->text(),
              QStringLiteral("Version: 7.5.0.3\nLogged as: maria"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("1232"))->text(), QStringLiteral("(c) us"));
    auto* close = dialog.findChild<QPushButton*>(QStringLiteral("1"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QStringLiteral("Aceptar"));
    EXPECT_FALSE(close->icon().isNull()) << "the shared close picture";
    dialog.show();
    close->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(AboutDlg, UnknownKeysKeepTheEnglishTexts)
{
    RecordingApp app;
    CAboutDlg dialog(app, {}, {});
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("1"))->text(), QStringLiteral("Ok"));
    EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("1232"))->text().isEmpty());
}

// ---------------------------------------------------------------- window placement

TEST(WindowPlacement, ComesBackAtItsPlaceButHidden)
{
    QTemporaryDir config;
    CSettingsStore settings(QStringLiteral("Software\\Qentar\\Qentar"), config.path());
    CWindowPlacement placement(settings);
    QRect rect;
    int flags = 5, show = 1;
    EXPECT_FALSE(placement.Load(rect, flags, show));
    EXPECT_EQ(show, CWindowPlacement::SW_HIDE);
    EXPECT_EQ(flags, 5);

    QMainWindow before;
    before.setGeometry(110, 120, 640, 480);
    ASSERT_TRUE(placement.Store(before));
    ASSERT_TRUE(placement.Load(rect, flags, show));
    EXPECT_EQ(rect, QRect(110, 120, 640, 480));
    EXPECT_EQ(show, CWindowPlacement::SW_HIDE);
    EXPECT_EQ(settings.GetInt(QStringLiteral("Workspace\\WindowPlacement"), QStringLiteral("ShowCmd"), 0),
              quint32(CWindowPlacement::SW_SHOWNORMAL));

    QMainWindow after;
    after.show();
    ASSERT_TRUE(placement.Restore(after));
    EXPECT_EQ(after.geometry(), QRect(110, 120, 640, 480));
    EXPECT_FALSE(after.isVisible());
}

// ---------------------------------------------------------------- module key filter

namespace {
// A module's view framework that records the key presses it is offered and takes them on request.
class FakeFramework : public QWidget, public IModuleMessageFilter
{
    Q_OBJECT
    Q_INTERFACES(IModuleMessageFilter)
public:
    FakeFramework(QString name, QStringList& offers, bool takes)
        : m_name(std::move(name)), m_offers(offers), m_takes(takes)
    {
    }
    bool PreTranslateMessage(QKeyEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        m_offers << QStringLiteral("%1:%2").arg(m_name).arg(event->key());
        return m_takes;
    }

private:
    QString m_name;
    QStringList& m_offers;
    bool m_takes;
};
} // namespace

// Framework modules (the PL diagram test module, loaded twice) around a plain-view module.
class ModuleKeyFilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/modulos"));
        for (const char* name : {"TestPLDiagram.so", "TestPLTree.so", "TestPLDiagram.so"})
            ASSERT_NE(modules.LoadModule(folder.filePath(QLatin1String(name))), nullptr)
                << "build the test modules first: " << name;
        qApp->installEventFilter(&filter);
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&filter);
        modules.UnloadModules();
    }

    // Sends Ctrl+Tab to the target; whether the target got it.
    bool ctrlTabReachesTarget()
    {
        KeyTarget target;
        target.PressAndRelease(Qt::Key_Tab, Qt::ControlModifier);
        return target.received == 1;
    }

    CExModuleManager modules;
    QMainWindow window;
    QWidget* mainWindow = &window;
    CModuleMessageFilter filter{modules, [this] { return mainWindow; }};
    QStringList offers;
};

TEST_F(ModuleKeyFilterTest, OffersKeysToFrameworksInModuleOrderUntilOneTakesIt)
{
    const QString tab = QString::number(Qt::Key_Tab);
    struct Case
    {
        bool firstTakes, secondTakes;
        QStringList offers;
        bool reachesTarget;
    };
    const Case cases[] = {
        {false, false, {"first:" + tab, "second:" + tab}, true},
        {false, true, {"first:" + tab, "second:" + tab}, false},
        {true, true, {"first:" + tab}, false},
    };
    for (const Case& c : cases) {
        offers.clear();
        modules.SetModuleFrameWork(0, new FakeFramework(QStringLiteral("first"), offers, c.firstTakes));
        modules.SetModuleFrameWork(1, new FakeFramework(QStringLiteral("plain"), offers, true));
        modules.SetModuleFrameWork(2, new FakeFramework(QStringLiteral("second"), offers, c.secondTakes));
        EXPECT_EQ(ctrlTabReachesTarget(), c.reachesTarget) << c.firstTakes << c.secondTakes;
        EXPECT_EQ(offers, c.offers) << c.firstTakes << c.secondTakes;
        modules.DestroyModuleViews();
    }
}

TEST_F(ModuleKeyFilterTest, WithoutMainWindowKeysGoTheirUsualWay)
{
    modules.SetModuleFrameWork(0, new FakeFramework(QStringLiteral("first"), offers, true));
    mainWindow = nullptr;
    EXPECT_TRUE(ctrlTabReachesTarget());
    EXPECT_TRUE(offers.isEmpty());
}

// ---------------------------------------------------------------- language change

namespace {
// A project that counts what the language change does to it.
class LanguageChangeDocument : public IFrameDocument
{
public:
    bool modified = false;
    bool saveWorks = true;
    int saves = 0;

    int GetAccessPointCount() const override { return 0; }
    int GetLayoutElementCount() const override { return 0; }
    int GetAssessmentType() const override { return 0; }
    int GetPLCalculationModule() const override { return 0; }
    void SetPLCalculationModule(int) override {}
    bool IsModified() const override { return modified; }
    void SetModifiedFlag(bool flag) override { modified = flag; }
    bool DoFileSave() override
    {
        ++saves;
        modified = modified && !saveWorks;
        return saveWorks;
    }
    bool SaveModified() override { return true; }
    void UpdateAllViews(QWidget*, qintptr) override {}
    PerformanceLevelCalculation::CPLDiagramData& GetPLGfxData() override { return model; }

private:
    PerformanceLevelCalculation::CPLDiagramData model;
};
} // namespace

// The services over the fixture's language database and a copy of the shipped users
// database offering a second language, and a logged user.
class LanguageChangeTest : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        insert("MOVREK_UI", {{"MSG_APPRESTART", "Restart to apply"}, {"MSG_SAVEONQUIT", "Save changes?"}});
        usersPath = dir.filePath(QStringLiteral("qentar.sqlite"));
        ASSERT_TRUE(QFile::copy(QDir(builtProgramFolder()).filePath(QStringLiteral("qentar.sqlite")), usersPath));
        {
            CppSQLite3DB connection;
            connection.open(usersPath);
            connection.execDML(QStringLiteral("INSERT INTO Idiomas VALUES (10, 'Deutsch', 'DE', 1031, 1252)"));
        }
        CQentarUsersDb& users = host->GetUsersDb();
        ASSERT_EQ(users.Open(usersPath), 1);
        user.Usuario = QStringLiteral("tester");
        ASSERT_EQ(users.AddUserToDb(user), 1);
        host->SetLoggedUser(user, true);
        std::vector<ZubLanguage> languages;
        ASSERT_EQ(users.GetLanguageSet(languages), 2);
        chosen = languages.front().id == 10 ? languages.front() : languages.back();
    }

    CLanguageChange change(bool pickerOk)
    {
        const auto pick = [this, pickerOk](const ZubLanguage& current, ZubLanguage& picked) {
            presetId = current.id;
            if (pickerOk)
                picked = chosen;
            return pickerOk;
        };
        return CLanguageChange(*host, settings, pick, &document, [this] { ++closes; });
    }

    // The stored configuration language and the stored language of the user.
    std::pair<int, int> storedLanguages() const
    {
        CQentarUsersDb users;
        EXPECT_EQ(users.Open(usersPath), 1);
        ZubLanguage language;
        users.ReadZubCfgInfo(language);
        dbUserData stored = user;
        users.UserLogin(stored);
        return {language.id, stored.Idioma};
    }

    QStringList prompts() const
    {
        QStringList shown;
        for (const auto& box : host->boxes)
            shown << box.prompt;
        return shown;
    }

    QTemporaryDir config;
    CSettingsStore settings{QStringLiteral("Software\\Qentar\\Qentar"), config.path()};
    QString usersPath;
    dbUserData user;
    ZubLanguage chosen;
    LanguageChangeDocument document;
    int presetId = -1, closes = 0;
};

TEST_F(LanguageChangeTest, RunsTheSequenceOrStopsWithNothingChanged)
{
    const int english = ZubLanguage().id;
    struct Case
    {
        const char* name;
        bool pickerOk, modified, saveWorks;
        std::deque<int> answers;
        QStringList prompts;
        bool changed;
        int saves;
        bool modifiedAfter;
    };
    const QStringList restartOnly = {"Restart to apply"};
    const QStringList restartAndSave = {"Restart to apply", "Save changes?"};
    const Case cases[] = {
        {"cancel in picker", false, true, true, {}, {}, false, 0, true},
        {"unmodified project", true, false, true, {}, restartOnly, true, 0, false},
        {"cancel at save question", true, true, true, {MsgBox::IDOK, MsgBox::IDCANCEL}, restartAndSave, false, 0, true},
        {"yes saves", true, true, true, {MsgBox::IDOK, MsgBox::IDYES}, restartAndSave, true, 1, false},
        {"no discards the changes", true, true, true, {MsgBox::IDOK, MsgBox::IDNO}, restartAndSave, true, 0, false},
        {"failed save stops", true, true, false, {MsgBox::IDOK, MsgBox::IDYES}, restartAndSave, false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host->boxes.clear();
        host->boxAnswers = c.answers;
        closes = 0;
        document = LanguageChangeDocument();
        document.modified = c.modified;
        document.saveWorks = c.saveWorks;
        host->SetLanguage(ZubLanguage());
        ASSERT_EQ(host->GetUsersDb().WriteZubCfgInfo(ZubLanguage()), 1);
        ASSERT_EQ(host->GetUsersDb().UpdateUserLanguage(user), 1);
        ASSERT_TRUE(settings.WriteInt(QStringLiteral("Workspace\\Bars"), QStringLiteral("Count"), 3));

        EXPECT_EQ(change(c.pickerOk).Run(), c.changed);
        EXPECT_EQ(presetId, english);
        EXPECT_EQ(prompts(), c.prompts);
        EXPECT_EQ(document.saves, c.saves);
        EXPECT_EQ(document.modified, c.modifiedAfter);
        const int expected = c.changed ? chosen.id : english;
        EXPECT_EQ(host->GetLanguage().id, expected);
        EXPECT_EQ(storedLanguages(), std::make_pair(expected, expected));
        EXPECT_EQ(closes, c.changed ? 1 : 0);
        EXPECT_EQ(settings.KeyExists(QStringLiteral("Workspace")), !c.changed);
        EXPECT_EQ(db.IsOpened(), !c.changed);
        ZubLanguage english;
        if (!db.IsOpened()) {
            ASSERT_EQ(db.Open(english), 1);
        }
    }
}

TEST_F(LanguageChangeTest, FailedStoringWarnsAndTheChangeGoesOn)
{
    {
        CppSQLite3DB connection;
        connection.open(usersPath);
        connection.execDML(QStringLiteral("DELETE FROM Configuracion"));
    }
    EXPECT_TRUE(change(true).Run());
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes[1].prompt, StoreError);
    EXPECT_EQ(host->boxes[1].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
    EXPECT_EQ(storedLanguages().second, chosen.id);
    EXPECT_EQ(host->GetLanguage().id, chosen.id);
    EXPECT_EQ(closes, 1);
}

#include "AppCommandsTest.moc"
