#include "AppServicesFixture.h"
#include "../controls/grid/GridTestSupport.h"
#include "ScopedHome.h"
#include "TestData.h"
#include "TestDictionaries.h"
#include "TraceRecorder.h"
#include "app/CMainFrame.h"
#include "app/CModulesInfoDlg.h"
#include "app/CQentarModulesPane.h"
#include "app/CQentarLanguageDb.h"
#include "app/CSessionLogOn.h"
#include "app/CStartup.h"
#include "app/MenuTranslator.h"
#include "NextModalDialog.h"
#include "document/CMovrekDoc.h"
#include "riskui/CUserPathManagerDlg.h"
#include "riskui/CZoneViewFrm.h"
#include "riskui/CZubProjectInfoFrm.h"
#include "riskui/hrn/CHRNCalculationFactor.h"
#include "platform/CEnumSpellingError.h"
#include "platform/CSecretStore.h"
#include "platform/CSettingsStore.h"
#include "platform/CppSQLite3DB.h"
#include "plcalc/PLWarningTexts.h"
#include "productdb/manager/CUDMLibManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>
#include <ostream>

namespace {
const QString UsersDbError =
    QStringLiteral("ERROR: Could not read qentar config database, the application could not continue.");
const QString ConfigError = QStringLiteral("ERROR: Could not read initial configuration, the application will stop now.");
const QString ModulesError = QStringLiteral("Failed to load extended modules.");
// Asked at the end of a start-up whose library folders are there and that opened no database,
// while an update server is set.
const QString UpdateQuestion = QStringLiteral("Do you want to check for product databases right now?");

// The steps a full start-up announces, in their order.
const QStringList StartupSteps = {
    QStringLiteral("\nRunning start-up tasks..."),
    QStringLiteral("\nReading preferences..."),
    QStringLiteral("\nOpening users database..."),
    QStringLiteral("\nOpening language database..."),
    QStringLiteral("\nTranslating PL verification warnings..."),
    QStringLiteral("\nLoading extended modules..."),
    QStringLiteral("\nRegistering document template..."),
    QStringLiteral("\nLoading test validations..."),
    QStringLiteral("\nLoading default element pictures ..."),
    QStringLiteral("\nLoading layout resources ..."),
    QStringLiteral("\nLoading interface..."),
    QStringLiteral("\nLoading Completed!"),
    QStringLiteral("\nHiding splash Window."),
    QStringLiteral("\nCreating download image cache object..."),
    QStringLiteral("\nParsing command line...."),
    QStringLiteral("\nFile specified on command line..."),
    QStringLiteral("\nFinished processing command line..."),
    QStringLiteral("\nMain Window initialized."),
    QStringLiteral("\nFinished Init instance..."),
};

QString builtFile(const QString& name)
{
    // Test executables live in <build>/tests, the program folder is <build>/bin.
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../bin/") + name);
}

// Whether the library file is mapped into this process.
bool isMapped(const QString& path)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QFile::encodeName(path));
}

// Every entry below the folders, but those below `left`, with its size, time of change and
// content: what differs between two calls was written meanwhile. Permissions cannot tell, as
// they do not stop a test run as root.
QStringList startupWrittenState(const QStringList& folders, const QString& left)
{
    QStringList entries;
    for (const QString& folder : folders) {
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path == left || path.startsWith(left + QLatin1Char('/')))
                continue;
            const QFileInfo info = it.fileInfo();
            QFile file(path);
            const QByteArray content = info.isFile() && file.open(QIODevice::ReadOnly)
                ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()
                : QByteArray();
            entries << QStringLiteral("%1 %2 %3 %4")
                           .arg(path)
                           .arg(info.size())
                           .arg(info.lastModified().toMSecsSinceEpoch())
                           .arg(QLatin1String(content));
        }
    }
    entries.sort();
    return entries;
}

// Takes the write permissions off a folder and everything in it for the object's life, as
// an installed program folder has them.
class ReadOnlyProgramFolder
{
public:
    explicit ReadOnlyProgramFolder(const QString& folder)
        : m_folder(folder)
    {
        setWritable(false);
    }
    ~ReadOnlyProgramFolder() { setWritable(true); }
    ReadOnlyProgramFolder(const ReadOnlyProgramFolder&) = delete;
    ReadOnlyProgramFolder& operator=(const ReadOnlyProgramFolder&) = delete;

private:
    void setWritable(bool writable) const
    {
        const QFileDevice::Permissions read = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
        const QFileDevice::Permissions enter = QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
        const QFileDevice::Permissions write =
            writable ? QFile::WriteOwner | QFile::WriteUser : QFileDevice::Permissions();
        QStringList entries{m_folder};
        QDirIterator it(m_folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            entries << it.next();
        for (const QString& entry : entries)
            QFile::setPermissions(entry,
                                  read | write | (QFileInfo(entry).isDir() ? enter : QFileDevice::Permissions()));
    }

    QString m_folder;
};
// Counts the paint events of the widget it watches and how many had come when the trace first
// held the line: looked at before each paint and when asked.
struct PaintCounter : QObject
{
    explicit PaintCounter(QString line)
        : line(std::move(line))
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            look();
            ++paints;
        }
        return false;
    }
    void look()
    {
        if (paintsWhenTraced < 0 && TraceRecorder::lines().contains(line))
            paintsWhenTraced = paints;
    }

    const QString line;
    int paints = 0;
    int paintsWhenTraced = -1;
};

} // namespace

