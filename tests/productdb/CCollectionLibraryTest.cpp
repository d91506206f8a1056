#include "NestedXML.h"
#include "TestData.h"

#include "productdb/CCollectionLibrary.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace UniversalDb;

namespace {

QString masterList()
{
    return testDataPath(QStringLiteral("catalogs/Library_master.xml"));
}

QByteArray libraryFileItem(const QByteArray& file)
{
    return "<itemValue Class=\"CLibraryFile\"><Name>n</Name><Version>1.0</Version><File>" + file
        + "</File><Visible>1</Visible></itemValue>";
}

QByteArray packageItem(const QByteArray& name)
{
    return "<itemValue Class=\"CFilesPackage\"><Name>" + name + "</Name><Dummy>1</Dummy><ContainerLibrary/></itemValue>";
}

// A list of one dummy package whose one archive holds the items.
QByteArray listText(const QByteArray& files, const QByteArray& before = {})
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><CCollectionLibrary>" + before
        + "<PackageLibrary><itemValue Class=\"CFilesPackage\"><Name>Only</Name><Dummy>1</Dummy>"
          "<ContainerLibrary><itemValue Class=\"CFileContainer\"><ZipFile>only.zip</ZipFile><FilesLibrary>"
        + files + "</FilesLibrary></itemValue></ContainerLibrary></itemValue></PackageLibrary></CCollectionLibrary>";
}

class CCollectionLibraryTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    CCollectionLibrary collection;

    QString write(const QByteArray& text, const QString& name = QStringLiteral("list.xml")) const
    {
        return writeFileBytes(dir.path(), name, text);
    }
};

} // namespace

TEST_F(CCollectionLibraryTest, EveryFieldOfTheListIsRead)
{
    ASSERT_EQ(collection.ReadXML(masterList()), 1);
    EXPECT_EQ(collection.GetVersion(), 17);
    EXPECT_EQ(collection.GetXMLFmtVersion(), 3);
    EXPECT_EQ(collection.GetUpdatedOn(), QDateTime(QDate(2026, 3, 14), QTime(9, 30, 5), Qt::LocalTime));

    const std::vector<CFilesPackage*> packages = collection.GetPackages();
    ASSERT_EQ(packages.size(), 3u);
    const struct
    {
        const char* name;
        int version;
        const char* file;
        quint64 size;
        int visible;
        int dummy;
        size_t containers;
    } expected[] = {
        {"Safety Components", 12, "SafetyComponents.db", 5368709120ull, 1, 0, 0},
        {"Stellantriebe Größe 2", 4, "Stellantriebe.db", 204800, 0, 0, 0},
        {"Libraries", 1, "", 0, 1, 1, 2},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(packages[i]->GetName(), QString::fromUtf8(expected[i].name));
        EXPECT_EQ(packages[i]->GetVersion(), expected[i].version);
        EXPECT_EQ(packages[i]->GetFile(), QString::fromUtf8(expected[i].file));
        EXPECT_EQ(packages[i]->GetFileSize(), expected[i].size);
        EXPECT_EQ(packages[i]->GetVisible(), expected[i].visible);
        EXPECT_EQ(packages[i]->GetDummy(), expected[i].dummy);
        EXPECT_EQ(packages[i]->GetContainers().size(), expected[i].containers);
    }

    const std::vector<CFileContainer*> containers = packages[2]->GetContainers();
    ASSERT_EQ(containers.size(), 2u);
    EXPECT_EQ(containers[0]->GetZipFile(), QStringLiteral("vdma_components.zip"));
    EXPECT_EQ(containers[0]->GetZipSize(), 1048576u);
    EXPECT_EQ(containers[0]->GetPathFolder(), QStringLiteral("VDMA"));
    EXPECT_EQ(containers[1]->GetZipFile(), QStringLiteral("catalogs.zip"));
    EXPECT_EQ(containers[1]->GetZipSize(), 65536u);
    EXPECT_EQ(containers[1]->GetPathFolder(), QStringLiteral("essd_catalogs"));

    const struct
    {
        const CFileContainer* container;
        size_t index;
        const char* name;
        const char* version;
        const char* file;
        int visible;
        CLibraryFile::FileType type;
    } files[] = {
        {containers[0], 0, "Door Switches", "2.1.0", "DoorSwitches.XML", 1, CLibraryFile::ComponentLibraryFile},
        {containers[0], 1, "Light Curtains", "1.0", "LightCurtains.xml", 0, CLibraryFile::ComponentLibraryFile},
        {containers[1], 0, "Guard Locking", "1.5.0", "GuardLocking.esc", 1, CLibraryFile::CatalogFile},
    };
    EXPECT_EQ(containers[0]->GetFiles().size(), 2u);
    EXPECT_EQ(containers[1]->GetFiles().size(), 1u);
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const std::vector<CLibraryFile*> held = f.container->GetFiles();
        ASSERT_LT(f.index, held.size());
        const CLibraryFile& file = *held[f.index];
        EXPECT_EQ(file.GetName(), QString::fromLatin1(f.name));
        EXPECT_EQ(file.GetVersion(), QString::fromLatin1(f.version));
        EXPECT_EQ(file.GetFile(), QString::fromLatin1(f.file));
        EXPECT_EQ(file.GetVisible(), f.visible);
        EXPECT_EQ(file.GetFileType(), f.type);
    }
}

