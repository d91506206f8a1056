#include "productdb/manager/CUDMLibManager.h"

#include "RecordingApp.h"
#include "TraceRecorder.h"
#include "platform/CppSQLite3DB.h"
#include "productdb/CProductDatabase.h"
#include "complib/CProgressEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

using UniversalDb::CProductDatabase;
using UniversalDbUI::CUDMLibManager;
using vdml::CProgressEvent;

namespace {

const QString FailedAllTrace =
    QStringLiteral("\nERROR: All UDM databases failed to load, probably due to folder access rights issues.");

class ProgressReceiver : public QObject
{
public:
    std::vector<std::pair<int, QString>> received;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != CProgressEvent::EventType)
            return QObject::event(e);
        const auto* progress = static_cast<CProgressEvent*>(e);
        received.emplace_back(progress->GetPosition(), progress->GetText());
        return true;
    }
};

// Error boxes must not come from worker threads.
class ThreadCheckingApp : public RecordingApp
{
public:
    std::atomic<int> boxesOffMainThread = 0;

    int DoMessageBox(const QString& prompt, unsigned style) override
    {
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
            ++boxesOffMainThread;
            return MsgBox::IDOK;
        }
        return RecordingApp::DoMessageBox(prompt, style);
    }
};

class UDMLibManager : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    // A product database with one product per manufacturer.
    QString database(const QString& name, const QStringList& manufacturers = {}) const
    {
        const QString file = path(name);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        EXPECT_TRUE(CProductDatabase::Create(file)) << name.toStdString();
        CProductDatabase db;
        EXPECT_TRUE(db.Open(file));
        int reference = 0;
        for (const QString& manufacturer : manufacturers) {
            UniversalDb::CProductDataReg product(1, manufacturer);
            product.SetReference(QStringLiteral("R%1").arg(++reference));
            EXPECT_GT(db.AddProduct(product, true), 0);
        }
        return file;
    }

    QString garbage(const QString& name) const
    {
        QFile out(path(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(4096, 'x'));
        return path(name);
    }

    int openFolder(int showErrors = 0) { return manager.OpenLibrariesOnFolder(dir.path(), nullptr, 0, showErrors); }

    QStringList names(bool fullPath = false) const
    {
        QStringList list{QStringLiteral("stale")};
        manager.GetLibraryNames(list, fullPath);
        return list;
    }

    QTemporaryDir dir;
    ThreadCheckingApp app;
    CUDMLibManager manager;
};

TEST_F(UDMLibManager, OpensTheDbFilesLyingDirectlyInTheFolder)
{
    database(QStringLiteral("a.db"));
    database(QStringLiteral("b.DB"));
    database(QStringLiteral("c.db.bak"));
    database(QStringLiteral("sub/d.db"));
    database(QStringLiteral(".x.db"));
    TraceRecorder traces;

    EXPECT_EQ(openFolder(), 2);
    EXPECT_EQ(names(), (QStringList{"a.db", "b.DB"}));
    EXPECT_EQ(manager.GetBaseFolder(), dir.path());
    EXPECT_EQ(manager.GetActiveLibrary(), nullptr);
    EXPECT_FALSE(traces.lines().contains(FailedAllTrace));
    for (CProductDatabase* db : manager.GetLibraries())
        EXPECT_TRUE(db->IsOpen());
}