// Start-up against a program folder of its own, with the build's users and English databases
// and picture bundles and an empty modules folder, and a home of its own.
class StartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(programFile(QStringLiteral("databases"))));
        ASSERT_TRUE(QDir().mkpath(programFile(QStringLiteral("modulos"))));
        ASSERT_TRUE(QDir().mkpath(homeFolder()));
        // The user has set an update server; it is never reached, as no update runs here.
        ASSERT_TRUE(settings.WriteString(QStringLiteral("OnlineUpdate"), QStringLiteral("Host"),
                                         QStringLiteral("127.0.0.1")));
        for (const char* name : {"qentar.sqlite", "databases/MOVREKDATA_EN.DB", "MeasureRes.rcc", "SharedRes.rcc"}) {
            const QString from = builtFile(QLatin1String(name));
            ASSERT_TRUE(QFile::copy(from, programFile(QLatin1String(name)))) << "build the program first: "
                                                                              << qPrintable(from);
        }
    }

    void TearDown() override
    {
        // As the program ends: the main window goes before the services.
        document.SetFrame(nullptr);
        frame.reset();
        if (startup)
            startup->ExitInstance();
    }

    // As the program's own: the main window with the project document it shows, a new project in it.
    void makeStartup()
    {
        makeStartup([this] {
            frame = std::make_unique<CMainFrame>(host, settings, secrets, &document);
            frame->SetActiveDocument(&document);
            document.SetFrame(frame.get());
            if (auto* form = qobject_cast<RiskAssessmentUI::CZubProjectInfoFrm*>(frame->GetInfoFrm()))
                form->SetDocument(&document);
            document.OnNewDocument();
            return frame.get();
        });
    }
    void makeStartup(CStartup::MainWindowFactory createMainWindow)
    {
        startup = std::make_unique<CStartup>(host, settings, secrets, std::move(createMainWindow),
                                             [this] { return heldModifiers; });
    }

    bool run(const QStringList& arguments = {})
    {
        makeStartup();
        return startup->InitInstance(QStringList{programFile(QStringLiteral("qentar"))} + arguments);
    }

    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        const QString path = writeFileBytes(dir.path(), name, bytes);
        EXPECT_FALSE(path.isEmpty()) << qPrintable(name);
        return path;
    }

    void changeUsersDb(const QString& sql) const
    {
        CppSQLite3DB db;
        db.open(programFile(QStringLiteral("qentar.sqlite")));
        db.execDML(sql);
    }

    // The start-up steps traced so far, in their order.
    static QStringList tracedSteps()
    {
        QStringList steps;
        for (const QString& line : TraceRecorder::lines())
            if (StartupSteps.contains(line))
                steps.append(line);
        return steps;
    }

    // Start-up ends with the error box before the language database is opened.
    void expectFailedStart(const QString& message)
    {
        EXPECT_FALSE(run());
        ASSERT_FALSE(host.boxes.empty());
        EXPECT_EQ(host.boxes.back().prompt, message);
        EXPECT_EQ(host.boxes.back().style, MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        EXPECT_FALSE(frame);
        EXPECT_FALSE(TraceRecorder::lines().contains(QStringLiteral("\nOpening language database...")));
    }

    QStringList prompts() const
    {
        QStringList shown;
        for (const DialogRecorder::ShownBox& box : host.boxes)
            shown.append(box.prompt);
        return shown;
    }

    QString programFolder() const { return dir.filePath(QStringLiteral("program")); }
    QString programFile(const QString& name) const { return QDir(programFolder()).filePath(name); }
    QString homeFolder() const { return dir.filePath(QStringLiteral("home/tester")); }
    // The user's copy of the users database, which the program reads and writes.
    QString usersDbCopy() const { return QDir(host.GetUserDataFolder()).filePath(QStringLiteral("qentar.sqlite")); }

    QTemporaryDir dir;
    CQentarLanguageDb languageDb;
    ServicesHost host{&languageDb};
    const QString processHome = QDir::homePath();
    // The user's folders, data and settings go below a home of the test's own.
    ScopedHome home{homeFolder()};
    CSettingsStore settings{QStringLiteral("Software\\Qentar\\Qentar"),
                            QDir(homeFolder()).filePath(QStringLiteral(".config"))};
    CSecretStore secrets{CSecretStore::Backend::MemoryOnly};
    TraceRecorder traces;
    CMovrekDoc document;
    std::unique_ptr<CMainFrame> frame;
    std::unique_ptr<CStartup> startup;
    // The keys the user holds down while the program starts.
    Qt::KeyboardModifiers heldModifiers = Qt::NoModifier;
};

