#include "PaddedFile.h"
#include "PipeWithoutWriter.h"
#include "VdmaTestFiles.h"

#include "complib/CProgressEvent.h"
#include "complib/CVDMALibManager.h"
#include "serialization/XMLFileText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QObject>

#include <gtest/gtest.h>

using namespace vdml;
using VdmaTestFiles::LibraryVariant;
using VdmaTestFiles::Write;

namespace {

const QSize Thumbnail(24, 24);
constexpr std::uint32_t Green = 0xFF00;

// Stands in for the window that follows a folder load.
class ProgressRecorder : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() != CProgressEvent::EventType)
            return QObject::event(e);
        const auto* progress = static_cast<CProgressEvent*>(e);
        positions.push_back(progress->GetPosition());
        texts.push_back(progress->GetText());
        return true;
    }

    std::vector<unsigned> positions;
    std::vector<QString> texts;
};

class VdmaManagerTest : public ::testing::Test {
protected:
    unsigned OpenFolder(QObject* receiver = nullptr, unsigned base = 0)
    {
        return manager.OpenLibrariesOnFolder(Thumbnail, Green, dir.path(), QStringLiteral("en"), receiver, base);
    }

    bool Load(const QString& path) { return manager.LoadFile(Thumbnail, Green, path, QStringLiteral("en")); }

    std::vector<QString> PartNumbers(const DeviceList& devices) const
    {
        std::vector<QString> numbers;
        for (const CDevice* device : devices)
            numbers.push_back(device->GetIdentifier());
        return numbers;
    }

    QTemporaryDir dir;
    CVDMALibManager manager;
};

} // namespace

TEST_F(VdmaManagerTest, LoadsLibraryFilesOfTheFolderTree)
{
    Write(dir, "a.xml", LibraryVariant("0xA"));
    Write(dir, "b.XML", LibraryVariant("0xB"));
    Write(dir, "c.xmlx", LibraryVariant("0xC"));
    Write(dir, ".hidden.xml", LibraryVariant("0xD"));
    Write(dir, "sub/d.xml", LibraryVariant("0xE"));
    Write(dir, "sub.dir/e.xml", LibraryVariant("0xF"));
    Write(dir, ".git/f.xml", LibraryVariant("0x10"));
    EXPECT_EQ(OpenFolder(), 4u);
    std::vector<QString> crcs;
    for (const auto& name : {"a.xml", "b.XML", "d.xml", "e.xml"}) {
        const CVDMALib* library = manager.GetLibrary(name, QStringLiteral("Acme Safety"));
        ASSERT_NE(library, nullptr) << name;
        crcs.push_back(library->GetVDMAData()->GetCRC32AsString());
    }
    EXPECT_EQ(crcs, (std::vector<QString>{"0xA", "0xB", "0xE", "0xF"}));
    EXPECT_EQ(manager.GetBaseFolder(), dir.path());
    EXPECT_EQ(manager.GetThumnailsize(), Thumbnail);
    const QImage& empty = manager.GetDeviceEmptyBitmap();
    ASSERT_EQ(empty.size(), Thumbnail);
    EXPECT_EQ(empty.pixelColor(0, 12), QColor(Qt::black));   // frame
    EXPECT_EQ(empty.pixelColor(5, 5), QColor(Qt::black));    // diagonal
    EXPECT_EQ(empty.pixelColor(2, 12), QColor(171, 171, 171));

    // A folder load replaces what was loaded; an empty folder name unloads everything.
    EXPECT_EQ(manager.OpenLibrariesOnFolder(Thumbnail, Green, QString(), "en", nullptr, 0), 0u);
    EXPECT_EQ(manager.GetCount(), 0u);
    EXPECT_EQ(manager.GetLastLibrary(), nullptr);
}