TEST_F(UDMLibManager, ADatabaseWithATriggerIsLeftOutWithItsReasonAndTheOthersOpen)
{
    database(QStringLiteral("a.db"), {QStringLiteral("Acme")});
    const QString taken = database(QStringLiteral("b.db"));
    {
        CppSQLite3DB file;
        file.open(taken);
        file.execDML(QStringLiteral("CREATE TRIGGER Takeover AFTER UPDATE ON CONFIGURATION BEGIN DELETE FROM PRODUCTS; END;"));
    }
    QFile file(taken);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    EXPECT_EQ(openFolder(1), 1);
    EXPECT_EQ(names(), (QStringList{"a.db"}));
    EXPECT_EQ(app.boxesOffMainThread, 0);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(app.boxes.front().prompt.contains(
        QStringLiteral("The database '%1' is not used: it holds the trigger 'Takeover'").arg(taken)))
        << app.boxes.front().prompt.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(UDMLibManager, FoldersWithoutDatabasesOpenNothingAndCloseWhatWasOpen)
{
    database(QStringLiteral("full/a.db"));
    QDir(dir.path()).mkdir(QStringLiteral("empty"));
    garbage(QStringLiteral("empty/readme.txt"));
    for (const QString& folder : {path(QStringLiteral("empty")), path(QStringLiteral("missing")), QString()}) {
        ASSERT_EQ(manager.OpenLibrariesOnFolder(path(QStringLiteral("full")), nullptr, 0, 0), 1);
        manager.SetActiveLibrary(QStringLiteral("a.db"));
        TraceRecorder traces;
        EXPECT_EQ(manager.OpenLibrariesOnFolder(folder, nullptr, 0, 0), 0) << folder.toStdString();
        EXPECT_EQ(manager.GetCount(), 0);
        EXPECT_EQ(manager.GetActiveLibrary(), nullptr);
        EXPECT_FALSE(traces.lines().contains(FailedAllTrace));
    }
}

TEST_F(UDMLibManager, FilesThatFailToOpenAreLeftOut)
{
    garbage(QStringLiteral("bad1.db"));
    garbage(QStringLiteral("bad2.db"));
    {
        TraceRecorder traces;
        EXPECT_EQ(openFolder(), 0);
        EXPECT_EQ(traces.lines().count(FailedAllTrace), 1);
        EXPECT_TRUE(app.boxes.empty());
    }
    database(QStringLiteral("good.db"));
    TraceRecorder traces;
    EXPECT_EQ(openFolder(), 1);
    EXPECT_EQ(names(), QStringList{"good.db"});
    EXPECT_FALSE(traces.lines().contains(FailedAllTrace));
}

// Error boxes come from the calling thread only, once per failed file.
TEST_F(UDMLibManager, ParallelLoadShowsErrorsOnTheCallingThread)
{
    database(QStringLiteral("good.db"));
    garbage(QStringLiteral("bad1.db"));
    garbage(QStringLiteral("bad2.db"));
    EXPECT_EQ(openFolder(1), 1);
    EXPECT_EQ(app.boxesOffMainThread, 0);
    EXPECT_EQ(app.boxes.size(), 2u);
}

TEST_F(UDMLibManager, ReceiverGetsOneProgressEvent)
{
    database(QStringLiteral("a.db"));
    database(QStringLiteral("b.db"));
    ProgressReceiver receiver;
    EXPECT_EQ(manager.OpenLibrariesOnFolder(dir.path(), &receiver, 37, 0), 2);
    QCoreApplication::sendPostedEvents(&receiver);
    ASSERT_EQ(receiver.received.size(), 1u);
    EXPECT_EQ(receiver.received[0].first, 37);
    EXPECT_EQ(receiver.received[0].second, QStringLiteral("Loading UDM Libraries..."));
}

TEST_F(UDMLibManager, OpenLibraryRefusesEmptyDuplicateAndBrokenPaths)
{
    const QString a = database(QStringLiteral("a.db"));
    const QString b = database(QStringLiteral("b.db"));
    EXPECT_EQ(manager.OpenLibrary(a, 0), 0);
    EXPECT_EQ(manager.OpenLibrary(b, 0), 1);
    manager.SetActiveLibrary(b);
    for (const QString& refused : {QString(), a, path(QStringLiteral("A.DB")), garbage(QStringLiteral("bad.db"))}) {
        EXPECT_EQ(manager.OpenLibrary(refused, 0), -1) << refused.toStdString();
        EXPECT_EQ(manager.GetCount(), 2);
        EXPECT_EQ(manager.GetActiveLibraryName(true), b);
    }
    EXPECT_TRUE(manager.IsLibraryOpen(path(QStringLiteral("B.db"))));
    EXPECT_FALSE(manager.IsLibraryOpen(path(QStringLiteral("bad.db"))));
}

TEST_F(UDMLibManager, ConcurrentOpensOfOneFileKeepOneEntry)
{
    const QString file = database(QStringLiteral("a.db"));
    std::vector<int> indexes(8);
    {
        std::vector<std::jthread> threads;
        for (int& index : indexes)
            threads.emplace_back([this, &file, &index] { index = manager.OpenLibrary(file, 0); });
    }
    EXPECT_EQ(manager.GetCount(), 1);
    EXPECT_EQ(std::count(indexes.begin(), indexes.end(), 0), 1);
    EXPECT_EQ(std::count(indexes.begin(), indexes.end(), -1), 7);
}

TEST_F(UDMLibManager, FindLibraryResolvesBareNamesInTheBaseFolder)
{
    database(QStringLiteral("PRODUCTS.DB"));
    database(QStringLiteral("other.db"));
    ASSERT_EQ(openFolder(), 2);
    struct Case
    {
        QString name;
        QString found; // file name of the database found, empty for none
    };
    const Case cases[] = {
        {QStringLiteral("products.db"), QStringLiteral("PRODUCTS.DB")},
        {path(QStringLiteral("Products.Db")), QStringLiteral("PRODUCTS.DB")},
        {QStringLiteral("other.db"), QStringLiteral("other.db")},
        {QStringLiteral("missing.db"), {}},
        {QStringLiteral("sub/products.db"), {}},
        {QString(), {}},
    };
    for (const Case& c : cases) {
        manager.SetActiveLibrary(QStringLiteral("other.db"));
        CProductDatabase* found = manager.FindLibrary(c.name);
        const QString expectedActive = c.found.isEmpty() ? QStringLiteral("other.db") : c.found;
        EXPECT_EQ(found ? QFileInfo(found->GetFileName()).fileName() : QString(), c.found) << c.name.toStdString();
        EXPECT_EQ(manager.GetActiveLibraryName(false), expectedActive) << c.name.toStdString();
    }
}

TEST_F(UDMLibManager, SetActiveLibraryOpensOnlyFilesOfTheBaseFolder)
{
    database(QStringLiteral("open.db"));
    ASSERT_EQ(openFolder(), 1);
    database(QStringLiteral("later.db"));
    const QString outside = database(QStringLiteral("elsewhere/outside.db"));

    EXPECT_TRUE(manager.SetActiveLibrary(QStringLiteral("OPEN.db")));
    EXPECT_EQ(manager.GetActiveLibraryName(true), path(QStringLiteral("open.db")));

    EXPECT_FALSE(manager.SetActiveLibrary(outside));
    EXPECT_FALSE(manager.SetActiveLibrary(QStringLiteral("missing.db")));
    EXPECT_EQ(manager.GetCount(), 1);
    EXPECT_EQ(manager.GetActiveLibraryName(false), QStringLiteral("open.db"));

    EXPECT_TRUE(manager.SetActiveLibrary(QStringLiteral("later.db")));
    EXPECT_EQ(manager.GetCount(), 2);
    EXPECT_EQ(manager.GetActiveLibraryName(false), QStringLiteral("later.db"));

    garbage(QStringLiteral("broken.db"));
    EXPECT_FALSE(manager.SetActiveLibrary(QStringLiteral("broken.db")));
    EXPECT_EQ(manager.GetActiveLibrary(), nullptr);

    manager.SetActiveLibrary(QStringLiteral("open.db"));
    EXPECT_FALSE(manager.SetActiveLibrary(QString()));
    EXPECT_EQ(manager.GetActiveLibrary(), nullptr);
    EXPECT_EQ(manager.GetActiveLibraryName(true), QString());
}

TEST_F(UDMLibManager, DeleteLibraryRefusesTheActiveDatabase)
{
    const QString a = database(QStringLiteral("a.db"));
    const QString b = database(QStringLiteral("b.db"));
    const QString c = database(QStringLiteral("c.db"));
    for (const QString& file : {a, b, c})
        ASSERT_GE(manager.OpenLibrary(file, 0), 0);
    ASSERT_TRUE(manager.SetActiveLibrary(b));

    EXPECT_FALSE(manager.DeleteLibrary(b));
    EXPECT_TRUE(QFile::exists(b));
    EXPECT_FALSE(manager.DeleteLibrary(path(QStringLiteral("none.db"))));
    EXPECT_EQ(manager.GetCount(), 3);

    // Listed before the active one: the same database stays active.
    EXPECT_TRUE(manager.CloseAndDeleteLibrary(path(QStringLiteral("A.db"))));
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_EQ(manager.GetCount(), 2);
    EXPECT_EQ(manager.GetActiveLibraryName(true), b);

    EXPECT_TRUE(manager.DeleteLibrary(c));
    EXPECT_FALSE(QFile::exists(c));
    EXPECT_EQ(names(true), QStringList{b});
}

TEST_F(UDMLibManager, CloseAllForgetsEveryDatabase)
{
    database(QStringLiteral("a.db"));
    database(QStringLiteral("b.db"));
    ASSERT_EQ(openFolder(), 2);
    manager.SetActiveLibrary(QStringLiteral("a.db"));
    manager.CloseAll();
    EXPECT_EQ(manager.GetCount(), 0);
    EXPECT_EQ(manager.GetActiveLibrary(), nullptr);
    EXPECT_EQ(names(), QStringList());
    EXPECT_TRUE(manager.GetLibraries().empty());
}

TEST_F(UDMLibManager, LibraryNamesInOrdinalOrder)
{
    for (const char* name : {"a.db", "B.db", "c.db"})
        database(QString::fromLatin1(name));
    ASSERT_EQ(openFolder(), 3);
    QStringList list;
    EXPECT_EQ(manager.GetLibraryNames(list, false), 3);
    EXPECT_EQ(list, (QStringList{"B.db", "a.db", "c.db"}));
    EXPECT_EQ(names(true), (QStringList{path("B.db"), path("a.db"), path("c.db")}));
}

TEST_F(UDMLibManager, ManufacturersSortedWithExactDuplicatesOnce)
{
    database(QStringLiteral("one.db"), {"Zeta", "Acme", "acme"});
    database(QStringLiteral("two.db"), {"Acme", "Beta"});
    ASSERT_EQ(openFolder(), 2);
    EXPECT_EQ(manager.GetAllManufacturers(), (std::vector<QString>{"Acme", "Beta", "Zeta", "acme"}));
    manager.CloseAll();
    EXPECT_TRUE(manager.GetAllManufacturers().empty());
}

} // namespace