TEST_F(StartupTest, RunsItsStepsInOrderAndGoesOnWithoutModules)
{
    const QString project = writeFile(QStringLiteral("project.zub"), {});

    ASSERT_TRUE(run({project}));

    EXPECT_EQ(tracedSteps(), StartupSteps);
    EXPECT_EQ(prompts(), (QStringList{ModulesError, UpdateQuestion}));
    EXPECT_EQ(host.boxes.at(0).style, MsgBox::MB_OK | MsgBox::MB_ICONERROR);
    EXPECT_EQ(host.boxes.at(1).style, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION);
    EXPECT_EQ(host.GetModuleManager().GetModuleCount(), 0);
    EXPECT_EQ(host.GetProgramFolder(), programFolder());
    EXPECT_TRUE(languageDb.IsOpened());
    EXPECT_EQ(startup->GetCommandLineFile(), project);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(frame->findChild<RiskAssessmentUI::CZoneViewFrm*>(), nullptr) << "made when the user first opens it";
    ASSERT_TRUE(host.GetSplashWindow());
    EXPECT_FALSE(host.GetSplashWindow()->isVisible());
    EXPECT_FALSE(host.IsSplashActive());
    // The interface pictures of the start-up tasks and the menu bitmaps; the drive pictures wait
    // for the editor that shows them.
    EXPECT_EQ(host.GetGridImageLst().GetImageCount(), 9);
    EXPECT_FALSE(host.GetHBITMAPFromResourceId(47).isNull());
    EXPECT_FALSE(host.GetHICONFromUIId(21).isNull());
    EXPECT_EQ(host.GetIEC61800Map().at(1).imageIndex, -1);
    EXPECT_TRUE(host.GetHazardMenu());
    // The program folder has no validation test libraries.
    EXPECT_EQ(host.GetTestsValidationsManager().GetTemplateCount(), 0u);
    EXPECT_TRUE(TraceRecorder::lines().contains(QStringLiteral("\nNo test validations templates were loaded...")));
    // The product databases are looked for in the user's folder, which holds none.
    EXPECT_TRUE(TraceRecorder::lines().contains(QStringLiteral("\nUDM libraries load procedure finished.")));
    EXPECT_EQ(host.AreUDMLibrariesLoaded(), 0);
}

// Start-up puts off drawing the element pictures: the first lookup, from any thread, must find
// them all, as start-up drew them before, and a later load of them must give the same.
TEST_F(StartupTest, TheElementPicturesAreDrawnOnFirstUseAsStartUpWouldHaveDrawnThem)
{
    ASSERT_TRUE(run({}));
    const auto& types = host.GetLayoutElementsMap();
    ASSERT_FALSE(types.empty());
    const uint16_t type = types.begin()->first;
    // Two threads ask at once; neither may see a list half drawn.
    std::vector<QImage> firstAsked(2);
    std::vector<int> indexes(2, -2);
    std::vector<std::thread> askers;
    for (std::size_t i = 0; i < 2; ++i)
        askers.emplace_back([&, i] {
            firstAsked[i] = host.LookupFirstIdMap(type);
            indexes[i] = host.LayoutElementIdToImgIndex(type);
        });
    for (std::thread& asker : askers)
        asker.join();
    EXPECT_FALSE(firstAsked[0].isNull());
    EXPECT_EQ(firstAsked[0], firstAsked[1]);
    EXPECT_EQ(indexes[0], indexes[1]);
    const int count = host.GetLayoutElementsImageList().GetImageCount();
    EXPECT_GT(count, 0);
    EXPECT_FALSE(host.LayoutElementTypeToBitmap(type).isNull());

    // Drawn the way start-up drew them before it put them off.
    CImageList drawnAgain;
    ASSERT_TRUE(host.LoadLayoutElImages(QStringLiteral("SharedRes"), drawnAgain, 0));
    ASSERT_EQ(drawnAgain.GetImageCount(), count);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(drawnAgain.Image(i), host.GetLayoutElementsImageList().Image(i)) << i;
    EXPECT_EQ(host.LayoutElementIdToImgIndex(type), indexes[0]);
    ASSERT_TRUE(host.LoadElementPictures());
    EXPECT_EQ(host.LookupFirstIdMap(type), firstAsked[0]);
}

// Start-up leaves the reference tables to their first lookup: the main window's tool bar shows
// the tips of the texts table, and lookups from two threads at once, after it, find every table
// as the language database holds it.
TEST_F(StartupTest, TheReferenceTablesAreReadAtTheirFirstLookupAsTheDatabaseHoldsThem)
{
    ASSERT_TRUE(run({}));
    ASSERT_TRUE(frame);
    const QHash<int, QString> strings = languageDb.GetUIStringMap();
    const auto* toolBar = frame->findChild<QToolBar*>(QStringLiteral("57600"));
    ASSERT_TRUE(toolBar);
    int tipped = 0;
    for (QAction* action : toolBar->actions())
        if (const int command = MenuTranslator::CommandId(action); strings.contains(command)) {
            EXPECT_EQ(action->statusTip(), strings.value(command).section(QLatin1Char('\n'), 0, 0)) << command;
            ++tipped;
        }
    EXPECT_GT(tipped, 0);

    const std::map<int, hazardItem> hazards = languageDb.GetRiskCodeMap();
    const std::map<int, NormativeEntry> norms = languageDb.GetNormativeMap();
    const std::map<int, QString> levels = languageDb.GetPerformanceLevelMap();
    ASSERT_FALSE(hazards.empty());
    ASSERT_FALSE(norms.empty());
    ASSERT_FALSE(levels.empty());
    struct Found
    {
        QString hazard, norm, level;
        int hazardType = -2;
    };
    std::vector<Found> found(2);
    std::vector<std::thread> askers;
    for (std::size_t i = 0; i < found.size(); ++i)
        askers.emplace_back([&, i] {
            host.GetRiskDescByCode(hazards.rbegin()->first, found[i].hazard);
            found[i].hazardType = host.GetRiskTypeByCode(hazards.rbegin()->first);
            host.LookupTextById(norms.rbegin()->first, found[i].norm);
            host.GetPLrByCode(levels.rbegin()->first, found[i].level);
        });
    for (std::thread& asker : askers)
        asker.join();
    for (const Found& one : found) {
        EXPECT_EQ(one.hazard, hazards.rbegin()->second.Descripcion);
        EXPECT_EQ(one.hazardType, hazards.rbegin()->second.Tipo);
        EXPECT_EQ(one.norm, norms.rbegin()->second.Norma);
        EXPECT_EQ(one.level, levels.rbegin()->second);
    }
    EXPECT_EQ(host.GetRisksByType(hazards.begin()->second.Tipo).size(),
              std::size_t(std::count_if(hazards.begin(), hazards.end(), [&](const auto& entry) {
                  return entry.second.Tipo == hazards.begin()->second.Tipo;
              })));
}