// A pipe named like a library, in the folder read at start-up, would hold the program there for
// good: it is passed over and the libraries beside it load.
TEST_F(VdmaManagerTest, APipeInTheFolderIsPassedOverWithoutWaiting)
{
    Write(dir, "a.xml", LibraryVariant("0xA"));
    PipeWithoutWriter pipe(dir.filePath(QStringLiteral("pipe.xml")));
    ASSERT_TRUE(pipe.IsMade());
    unsigned loaded = 0;
    EXPECT_FALSE(pipe.WaitedFor([&] { loaded = OpenFolder(); }));
    EXPECT_EQ(loaded, 1u);
    EXPECT_NE(manager.GetLibrary("a.xml", QStringLiteral("Acme Safety")), nullptr);
}

// A library larger than any maker ships is refused unread, whatever it holds, and the libraries
// loaded stay; one of a real size loads.
TEST_F(VdmaManagerTest, ALibraryLargerThanTheBoundIsRefusedUnread)
{
    Write(dir, "held.xml", LibraryVariant("0xA"));
    ASSERT_TRUE(Load(dir.filePath("held.xml")));
    const QString path = Write(dir, "padded.xml", LibraryVariant("0xB"));
    for (const qint64 size : {MaxXMLFileBytes + 1, QFileInfo(path).size() + 1}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(padFileTo(path, size));
        const bool withinBound = size <= MaxXMLFileBytes;
        EXPECT_EQ(Load(path), withinBound);
        EXPECT_EQ(manager.IsLibraryLoaded("Acme Safety", "1.0", "1.2.0", "0xB"), withinBound);
        EXPECT_TRUE(manager.IsLibraryLoaded("Acme Safety", "1.0", "1.2.0", "0xA"));
    }
}

TEST_F(VdmaManagerTest, RefusesDuplicatesButNotOtherChecksums)
{
    Write(dir, "one/lib.xml", LibraryVariant("0x1"));
    Write(dir, "two/lib.xml", LibraryVariant("0x1"));
    Write(dir, "three/lib.xml", LibraryVariant("0x2"));
    EXPECT_EQ(OpenFolder(), 2u);
    EXPECT_TRUE(manager.IsLibraryLoaded("Acme Safety", "1.0", "1.2.0", "0x1"));
    EXPECT_FALSE(manager.IsLibraryLoaded("Acme Safety", "1.0", "1.2.0", "0x3"));
    EXPECT_FALSE(Load(dir.filePath("one/lib.xml")));
    EXPECT_FALSE(Load(dir.filePath("missing.xml")));
    EXPECT_FALSE(manager.LoadFile(Thumbnail, Green, dir.filePath("three/lib.xml"), QString()));
    EXPECT_EQ(manager.GetCount(), 2u);
}

TEST_F(VdmaManagerTest, PostsProgressWhileLoadingInParallel)
{
    Write(dir, "1.xml", LibraryVariant("0x1"));
    Write(dir, "2.xml", VdmaTestFiles::ReadFixture("malformed.xml"));
    Write(dir, "3.xml", LibraryVariant("0x3"));
    Write(dir, "4.xml", LibraryVariant("0x4"));
    ProgressRecorder recorder;
    EXPECT_EQ(OpenFolder(&recorder, 10), 3u);
    QCoreApplication::sendPostedEvents(&recorder, CProgressEvent::EventType);

    ASSERT_EQ(recorder.texts.size(), 5u);
    EXPECT_EQ(recorder.texts[0], QStringLiteral("Loading VDMA Libraries..."));
    EXPECT_EQ(recorder.positions[0], 10u);
    for (size_t i = 1; i < recorder.texts.size(); ++i) {
        const QString& text = recorder.texts[i];
        EXPECT_TRUE(text.startsWith(QStringLiteral("Loading ") + dir.path())) << text.toStdString();
        const qsizetype open = text.lastIndexOf(u'(');
        const int done = text.mid(open + 1, text.indexOf(u' ', open) - open - 1).toInt();
        EXPECT_TRUE(text.endsWith(QStringLiteral(" of 4)"))) << text.toStdString();
        EXPECT_EQ(recorder.positions[i], 10u + 25u * unsigned(done)) << text.toStdString();
    }
}

