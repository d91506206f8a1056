#include "RecordingApp.h"
#include "TestData.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "controls/IBrowseDialogs.h"
#include "layoutui/CPLCsDbManager.h"
#include "platform/MessageBoxStyles.h"
#include "platform/CppSQLite3DB.h"
#include "productdb/CPLCsDb.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

using LayoutMatrixUI::CPLCsDbManager;
using MyDAODatabases::CPLCsDb;

namespace {

// Answers the file choosers with the paths queued, Cancel when none is left, and keeps the
// requests.
struct QueuedFileChooser : CustomUICtrls::IBrowseDialogs
{
    std::deque<QString> openAnswers;
    std::deque<QString> saveAnswers;
    std::vector<FileRequest> requests;

    QString AskOpenFile(QWidget*, const FileRequest& request) override { return answer(openAnswers, request); }
    QString AskSaveFile(QWidget*, const FileRequest& request) override { return answer(saveAnswers, request); }
    QString AskFolder(QWidget*, const QString&, const QString&) override { return {}; }
    QString AskComputer(QWidget*, const QString&) override { return {}; }

private:
    QString answer(std::deque<QString>& answers, const FileRequest& request)
    {
        requests.push_back(request);
        if (answers.empty())
            return {};
        QString path = answers.front();
        answers.pop_front();
        return path;
    }
};

const QString InvalidDatabase =
    QStringLiteral("The selected database has an invalid format. Database could not be opened");

// The manager over a PLC database object; the sample shipped in the build's program folder is
// copied before it is opened.
class PLCsDbManager : public ::testing::Test
{
protected:
    PLCsDbManager()
    {
        CustomUICtrls::IBrowseDialogs::Install(&files);
        manager.SetDatabase(database);
    }
    ~PLCsDbManager() override { CustomUICtrls::IBrowseDialogs::Install(nullptr); }

    QString sampleCopy()
    {
        const QString copy = folder.filePath(QStringLiteral("GenericPLCs.mdb"));
        EXPECT_TRUE(QFile::copy(testProgramFolder() + QStringLiteral("/../bin/PLCs/GenericPLCs.mdb"), copy));
        return copy;
    }
    std::vector<QString> manufacturers() const
    {
        std::vector<QString> names;
        for (int index = 0; index < manager.GetManufacturerCombo()->count(); ++index)
            names.push_back(manager.GetManufacturerCombo()->itemText(index));
        return names;
    }
    static std::vector<std::pair<QString, QString>> rows(const CustomUICtrls::CListCtrlEx& list)
    {
        std::vector<std::pair<QString, QString>> shown;
        for (int row = 0; row < list.GetItemCount(); ++row)
            shown.emplace_back(list.GetItemText(row, 0), list.GetItemText(row, 1));
        return shown;
    }
    static std::vector<QString> descriptions(const CPLCsDb::PLCList& parameters)
    {
        std::vector<QString> texts;
        for (const CPLCsDb::PLCData& parameter : parameters)
            texts.push_back(parameter.description);
        return texts;
    }
    void chooseManufacturer(int index)
    {
        manager.GetManufacturerCombo()->setCurrentIndex(index);
        manager.OnCbnSelchangeManufacturer();
    }

    RecordingApp app;
    QueuedFileChooser files;
    QTemporaryDir folder;
    CPLCsDb database;
    CPLCsDbManager manager{nullptr};
};

TEST_F(PLCsDbManager, TheShippedSampleShowsItsManufacturersAndTheirParameters)
{
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("FILE_FILTER_MDB")}] = QStringLiteral("PLCs|*.mdb||");
    files.openAnswers.push_back(sampleCopy());
    manager.OnInitDialog();
    EXPECT_FALSE(manager.GetExitButton()->isEnabled());

    manager.OnBnClickedOpen();

    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].defaultExtension, "mdb");
    EXPECT_EQ(files.requests[0].filter, "PLCs|*.mdb||");
    EXPECT_TRUE(manager.GetExitButton()->isEnabled());
    EXPECT_EQ(manufacturers(),
              (std::vector<QString>{"Generic Compact Safety Controller", "Generic Modular Safety PLC"}));
    EXPECT_EQ(rows(*manager.GetInputList()),
              (std::vector<std::pair<QString, QString>>{{"Param 1", "Input terminal"},
                                                        {"Param 2", "Input filter time (ms)"}}));
    EXPECT_EQ(rows(*manager.GetOutputList()), (std::vector<std::pair<QString, QString>>{
                                                  {"Param 1", "Output terminal"}, {"Param 2", "Output test pulses"}}));

    chooseManufacturer(1);
    EXPECT_EQ(
        descriptions(manager.GetInputParams()),
        (std::vector<QString>{"Input module slot", "Input terminal", "Test pulse source", "Discrepancy time (ms)"}));
    EXPECT_EQ(descriptions(manager.GetOutputParams()),
              (std::vector<QString>{"Output module slot", "Output terminal", "Switch-off delay (ms)"}));
    EXPECT_EQ(rows(*manager.GetInputList()).back(),
              std::make_pair(QString("Param 4"), QString("Discrepancy time (ms)")));
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(PLCsDbManager, ADamagedOrForeignFileIsRefusedUnchangedAndLeavesNoDatabaseOpen)
{
    const QString damaged = writeFileBytes(folder.path(), QStringLiteral("damaged.mdb"),
                                           QByteArray("SQLite format 3\0", 16) + QByteArray(2000, '\x5a'));
    const QString foreign = folder.filePath(QStringLiteral("foreign.mdb"));
    {
        CppSQLite3DB other;
        other.open(foreign, CppSQLite3DB::OpenReadWrite | CppSQLite3DB::OpenCreate);
        other.execDML(QStringLiteral("CREATE TABLE [PRODUCTS] ([Reference] TEXT)"));
        other.close();
    }
    for (const QString& path : {damaged, foreign}) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray before = fileBytes(path);
        app.boxes.clear();
        files.openAnswers = {sampleCopy(), path};
        manager.OnInitDialog();
        manager.OnBnClickedOpen();
        ASSERT_EQ(manufacturers().size(), 2u);

        manager.OnBnClickedOpen();

        ASSERT_FALSE(app.boxes.empty());
        EXPECT_EQ(app.boxes.back().prompt, InvalidDatabase);
        EXPECT_EQ(app.boxes.back().style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
        EXPECT_FALSE(database.IsOpen());
        EXPECT_TRUE(manufacturers().empty());
        EXPECT_EQ(manager.GetInputList()->GetItemCount(), 0);
        EXPECT_TRUE(manager.GetInputParams().empty());
        EXPECT_FALSE(manager.GetExitButton()->isEnabled());
        EXPECT_EQ(fileBytes(path), before);
        QFile::remove(folder.filePath(QStringLiteral("GenericPLCs.mdb")));
    }
}