// The PL checks' texts are translated when a check first asks, from whichever thread runs it:
// every one of them gets the text of the language start-up opened.
TEST_F(StartupTest, ThePLChecksTextsAreTheStartUpLanguagesWhenFirstAsked)
{
    using PerformanceLevelCalculation::PLWarningTexts;
    const QString english = PLWarningTexts::Text(PerformanceLevelCalculation::BlockWithoutName);
    {
        CppSQLite3DB db;
        db.open(programFile(QStringLiteral("databases/MOVREKDATA_EN.DB")));
        db.execDML(QStringLiteral("UPDATE [PL_UI_EN] SET [Descripcion]='Ein Block hat keinen Namen.' "
                                  "WHERE [CtrlID]='LOG_WARNING1009'"));
    }
    ASSERT_TRUE(run({}));

    std::vector<QString> asked(2);
    std::vector<std::thread> checks;
    for (std::size_t i = 0; i < asked.size(); ++i)
        checks.emplace_back([&, i] { asked[i] = PLWarningTexts::Text(PerformanceLevelCalculation::BlockWithoutName); });
    for (std::thread& check : checks)
        check.join();
    PLWarningTexts::SetText(PerformanceLevelCalculation::BlockWithoutName, english);
    EXPECT_EQ(asked[0], QStringLiteral("Ein Block hat keinen Namen."));
    EXPECT_EQ(asked[1], asked[0]);
}

// The first window makes no grid: a table opened before any, as the scoring matrix from the
// project form, shows the user's look all the same, as it would once a grid had been made.
TEST_F(StartupTest, ATableOpenedBeforeAnyGridTakesTheUsersColourSchemaAndIconSize)
{
    const ScopedTableLook look;
    CustomUICtrls::CTableCtrl::m_colorSchema = CustomUICtrls::CTableCtrl::NoColorSchema;
    CustomUICtrls::CTableCtrl::m_colors = {};
    CustomUICtrls::base_cell_table::m_defaultImgWidth = 16;
    const QString section = QStringLiteral("HazardsGridCfg");
    ASSERT_TRUE(settings.WriteInt(section, QStringLiteral("ColorSchema"), 1));
    ASSERT_TRUE(settings.WriteInt(section, QStringLiteral("IconType"), 2));
    ASSERT_TRUE(run());
    auto* form = qobject_cast<RiskAssessmentUI::CZubProjectInfoFrm*>(frame->GetInfoFrm());
    ASSERT_NE(form, nullptr);
    auto* scoring = form->findChild<QPushButton*>(
        QString::number(RiskAssessmentUI::CZubProjectInfoFrm::IdViewHRNScoring));
    ASSERT_NE(scoring, nullptr);
    QColor workspace;
    unsigned imageWidth = 0;
    {
        const NextModalDialog<RiskAssessmentUI::CHRNCalculationFactor> look([&](auto& dialog) {
            const QImage picture = dialog.Matrix()->viewport()->grab().toImage();
            workspace = picture.pixelColor(picture.width() / 2, picture.height() / 2);
            imageWidth = CustomUICtrls::base_cell_table::m_defaultImgWidth;
            dialog.reject();
        });
        scoring->click();
    }
    // The dark schema's workspace, not the light one's window shade.
    EXPECT_EQ(workspace.name(), QColor(29, 30, 24).name());
    EXPECT_EQ(int(CustomUICtrls::CTableCtrl::m_colorSchema), 1);
    EXPECT_EQ(imageWidth, 32u) << "the large icons the user chose";
}

// The time a start-up takes is read up to this line: it must follow the frame's painting, not
// only its showing.
TEST_F(StartupTest, TracesTheMainWindowsFirstPaintOnceItHasPainted)
{
    const QString painted = QStringLiteral("\nMain Window painted.");
    PaintCounter counter(painted);
    makeStartup([&] {
        frame = std::make_unique<CMainFrame>(host, settings, secrets, &document);
        frame->installEventFilter(&counter);
        return frame.get();
    });
    ASSERT_TRUE(startup->InitInstance({programFile(QStringLiteral("qentar"))}));

    ASSERT_TRUE(QTest::qWaitFor([&] { return TraceRecorder::lines().contains(painted); }, 10000));
    counter.look();
    EXPECT_GE(counter.paintsWhenTraced, 1);
    const QStringList& lines = TraceRecorder::lines();
    EXPECT_GT(lines.indexOf(painted), lines.indexOf(QStringLiteral("\nMain Window initialized.")));
    frame->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(TraceRecorder::lines().count(painted), 1);
}