TEST_F(VdmaManagerTest, LooksLibrariesUp)
{
    Write(dir, "x.xml", LibraryVariant("0x1A2b3C4d", "1.2"));
    Write(dir, "y.xml", LibraryVariant("0x5", "2.0.0").replace("<Name>Acme Safety</Name>", "<Name>Zeta</Name>"));
    ASSERT_TRUE(Load(dir.filePath("x.xml")));
    ASSERT_TRUE(Load(dir.filePath("y.xml")));
    const CVDMALib* acme = manager.GetLibrary("x.xml", "Acme Safety");
    ASSERT_NE(acme, nullptr);
    EXPECT_EQ(manager.GetLastLibrary(), manager.GetLibrary("y.xml", "Zeta"));

    EXPECT_EQ(manager.GetLibrary("x.xml", "Acme Safety", QStringLiteral("1.2.0")), acme);
    EXPECT_EQ(manager.GetLibrary("x.xml", "Acme Safety", QStringLiteral("1.3")), nullptr);
    EXPECT_EQ(manager.GetLibrary("x.xml", "Acme Safety", std::uint32_t(439041101)), acme);
    EXPECT_EQ(manager.GetLibrary("x.xml", "Acme Safety", std::uint32_t(5)), nullptr);
    EXPECT_EQ(manager.GetLibrary("X.xml", "Acme Safety"), nullptr);

    EXPECT_EQ(manager.GetAllManufacturers(), (std::vector<QString>{"Acme Safety", "Zeta"}));
    std::vector<CVDMALibManager::libraryInformation> info;
    EXPECT_EQ(manager.GetInformation(info, QString()), 2u);
    EXPECT_EQ(info[0].name, QStringLiteral("Acme Safety"));
    EXPECT_EQ(info[1].library, manager.GetLastLibrary());
    EXPECT_EQ(manager.GetInformation(info, "Zeta"), 1u);
    EXPECT_EQ(info[0].crc32, QStringLiteral("0x5"));
    EXPECT_EQ(manager.GetInformation(info, "zeta"), 0u);

    EXPECT_FALSE(manager.Unload(nullptr));
    EXPECT_TRUE(manager.Unload(acme));
    EXPECT_EQ(manager.GetCount(), 1u);
    EXPECT_EQ(manager.GetAllManufacturers(), (std::vector<QString>{"Zeta"}));
}

TEST_F(VdmaManagerTest, QueriesFollowLibraryThenDeviceOrder)
{
    ASSERT_TRUE(Load(Write(dir, "a.xml", LibraryVariant("0x1"))));
    ASSERT_TRUE(Load(Write(dir, "b.xml", LibraryVariant("0x2"))));
    const CVDMALib* second = manager.GetLastLibrary();
    DeviceList out{nullptr};
    const auto ids = [&] { return PartNumbers(out); };
    using Ids = std::vector<QString>;

    EXPECT_EQ(manager.QueryTypes(eFuncInput, eDevType1, out, {}), 2u);
    EXPECT_EQ(ids(), (Ids{"DEV-1", "DEV-1"}));
    EXPECT_EQ(out[1]->GetLibraryOwner(), second);
    EXPECT_EQ(manager.QueryByDeviceType(eFuncOutput, eDevTypeAll, out, {second}), 2u);
    EXPECT_EQ(ids(), (Ids{"DEV-2", "DEV-3"}));
    EXPECT_EQ(manager.QueryByDeviceTypeAndFunction(eDevTypeElectroMechanical, eFuncAny, out, {second}), 2u);
    EXPECT_EQ(manager.QueryByCategory(eFuncAny, eDevType4, eCat4, out, {second}), 1u);
    EXPECT_EQ(manager.QueryByPartNumber(eFuncAny, eDevTypeAll, "ab", out, {second}), 1u);
    EXPECT_EQ(ids(), (Ids{"DEV-3"}));
    EXPECT_EQ(manager.QueryByPartNumberAndFunction(eFuncAny, "AB-1", out, {second}), 0u);
    EXPECT_EQ(manager.QueryByPartNumberAndFunction(eFuncAny, "xAB-1", out, {second}), 1u);
    EXPECT_EQ(manager.QueryByName(eFuncAny, eDevTypeAll, "SWITCH", out, {second}), 1u);
    EXPECT_EQ(manager.QueryByName(eFuncAny, eDevTypeAll, QString(), out, {second}), 3u);
    EXPECT_EQ(manager.QueryByDescription(eFuncLogic, eDevTypeAll, "guard", out, {}), 2u);
    EXPECT_EQ(manager.QueryByDescriptionAndFunction(eFuncOutput, "CURTAIN", out, {second}), 1u);
    EXPECT_EQ(ids(), (Ids{"DEV-3"}));
    ASSERT_NE(second->QueryByIdentifier("DEV-2"), nullptr);
    EXPECT_EQ(second->QueryByIdentifier("DEV-2")->GetName(), QStringLiteral("Safety relay"));
    EXPECT_EQ(second->QueryByIdentifier("dev-2"), nullptr);

    // A library query keeps what was listed unless told to clear.
    EXPECT_EQ(second->QueryByDeviceType(eFuncAny, eDevTypeAll, out, false), 4u);
    EXPECT_EQ(second->QueryByDeviceType(eFuncAny, eDevTypeAll, out, true), 3u);

    GroupList groups;
    EXPECT_EQ(manager.QueryGroups(groups, {}), 2u);
    EXPECT_EQ(groups[0]->GetGroupKey(), QStringLiteral("G_SWITCH"));
    EXPECT_EQ(groups[0]->GetLangTextValue(), QStringLiteral("Switches"));
}