TEST_F(PLCsDbManager, ACreatedDatabaseIsUsedOnlyOnYes)
{
    const struct
    {
        int answer;
        bool createdShown;
    } cases[] = {{MsgBox::IDNO, false}, {MsgBox::IDYES, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        const QString created = folder.filePath(QStringLiteral("new%1.mdb").arg(c.answer));
        files.openAnswers = {sampleCopy()};
        files.saveAnswers = {created};
        app.boxes.clear();
        app.boxAnswers = {c.answer};
        manager.OnInitDialog();
        manager.OnBnClickedOpen();

        manager.OnBnClickedCreate();

        EXPECT_EQ(app.prompts(),
                  (std::vector<QString>{"Use the newly created database as your current database?"}));
        CPLCsDb check;
        EXPECT_TRUE(check.Open(created)) << "the new file is a PLC database";
        EXPECT_TRUE(database.IsOpen());
        EXPECT_EQ(manufacturers().empty(), c.createdShown);
        EXPECT_EQ(QFileInfo(database.GetPath()) == QFileInfo(created), c.createdShown);
        QFile::remove(folder.filePath(QStringLiteral("GenericPLCs.mdb")));
    }
}

TEST_F(PLCsDbManager, CreatingOverTheOpenFileNoLongerShowsTheReplacedDatabase)
{
    const QString path = sampleCopy();
    files.openAnswers = {path};
    files.saveAnswers = {path};
    app.boxAnswers = {MsgBox::IDNO};
    manager.OnInitDialog();
    manager.OnBnClickedOpen();

    manager.OnBnClickedCreate();

    EXPECT_FALSE(database.IsOpen());
    EXPECT_TRUE(manufacturers().empty());
    CPLCsDb::ManuList created;
    CPLCsDb check;
    ASSERT_TRUE(check.Open(path));
    EXPECT_TRUE(check.GetManufacturers(created));
    EXPECT_TRUE(created.empty());
}

TEST_F(PLCsDbManager, ExitClosesTheDatabaseAndEmptiesTheLists)
{
    files.openAnswers = {sampleCopy()};
    manager.OnInitDialog();
    manager.OnBnClickedOpen();

    manager.OnBnClickedExit();

    EXPECT_FALSE(database.IsOpen());
    EXPECT_TRUE(manufacturers().empty());
    EXPECT_EQ(manager.GetOutputList()->GetItemCount(), 0);
    EXPECT_TRUE(manager.GetOutputParams().empty());
    EXPECT_FALSE(manager.GetExitButton()->isEnabled());
}

TEST_F(PLCsDbManager, AManufacturerWithoutOutputParametersGivesAnEmptyOutputList)
{
    const QString path = folder.filePath(QStringLiteral("inputs only.mdb"));
    ASSERT_TRUE(CPLCsDb::Create(path));
    {
        CppSQLite3DB db;
        db.open(path, CppSQLite3DB::OpenReadWrite);
        db.execDML(QStringLiteral("INSERT INTO [MANUFACTURERS] ([Name]) VALUES ('Inputs only')"));
        db.execDML(QStringLiteral("INSERT INTO [PARAMETERS] VALUES (1, 0, 2, 'Second'), (1, 0, 1, 'First')"));
        db.close();
    }
    files.openAnswers = {path};
    manager.OnInitDialog();
    manager.OnBnClickedOpen();

    EXPECT_EQ(descriptions(manager.GetInputParams()), (std::vector<QString>{"First", "Second"}));
    EXPECT_TRUE(manager.GetOutputParams().empty());
    EXPECT_EQ(manager.GetOutputList()->GetItemCount(), 0);
}

} // namespace