// Read beside the splash steps and the frame, the dictionary would take a core from the first
// window: a word its file gains once the start-up is through counts.
TEST_F(StartupTest, ReadsTheDictionaryOnceTheMainWindowHasPainted)
{
    TestDictionaries dictionaries;
    QTemporaryDir folder;
    QFile words(dictionaries.useEnglishCopyIn(folder.path()));
    ASSERT_TRUE(run());
    SpellCheckerAPI::CSpellChecker* checker = host.GetDefaultSpellChecker();
    ASSERT_TRUE(checker);

    ASSERT_TRUE(words.open(QIODevice::Append));
    ASSERT_GT(words.write("Qentarish\n"), 0);
    words.close();
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return TraceRecorder::lines().contains(QStringLiteral("\nMain Window painted.")); }, 10000));
    SpellCheckerAPI::CEnumSpellingError errors;
    ASSERT_TRUE(checker->Check(QStringLiteral("Qentarish machine"), errors));
    SpellCheckerAPI::CSpellingError error;
    EXPECT_FALSE(errors.GetNext(error));
}

TEST_F(StartupTest, CtrlHeldDownStartsWithoutTheLibraries)
{
    heldModifiers = Qt::ControlModifier | Qt::ShiftModifier;

    ASSERT_TRUE(run());

    const QStringList& lines = TraceRecorder::lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("\nSkipping loading of UDM Libraries...")));
    EXPECT_TRUE(lines.contains(QStringLiteral("\nSkipping loading of VDMA Libraries...")));
    EXPECT_FALSE(lines.contains(QStringLiteral("\nUDM libraries load procedure finished.")));
    EXPECT_FALSE(lines.contains(QStringLiteral("\nLoading VDMA libraries...")));
    EXPECT_TRUE(lines.contains(QStringLiteral("\nFinished Init instance...")));
}

// Whether an update server is set, the answer to the update question and the keys held at
// the end of start-up.
struct UpdateAtStartup
{
    bool server;
    int answer;
    Qt::KeyboardModifiers held;
    bool opened;
};

class StartupUpdateTest : public StartupTest, public ::testing::WithParamInterface<UpdateAtStartup>
{
};

TEST_P(StartupUpdateTest, TheUpdateOpensOnYesOrWhileShiftIsHeld)
{
    if (!GetParam().server) {
        ASSERT_TRUE(settings.DeleteKey(QStringLiteral("OnlineUpdate")));
    }
    QStringList shown;
    host.modal = [&shown](QDialog& dialog) {
        shown << QLatin1String(dialog.metaObject()->className());
        return int(MsgBox::IDCANCEL);
    };
    host.boxAnswers = {MsgBox::IDOK, GetParam().answer};
    heldModifiers = GetParam().held;

    ASSERT_TRUE(run());

    // Without a server there is nothing to check for: the question is not asked.
    const QStringList asked = GetParam().server ? QStringList{ModulesError, UpdateQuestion} : QStringList{ModulesError};
    EXPECT_EQ(prompts(), asked);
    EXPECT_EQ(host.GetUDMLibraryManager().GetCount(), 0);
    EXPECT_EQ(shown, GetParam().opened ? QStringList{QStringLiteral("UniversalDbUI::CUDMDbOnlineUpdateDlg")}
                                       : QStringList());
}

INSTANTIATE_TEST_SUITE_P(Answers, StartupUpdateTest,
                         ::testing::Values(UpdateAtStartup{true, MsgBox::IDYES, Qt::NoModifier, true},
                                           UpdateAtStartup{true, MsgBox::IDNO, Qt::NoModifier, false},
                                           UpdateAtStartup{true, MsgBox::IDNO, Qt::ShiftModifier, true},
                                           // A Yes ready but never asked for.
                                           UpdateAtStartup{false, MsgBox::IDYES, Qt::NoModifier, false},
                                           UpdateAtStartup{false, MsgBox::IDYES, Qt::ShiftModifier, true}));

TEST_F(StartupTest, EndsWhenTheExchangeFileOnTheCommandLineCannotBeRead)
{
    EXPECT_FALSE(run({writeFile(QStringLiteral("from-design-tool.xml"), "<QentarData><ProjectName>x</QentarData>")}));

    ASSERT_FALSE(host.boxes.empty());
    EXPECT_TRUE(host.boxes.back().prompt.startsWith(QStringLiteral("ERROR: Parse error in file: character ")));
    EXPECT_FALSE(frame);
    EXPECT_FALSE(TraceRecorder::lines().contains(QStringLiteral("\nFinished processing command line...")));
}

namespace {
// An exchange header on the command line and what the new project holds of it.
struct ExchangeStart
{
    const char* header;
    const char* name;
    const char* description;
    int minimumLevel;
    int minimumCategory;
    const char* title;
};

void PrintTo(const ExchangeStart& start, std::ostream* out)
{
    *out << start.header;
}
} // namespace

class StartupExchangeTest : public StartupTest, public ::testing::WithParamInterface<ExchangeStart>
{
};