TEST_F(VdmaManagerTest, SplitsPartNumbersIntoReferences)
{
    const struct {
        const char* partNumber;
        const char* separators;
        std::vector<QString> references;
    } cases[] = {
        {"K1;K2", ";", {"K1", "K2"}},
        {";K 1;;K2 ;", ";,", {"K1", "K2"}},
        {"K 1", "", {"K 1"}},
        {"X1 to X3 ", "", {"X1", "X2", "X3"}},
        {"AB08 to AB10 x", ";", {"AB10", "AB8", "AB9"}},
        {"AB10 to AB12", "", {"AB10"}},
        {"X3 to X1 ", "", {}},
        {"X1 to Y3A ", "", {}},
        {"to X3 ", "", {"to X3 "}},
        {"X1 to X999999999 ", "", {}},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString crc = QStringLiteral("0x%1").arg(++n);
        ASSERT_TRUE(Load(Write(dir, crc + ".xml", VdmaTestFiles::LibraryWithPartNumbers(crc, {c.partNumber}))));
        std::vector<QString> references;
        for (const auto& [device, reference] : manager.GetLastLibrary()->GetAllUniqueDevicePartNumbers(c.separators))
            references.push_back(reference);
        EXPECT_EQ(references, c.references) << c.partNumber;
    }
}

TEST_F(VdmaManagerTest, UniquePartNumbersKeepTheOldestContentVersion)
{
    ASSERT_TRUE(Load(Write(dir, "new.xml", LibraryVariant("0x1", "2.0.0"))));
    ASSERT_TRUE(Load(Write(dir, "old.xml", LibraryVariant("0x2", "1.0.0"))));
    ASSERT_TRUE(Load(Write(dir, "other.xml", VdmaTestFiles::LibraryWithPartNumbers("0x3", {"K1"}))));

    // K2 is given by two devices of one library, so the library does not list it.
    std::vector<QString> ofLibrary;
    for (const auto& [device, reference] : manager.GetLibrary("old.xml", "Acme Safety")->GetAllUniqueDevicePartNumbers(";"))
        ofLibrary.push_back(reference);
    EXPECT_EQ(ofLibrary, (std::vector<QString>{"", "K1", "xAB-1"}));

    const PartNumberList unique = manager.GetAllUniqueDevicePartNumbers("Acme Safety", ";");
    std::vector<QString> references;
    for (const auto& [device, reference] : unique) {
        references.push_back(reference);
        EXPECT_EQ(device->GetLibraryOwner()->GetVDMAData()->GetManufacturerVersion(), QStringLiteral("1.0.0"));
    }
    EXPECT_EQ(references, (std::vector<QString>{"", "K1", "xAB-1"}));
    EXPECT_TRUE(manager.GetAllUniqueDevicePartNumbers("acme safety", ";").empty());
}