TEST_F(CCollectionLibraryTest, FileKindFollowsTheExtensionOfTheLastComponent)
{
    const struct
    {
        const char* file;
        CLibraryFile::FileType type;
    } cases[] = {
        {"LIB.XML", CLibraryFile::ComponentLibraryFile},
        {"cat.Esc", CLibraryFile::CatalogFile},
        {"archive.zip", CLibraryFile::UnknownFile},
        {"noextension", CLibraryFile::UnknownFile},
        {"", CLibraryFile::UnknownFile},
        {"lib.xml.bak", CLibraryFile::UnknownFile},
        {"old.esc\\readme", CLibraryFile::UnknownFile},
        {"sub.d/cat.esc", CLibraryFile::CatalogFile},
        {".esc", CLibraryFile::CatalogFile},
    };
    QByteArray items;
    for (const auto& c : cases)
        items += libraryFileItem(c.file);
    ASSERT_EQ(collection.ReadXML(write(listText(items))), 1);
    ASSERT_EQ(collection.GetPackages().size(), 1u);
    const std::vector<CFileContainer*> containers = collection.GetPackages()[0]->GetContainers();
    ASSERT_EQ(containers.size(), 1u);
    const std::vector<CLibraryFile*> files = containers[0]->GetFiles();
    ASSERT_EQ(files.size(), std::size(cases));
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(cases[i].file);
        EXPECT_EQ(files[i]->GetFile(), QString::fromLatin1(cases[i].file));
        EXPECT_EQ(files[i]->GetFileType(), cases[i].type);
    }
}

TEST_F(CCollectionLibraryTest, ASecondReadKeepsOnlyItsOwnList)
{
    ASSERT_EQ(collection.ReadXML(masterList()), 1);
    ASSERT_EQ(collection.ReadXML(write(listText(libraryFileItem("a.esc")))), 1);
    const std::vector<CFilesPackage*> packages = collection.GetPackages();
    ASSERT_EQ(packages.size(), 1u);
    EXPECT_EQ(packages[0]->GetName(), QStringLiteral("Only"));
    // What the second list leaves out takes its default, not the first list's value.
    EXPECT_EQ(packages[0]->GetVersion(), 1);
    EXPECT_EQ(collection.GetVersion(), 0);
    EXPECT_EQ(collection.GetXMLFmtVersion(), 2);
    EXPECT_EQ(collection.GetUpdatedOn(), QDateTime::fromSecsSinceEpoch(0));

    collection.DeleteAll();
    EXPECT_TRUE(collection.GetPackages().empty());
}

TEST_F(CCollectionLibraryTest, AFileThatIsNotAListAnswersZeroAndLeavesNoPackages)
{
    const QByteArray good = listText(libraryFileItem("a.esc"));
    const struct
    {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"not XML", "this is not a package list"},
        {"cut short", good.left(good.size() / 2)},
        {"another root", "<?xml version=\"1.0\"?><PackageList><PackageLibrary/></PackageList>"},
        {"unknown class", QByteArray(good).replace("CLibraryFile", "CNoSuchFile")},
        {"a container where a package belongs", QByteArray(good).replace("\"CFilesPackage\"", "\"CFileContainer\"")},
        {"an item without its class", QByteArray(good).replace(" Class=\"CFileContainer\"", "")},
        // The first package is read before the second fails.
        {"a second package that fails", QByteArray(good).replace("<PackageLibrary>", "<PackageLibrary>" + packageItem("First"))
                                            .replace(" Class=\"CFileContainer\"", "")},
        {"a date out of range", listText(libraryFileItem("a.esc"), "<UpdatedOn>13/40/2026 25:00:00</UpdatedOn>")},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(collection.ReadXML(masterList()), 1);
        EXPECT_EQ(collection.ReadXML(write(c.text)), 0);
        EXPECT_TRUE(collection.GetPackages().empty());
        EXPECT_EQ(collection.GetVersion(), 0);
    }
    ASSERT_EQ(collection.ReadXML(masterList()), 1);
    EXPECT_EQ(collection.ReadXML(dir.filePath(QStringLiteral("missing.xml"))), 0);
    EXPECT_TRUE(collection.GetPackages().empty());
}

TEST_F(CCollectionLibraryTest, NestingBeyondTheLimitIsRefused)
{
    for (const NestingCase& c : NestingCases) {
        SCOPED_TRACE(c.depth);
        // The root and the unknown element are two of the levels.
        const QByteArray deep = "<Deep>" + nestedElements(c.depth - 2) + "</Deep>";
        EXPECT_EQ(collection.ReadXML(write(listText(libraryFileItem("a.esc"), deep))), c.read ? 1 : 0);
        EXPECT_EQ(collection.GetPackages().size(), c.read ? 1u : 0u);
    }
}