TEST_P(StartupExchangeTest, TheExchangeHeaderStartsANewProjectWithItsValues)
{
    const ExchangeStart& expected = GetParam();

    ASSERT_TRUE(run({writeFile(QStringLiteral("from-design-tool.XML"), expected.header)}));

    EXPECT_EQ(tracedSteps(), StartupSteps);
    EXPECT_EQ(prompts(), (QStringList{ModulesError, UpdateQuestion}));
    // The header is no project file to open.
    EXPECT_TRUE(startup->GetCommandLineFile().isEmpty());
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->GetActiveDocument(), &document);
    EXPECT_EQ(document.GetPrjName(), QString::fromUtf8(expected.name));
    EXPECT_EQ(document.GetProjectDescription(), QString::fromUtf8(expected.description));
    EXPECT_EQ(document.GetMinimumPLorSIL(), expected.minimumLevel);
    EXPECT_EQ(document.GetMinimumCat(), expected.minimumCategory);
    // The project's information page shows it.
    auto* name = frame->GetInfoFrm()->findChild<QLineEdit*>(QStringLiteral("1000"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QString::fromUtf8(expected.name));
    // Nothing is written to the tool's file unless the user saves there: the project has no
    // path, and closing it asks to save what the header brought.
    EXPECT_TRUE(document.GetPathName().isEmpty());
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("%1* - Qentar").arg(QLatin1String(expected.title)));
}

INSTANTIATE_TEST_SUITE_P(
    Headers, StartupExchangeTest,
    ::testing::Values(
        ExchangeStart{"<QentarData><QentarProjectFile>C:\\Projects\\press.zub</QentarProjectFile>"
                      "<ProjectName>Press</ProjectName><ProjectDesc>Line 2</ProjectDesc>"
                      "<MinimumProjectPerformanceLevel>PLr - e</MinimumProjectPerformanceLevel>"
                      "<MinimumProjectCategory>B</MinimumProjectCategory></QentarData>",
                      "Press", "Line 2", 4, 0, "press.zub"},
        // A category that is none keeps the new project's own, and without a project file the
        // project keeps the new project's title.
        ExchangeStart{"<QentarData><ProjectName>Mill</ProjectName>"
                      "<MinimumProjectPerformanceLevel>b</MinimumProjectPerformanceLevel>"
                      "<MinimumProjectCategory>Cat 1</MinimumProjectCategory></QentarData>",
                      "Mill", "", 1, 3, "Untitled"}));

TEST_F(StartupTest, EndsBeforeTheLogOnWithoutADocumentTemplate)
{
    makeStartup(CStartup::MainWindowFactory());

    EXPECT_FALSE(startup->InitInstance({programFile(QStringLiteral("qentar"))}));

    const QStringList& lines = TraceRecorder::lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("\nThe document template could not be created.")));
    EXPECT_FALSE(lines.contains(QStringLiteral("\nLoading test validations...")));
    EXPECT_EQ(prompts(), QStringList{ModulesError});
    EXPECT_FALSE(frame);
}

namespace {
// The modules the program ships, in tab order: library, caption in English and the file and
// product versions of the library.
const std::vector<QStringList> ShippedModules = {
    {"PLCalcModule.so", "Performance Level", "1.0.0.0", "1.0.0.0"},
    {"PLDiagram.so", "PL Diagram", "1.0.0.0", "1.0.0.0"},
    {"CheckMatrix.so", "Validation", "1.0.0.0", "1.0.0.0"},
    {"ReqMatrix.so", "SRS Layout Matrix", "1.0.0.0", "1.0.0.0"},
    {"Audit.so", "Audit", "2.0.0.2", "2.0.0.2"},
};
} // namespace

// Start-up over the modules folder as the build fills it.
class StartupBuiltModulesTest : public StartupTest
{
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        const QString modules = programFile(QStringLiteral("modulos"));
        ASSERT_TRUE(QDir(modules).removeRecursively());
        ASSERT_TRUE(QFile::link(builtFile(QStringLiteral("modulos")), modules));
    }
};

TEST_F(StartupBuiltModulesTest, LoadsEveryShippedModuleWithoutAnError)
{
    ASSERT_TRUE(run());

    EXPECT_EQ(prompts(), QStringList{UpdateQuestion});
    // Nor does any of them bring a class of its own under a name another has taken.
    for (const QString& line : TraceRecorder::lines())
        EXPECT_FALSE(line.startsWith(QStringLiteral("\nError loading module: ")) || line.contains(QStringLiteral("defined twice")))
            << qPrintable(line);
    const CExModuleManager& modules = host.GetModuleManager();
    QStringList loaded;
    for (int index = 0; index < modules.GetModuleCount(); ++index)
        loaded << QFileInfo(modules.GetModuleInfo(index)->module->fileName()).fileName();
    QStringList shipped;
    for (const QStringList& module : ShippedModules)
        shipped << module.front();
    EXPECT_EQ(loaded, shipped);
    // Each of them is a tab of the main window beside its three standard views.
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetMainViewCount(), 3 + int(ShippedModules.size()));
}

TEST_F(StartupBuiltModulesTest, TheLoadedModulesDialogListsEachWithItsVersions)
{
    ASSERT_TRUE(run());

    CModulesInfoDlg dialog(host.GetModuleManager(), frame.get());
    auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("1313"));
    ASSERT_NE(list, nullptr);
    std::vector<QStringList> rows;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < list->columnCount(); ++column)
            texts << list->topLevelItem(row)->text(column);
        rows.push_back(texts);
    }
    EXPECT_EQ(rows, ShippedModules);
}

// A start records the modules it loaded; the next paints their buttons from the record and
// loads the libraries once its window has painted, or when the user reaches a module first.
TEST_F(StartupBuiltModulesTest, TheNextStartPaintsTheModulesFromTheRecordAndLoadsThemWhenNeeded)
{
    const auto buttons = [this] {
        std::vector<std::pair<QString, QImage>> shown;
        CQentarModulesPane* pane = frame->GetModulesPane();
        for (int index = 0; index < pane->GetCount(); ++index) {
            const QToolButton* button = pane->GetButtonByCommand(pane->GetCommandId(index));
            shown.emplace_back(button->text(), button->icon().pixmap(QSize(32, 32)).toImage());
        }
        return shown;
    };
    ASSERT_TRUE(run());
    const CExModuleManager& modules = host.GetModuleManager();
    EXPECT_TRUE(modules.AreLibrariesLoaded());
    const std::vector<std::pair<QString, QImage>> loaded = buttons();
    ASSERT_EQ(loaded.size(), 3 + ShippedModules.size());
    const QString record = QDir(host.GetUserDataFolder()).filePath(QStringLiteral("modules.record"));
    ASSERT_TRUE(QFileInfo(record).isFile());
    TearDown();
    startup.reset();

    ASSERT_TRUE(run());
    EXPECT_FALSE(modules.AreLibrariesLoaded());
    EXPECT_EQ(buttons(), loaded) << "the same buttons, texts and pictures, before any library is loaded";
    EXPECT_EQ(frame->GetMainViewCount(), 3 + int(ShippedModules.size()));
    EXPECT_FALSE(modules.AreLibrariesLoaded()) << "counting the views needs no module's code";

    // The audit module's button, before the window has painted: its view needs its code.
    const int audit = modules.FindModuleIndexByKind(CExModuleManager::KindAudit);
    ASSERT_GE(audit, 0);
    frame->GetModulesPane()->GetButtonByCommand(modules.GetModuleCommandId(audit))->click();
    EXPECT_TRUE(modules.AreLibrariesLoaded());
    ASSERT_NE(frame->GetActiveView(), nullptr);
    EXPECT_STREQ(frame->GetActiveView()->metaObject()->className(), "Audit::CAuditForm");
    for (const QString& line : TraceRecorder::lines())
        EXPECT_FALSE(line.startsWith(QStringLiteral("\nError loading module: "))) << qPrintable(line);
}

TEST_F(StartupTest, EndsWhenTheUsersDatabaseIsMissing)
{
    ASSERT_TRUE(QFile::remove(programFile(QStringLiteral("qentar.sqlite"))));
    expectFailedStart(UsersDbError);
}

TEST_F(StartupTest, EndsWhenTheStoredLanguageCannotBeRead)
{
    changeUsersDb(QStringLiteral("DROP TABLE Configuracion"));
    expectFailedStart(ConfigError);
}

TEST_F(StartupTest, UnknownLanguageFallsBackToEnglishWithAWarning)
{
    changeUsersDb(QStringLiteral("INSERT INTO Idiomas VALUES (7, 'Deutsch', 'DE', 1031, 1252);"
                                 "UPDATE Configuracion SET Idioma = 7"));

    ASSERT_TRUE(run());

    EXPECT_EQ(host.GetLanguage().code, QStringLiteral("EN"));
    EXPECT_EQ(languageDb.GetLanguage(), QStringLiteral("EN"));
    ASSERT_EQ(host.boxes.size(), 3u);
    EXPECT_TRUE(host.boxes[0].prompt.startsWith(QStringLiteral("ERROR: The file 'MOVREKDATA_DE.DB' containing")))
        << qPrintable(host.boxes[0].prompt);
    EXPECT_EQ(host.boxes[0].style, MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    EXPECT_EQ(host.boxes[1].prompt, ModulesError);
}

TEST_F(StartupTest, EndsSilentlyWithoutTheCorrectiveMeasurePictures)
{
    ASSERT_TRUE(QFile::remove(programFile(QStringLiteral("MeasureRes.rcc"))));

    EXPECT_FALSE(run());

    EXPECT_TRUE(host.boxes.empty());
    EXPECT_FALSE(frame);
    EXPECT_FALSE(TraceRecorder::lines().contains(QStringLiteral("\nOpening users database...")));
}

TEST_F(StartupTest, ShutDownFreesTheModulesAndStoresTheLanguage)
{
    // The module host's test modules are built beside the test executables.
    const QString module = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("modulos/TestPLTree.so"));
    const QString copied = programFile(QStringLiteral("modulos/TestPLTree.so"));
    ASSERT_TRUE(QFile::copy(module, copied)) << "build the module host tests first: " << qPrintable(module);
    ASSERT_TRUE(run());
    EXPECT_NE(host.GetDownloadImageCache(), nullptr);
    ASSERT_EQ(host.GetModuleManager().GetModuleCount(), 1);
    EXPECT_FALSE(prompts().contains(ModulesError));
    EXPECT_TRUE(isMapped(copied));
    const int32_t toolTips = host.GetLanguage().toolTips ? 0 : 1;
    host.SetToolTipsEnabled(toolTips);

    startup->ExitInstance();

    EXPECT_TRUE(host.GetHBITMAPFromResourceId(0).isNull());
    EXPECT_TRUE(host.GetHICONFromUIId(0).isNull());
    EXPECT_EQ(host.GetDownloadImageCache(), nullptr);
    EXPECT_EQ(host.GetModuleManager().GetModuleCount(), 0);
    EXPECT_FALSE(isMapped(copied));
    EXPECT_FALSE(languageDb.IsOpened());
    CQentarUsersDb users;
    ASSERT_TRUE(users.Open(usersDbCopy()));
    ZubLanguage stored;
    ASSERT_TRUE(users.ReadZubCfgInfo(stored));
    EXPECT_EQ(stored.toolTips, toolTips);
}

TEST_F(StartupTest, DropsTheSavedWorkspace)
{
    ASSERT_TRUE(settings.WriteInt(QStringLiteral("Workspace\\Pane-1"), QStringLiteral("Width"), 200));
    ASSERT_TRUE(settings.WriteInt(QStringLiteral("Settings"), QStringLiteral("Kept"), 1));

    makeStartup();

    EXPECT_FALSE(settings.KeyExists(QStringLiteral("Workspace")));
    EXPECT_TRUE(settings.ValueExists(QStringLiteral("Settings"), QStringLiteral("Kept")));
}

TEST_F(StartupTest, ARunFromAReadOnlyProgramFolderWritesNothingOutsideTheHome)
{
    const ReadOnlyProgramFolder installed(programFolder());
    const QStringList outside = {dir.path(), processHome};
    const QStringList before = startupWrittenState(outside, homeFolder());
    ASSERT_FALSE(before.isEmpty());

    ASSERT_TRUE(run());
    startup->ExitInstance();

    const QStringList after = startupWrittenState(outside, homeFolder());
    QStringList written;
    for (const QString& entry : after)
        if (!before.contains(entry))
            written << QStringLiteral("now: ") + entry;
    for (const QString& entry : before)
        if (!after.contains(entry))
            written << QStringLiteral("was: ") + entry;
    EXPECT_TRUE(written.isEmpty()) << qPrintable(written.join(QLatin1Char('\n')));
    const QString dataFolder = host.GetUserDataFolder();
    EXPECT_TRUE(dataFolder.startsWith(homeFolder() + QLatin1Char('/'))) << qPrintable(dataFolder);
    // Nothing asked the user to live without storing his settings.
    EXPECT_EQ(prompts(), (QStringList{ModulesError, UpdateQuestion}));
    CQentarUsersDb users;
    ASSERT_EQ(users.Open(usersDbCopy()), 1);
    EXPECT_EQ(users.UserExists(CSessionLogOn::CurrentUserName()), 1);
    const dbUserData& user = host.GetLoggedUser();
    for (const QString& folder : {user.PathDocuments, user.PathZub, user.PathTemplates, user.PathBlocks,
                                  user.PathImageFolder, user.PathUDMFolder}) {
        EXPECT_TRUE(folder.startsWith(homeFolder() + QLatin1Char('/'))) << qPrintable(folder);
        EXPECT_TRUE(QFileInfo(folder).isDir()) << qPrintable(folder);
    }
}

// A library folder that could not be made: the user is offered to configure the folders first;
// the update question follows only once both folders are there.
class StartupFoldersTest : public StartupTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(StartupFoldersTest, MissingLibraryFoldersAreOfferedForConfigurationFirst)
{
    const QString ConfigureQuestion =
        QStringLiteral("The UDM databases or the VDMA libraries are not loaded or not properly configured. Do you "
                       "want to configure the folder locations right now?");
    const bool configured = GetParam();
    // A file where the component-library folder goes keeps it from being made.
    const QString blocked = QDir(homeFolder()).filePath(QStringLiteral("Public/VDMA"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(blocked).path()));
    writeFileBytes(QFileInfo(blocked).path(), QStringLiteral("VDMA"), "not a folder");
    QStringList updates;
    host.modal = [&updates](QDialog& dialog) {
        updates << QLatin1String(dialog.metaObject()->className());
        return int(MsgBox::IDCANCEL);
    };
    // The folders dialog, where the user puts the folder in place or leaves it.
    ModalDialogScript script;
    script.then<RiskAssessmentUI::CUserPathManagerDlg>([&](RiskAssessmentUI::CUserPathManagerDlg& dialog) {
        if (configured && QFile::remove(blocked))
            QDir().mkpath(blocked);
        dialog.reject();
    });
    const QString FolderWarning =
        QStringLiteral("WARNING: Could not create custom user's profile folder! Check you've access permissions.");
    host.boxAnswers = {MsgBox::IDOK, MsgBox::IDOK, MsgBox::IDYES, MsgBox::IDNO};

    ASSERT_TRUE(run());

    if (configured)
        EXPECT_EQ(prompts(), (QStringList{ModulesError, FolderWarning, ConfigureQuestion, UpdateQuestion}));
    else
        EXPECT_EQ(prompts(), (QStringList{ModulesError, FolderWarning, ConfigureQuestion}))
            << "no update without the folders";
    EXPECT_TRUE(updates.isEmpty()) << "No to the update question opens no update";
}

INSTANTIATE_TEST_SUITE_P(Configured, StartupFoldersTest, ::testing::Bool());
