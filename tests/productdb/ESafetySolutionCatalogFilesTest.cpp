#include "CatalogParts.h"
#include "PaddedFile.h"
#include "TestData.h"

#include "productdb/catalog/EMechSafetySolution.h"
#include "productdb/catalog/ESafetySolutionCatalog.h"
#include "serialization/XMLFileText.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ESDCatalogData;
using namespace PerformanceLevelCalculation;
using namespace CatalogParts;

namespace {

QString catalogFile(const char* name)
{
    return testDataPath(QStringLiteral("catalogs/") + QLatin1String(name));
}

// The bytes a catalog writes into a file of the folder.
QByteArray writtenBytes(ESafetySolutionCatalog& catalog, const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("written.esc"));
    return catalog.WriteXML(path) ? fileBytes(path) : QByteArray();
}

ESafetySolutionDevice namedDevice(const char* name, const char* model)
{
    ESafetySolutionDevice device;
    device.SetDeviceName(QString::fromLatin1(name));
    device.SetModels(QString::fromLatin1(model));
    return device;
}

bool writePicture(const QString& path)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && image.save(path, "PNG");
}

} // namespace

TEST(ESafetySolutionCatalogFilesTest, GoldenCatalogsReadAndWriteBackTheSame)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"electronic.esc", "ems-cat3-nochannel2.esc"}) {
        SCOPED_TRACE(name);
        const QByteArray golden = fileBytes(catalogFile(name));
        ASSERT_FALSE(golden.isEmpty());
        ESafetySolutionCatalog catalog;
        ASSERT_EQ(catalog.Load(catalogFile(name)), 1);
        EXPECT_EQ(writtenBytes(catalog, dir), golden);
    }

    ESafetySolutionCatalog catalog;
    ASSERT_EQ(catalog.Load(catalogFile("electronic.esc")), 1);
    EXPECT_EQ(catalog.GetNorm(), ESafetySolutionCatalog::IEC62061);
    const ESafetySolutionDevice* device = catalog.FindDeviceById(QUuid("{05EA2285-9C31-4747-B2AF-C4BF934AAF92}"));
    ASSERT_NE(device, nullptr);
    ASSERT_EQ(device->GetCount(), 4);
    EXPECT_EQ(device->GetAt(0)->GetValidations().size(), 2u);
    EXPECT_EQ(device->GetAt(1)->GetQentarType(), 13);
    ASSERT_EQ(device->GetAt(2)->GetParams().size(), 2u);
    EXPECT_DOUBLE_EQ(device->GetAt(2)->GetParams()[1].Value, 12.5);
    EXPECT_EQ(device->GetAt(2)->GetIECType(), 3);
    EXPECT_EQ(device->GetAt(3)->HasPLData(), 0);
}

TEST(ESafetySolutionCatalogFilesTest, ACategory3FileWithoutChannel2GetsItFromChannel1)
{
    ESafetySolutionCatalog catalog;
    ASSERT_EQ(catalog.Load(catalogFile("ems-cat3-nochannel2.esc")), 1);
    ASSERT_EQ(catalog.GetCount(), 1);
    auto* door = dynamic_cast<EMechSafetySolution*>(catalog.GetCollectionPtr().begin()->second->GetAt(0));
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->GetCategory(), Category3);
    ASSERT_EQ(door->SecondChannel().GetElementCount(), 2);
    EXPECT_EQ(door->HaveChannelsIdenticalContent(), 1);
    EXPECT_EQ(door->SecondChannel().GetBlockLst().front().GetElementList().front().GetName(),
              QStringLiteral("Guard switch"));
    EXPECT_EQ(door->GetCountOfLinkableElements(), 2);
    EXPECT_EQ(door->GetValidations().size(), 1u);
}

TEST(ESafetySolutionCatalogFilesTest, AFileWithoutVersionsReadsAsTheFirstVersionAndWritesThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ESafetySolutionCatalog catalog;
    ASSERT_EQ(catalog.Load(catalogFile("no-version.esc")), 1);
    EXPECT_EQ(catalog.GetVersion(), QStringLiteral("1.0.0"));
    EXPECT_EQ(catalog.GetFormatVersion(), QStringLiteral("1.0"));
    EXPECT_EQ(catalog.GetLanguageCode(), QStringLiteral("DE"));
    // Written back, the file is the same but for the versions it now carries.
    QByteArray expected = fileBytes(catalogFile("no-version.esc"));
    const QByteArray after = "\t<Description>Old switches</Description>\r\n";
    ASSERT_TRUE(expected.contains(after));
    expected.insert(expected.indexOf(after) + after.size(),
                    "\t<Version>1.0.0</Version>\r\n\t<VersionFormat>1.0</VersionFormat>\r\n");
    EXPECT_EQ(writtenBytes(catalog, dir), expected);

    ESafetySolutionCatalog fresh;
    const QByteArray written = writtenBytes(fresh, dir);
    for (const char* entry : {"<Version>1.5.0</Version>", "<VersionFormat>2.0</VersionFormat>",
                              "<LanguageCode>EN</LanguageCode>"})
        EXPECT_TRUE(written.contains(entry)) << entry;
}

TEST(ESafetySolutionCatalogFilesTest, ReadAsStoredKeepsTheFilesMissingVersionsAndAFailureLeavesNothing)
{
    ESafetySolutionCatalog catalog;
    ASSERT_EQ(catalog.Load(catalogFile("electronic.esc")), 1);
    ASSERT_EQ(catalog.ReadAsStored(catalogFile("no-version.esc")), 1);
    EXPECT_EQ(catalog.GetVersion(), QString());
    EXPECT_EQ(catalog.GetFormatVersion(), QString());
    EXPECT_EQ(catalog.GetDescription(), QStringLiteral("Old switches"));
    EXPECT_EQ(catalog.GetCount(), 1);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile broken(dir.filePath(QStringLiteral("broken.esc")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<ESafetySolutionCatalog><ESSDevices>");
    broken.close();
    EXPECT_EQ(catalog.ReadAsStored(broken.fileName()), 0);
    EXPECT_EQ(catalog.GetCount(), 0);
}

TEST(ESafetySolutionCatalogFilesTest, ACatalogFileLargerThanTheBoundIsRefusedUnread)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray golden = fileBytes(catalogFile("electronic.esc"));
    const QString path = dir.filePath(QStringLiteral("padded.esc"));
    // Still a good catalog once read: only its size tells it from the golden one.
    for (const qint64 size : {qint64(golden.size()) + 1, MaxXMLFileBytes + 1}) {
        QFile padded(path);
        ASSERT_TRUE(padded.open(QIODevice::WriteOnly));
        padded.write(golden);
        padded.close();
        ASSERT_TRUE(padFileTo(path, size));
        ESafetySolutionCatalog catalog;
        const bool withinBound = size <= MaxXMLFileBytes;
        EXPECT_EQ(catalog.ReadAsStored(path), withinBound ? 1 : 0) << size;
        EXPECT_EQ(catalog.GetCount() > 0, withinBound) << size;
    }
}

// A solution's value that the project's file would refuse once the solution is in a project
// refuses the catalog as damage does; the file itself is left as it was.
TEST(ESafetySolutionCatalogFilesTest, AValueOutsideItsDomainRefusesTheCatalog)
{
    const QByteArray golden = fileBytes(catalogFile("electronic.esc"));
    const struct
    {
        const char* stored;
        const char* damaged;
    } cases[] = {
        {"<PFHd>1.5e-08</PFHd>", "<PFHd>-2e-07</PFHd>"},
        {"<PFHd>1.5e-08</PFHd>", "<PFHd>nan</PFHd>"},
        {"<Category>4</Category>", "<Category>9</Category>"},
        {"<MinValue>10</MinValue>", "<MinValue>inf</MinValue>"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damaged);
        QByteArray bytes = golden;
        ASSERT_TRUE(bytes.contains(c.stored));
        bytes.replace(c.stored, c.damaged);
        const QString path = dir.filePath(QStringLiteral("damaged.esc"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        ESafetySolutionCatalog catalog;
        EXPECT_EQ(catalog.ReadAsStored(path), 0);
        EXPECT_EQ(catalog.GetCount(), 0);
        EXPECT_EQ(fileBytes(path), bytes);
    }
}

TEST(ESafetySolutionCatalogFilesTest, ACopyHasTheVersionsAndTheDevicesButNoPath)
{
    ESafetySolutionCatalog loaded;
    ASSERT_EQ(loaded.Load(catalogFile("electronic.esc")), 1);
    ASSERT_FALSE(loaded.GetPath().isEmpty());
    const ESafetySolutionCatalog copy(loaded);
    EXPECT_EQ(copy.GetVersion(), QStringLiteral("2.3.1"));
    EXPECT_EQ(copy.GetFormatVersion(), QStringLiteral("2.0"));
    EXPECT_EQ(copy.GetNorm(), ESafetySolutionCatalog::IEC62061);
    EXPECT_EQ(copy.GetManufacturer(), QStringLiteral("ACME Safety"));
    EXPECT_TRUE(copy.GetPath().isEmpty());
    ASSERT_EQ(copy.GetCount(), loaded.GetCount());
    const auto& [guid, device] = *loaded.GetCollectionPtr().begin();
    ASSERT_NE(copy.FindDeviceById(guid), nullptr);
    EXPECT_NE(copy.FindDeviceById(guid), device);
    EXPECT_EQ(copy.FindDeviceById(guid)->GetCount(), device->GetCount());

    // Assignment keeps the target's own folder.
    ESafetySolutionCatalog target;
    ASSERT_EQ(target.Load(catalogFile("no-version.esc")), 1);
    target = copy;
    EXPECT_EQ(target.GetPath(), loaded.GetPath());
    EXPECT_EQ(target.GetVersion(), QStringLiteral("2.3.1"));
    EXPECT_EQ(target.GetCount(), 1);
    EXPECT_NE(target.FindDeviceById(guid), nullptr);
}

// The file of one device: PL data and parameters only where the solution has them.
TEST(ESafetySolutionCatalogFilesTest, ADeviceFileHoldsPLDataAndParametersOnlyWhereTheyMean)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ESafetySolutionDevice device = namedDevice("Key switch", "KS-1");
    ESafetySolution input(QStringLiteral("Key"), {}, 'c', -1, ESafetySolution::Input, Category1, 2e-6, 0.0);
    input.EnablePLData(0);
    device.Add(input);
    device.Add(ESafetySolution(QStringLiteral("SLS"), {}, 'd', -1, ESafetySolution::Safety, Category3, 5e-7, 0.0));
    const QString path = dir.filePath(QStringLiteral("device.xml"));
    ASSERT_EQ(device.Save(path), 1);
    const QByteArray text = fileBytes(path);
    const qsizetype safety = text.indexOf("<Name>SLS</Name>");
    ASSERT_GT(safety, 0);
    const QByteArray first = text.left(safety);
    for (const char* entry : {"<PL>", "<Category>", "<PFHd>", "<PFDd>", "<Parameters"})
        EXPECT_FALSE(first.contains(entry)) << entry;
    EXPECT_TRUE(text.mid(safety).contains("<Parameters/>"));

    ESafetySolutionDevice read;
    ASSERT_EQ(read.Open(path), 1);
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_EQ(read.GetDeviceName(), QStringLiteral("Key switch"));
    EXPECT_EQ(read.GetAt(0)->GetCategory(), ESafetySolution().GetCategory());
    EXPECT_EQ(read.GetAt(1)->GetCategoryAsChar(), '3');

    ASSERT_FALSE(writeFileBytes(dir.path(), QStringLiteral("bad.xml"), "<ESafetySolutionDevice><ESSSolutions>").isEmpty());
    EXPECT_EQ(read.Open(dir.filePath(QStringLiteral("bad.xml"))), 0);
    EXPECT_EQ(read.IsEmpty(), 1);
}

TEST(ESafetySolutionCatalogFilesTest, TheCategoryShowsAsOneCharacter)
{
    const struct
    {
        int category;
        char expected;
    } cases[] = {{-1, '-'}, {CategoryB, 'B'}, {Category1, '1'}, {Category3, '3'}, {Category4, '4'}, {9, '-'}};
    for (const auto& c : cases) {
        ESafetySolution solution;
        solution.SetCategory(sbCategories(c.category));
        EXPECT_EQ(solution.GetCategoryAsChar(), c.expected) << c.category;
    }
}

TEST(ESafetySolutionCatalogFilesTest, DevicesAreListedReplacedAndDeletedByGUID)
{
    ESafetySolutionCatalog catalog;
    for (const auto& [name, model] : {std::pair{"b", "x"}, {"B", "x"}, {"A", "y"}})
        ASSERT_EQ(catalog.Add(namedDevice(name, model)), 1);
    std::list<std::pair<QUuid, QString>> names;
    ASSERT_EQ(catalog.GetDeviceNamesList(names, 1), 3);
    std::vector<QString> texts;
    for (const auto& entry : names)
        texts.push_back(entry.second);
    EXPECT_EQ(texts, (std::vector<QString>{"A - y", "B - x", "b - x"}));
    EXPECT_EQ(catalog.FindDeviceById(names.front().first)->GetDeviceName(), QStringLiteral("A"));
    ASSERT_EQ(catalog.GetDeviceNamesList(names, 0), 3);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const auto& first, const auto& second) {
        return GUIDComparer()(first.first, second.first);
    }));

    std::vector<std::pair<QUuid, ESafetySolutionDevice>> devices;
    ASSERT_EQ(catalog.GetDeviceList(devices), 3);
    EXPECT_EQ(devices[0].first, names.front().first);
    EXPECT_EQ(devices[0].second.GetDeviceName(), catalog.FindDeviceById(devices[0].first)->GetDeviceName());

    const QUuid guid = devices[1].first;
    ESafetySolutionDevice* stored = catalog.FindDeviceById(guid);
    EXPECT_EQ(catalog.Replace(guid, *stored), 0);
    EXPECT_EQ(catalog.FindDeviceById(guid), stored);
    EXPECT_EQ(catalog.Replace(guid, namedDevice("C", "z")), 1);
    EXPECT_EQ(catalog.FindDeviceById(guid)->GetDeviceName(), QStringLiteral("C"));
    EXPECT_EQ(catalog.Replace(QUuid::createUuid(), namedDevice("D", "z")), 0);
    EXPECT_EQ(catalog.DeleteDevice(guid), 1);
    EXPECT_EQ(catalog.DeleteDevice(guid), 0);
    EXPECT_EQ(catalog.GetCount(), 2);
}

TEST(ESafetySolutionCatalogFilesTest, ADeviceReplacesErasesAndCopiesTestsByIndex)
{
    ESafetySolutionDevice device;
    ESafetySolution tested(QStringLiteral("In"), {}, 'e', -1, ESafetySolution::Input, Category4, 1e-8, 0.0);
    ESSDValParamList tests;
    tests.push_back(test(1, "One"));
    tests.push_back(test(2, "Two"));
    tested.SetValidations(tests);
    device.Add(tested);
    device.Add(ESafetySolution(QStringLiteral("Out"), {}, 'd', -1, ESafetySolution::Output, Category3, 2e-7, 0.0));
    device.Add(ESafetySolution(QStringLiteral("Out 2"), {}, 'd', -1, ESafetySolution::Output, Category3, 2e-7, 0.0));

    EXPECT_EQ(device.CopyValidations(2, 2), 0);
    EXPECT_EQ(device.CopyValidations(0, 5), 0);
    EXPECT_EQ(device.CopyValidations(-1, 0), 0);
    EXPECT_EQ(device.CopyValidations(2, 0), 2);
    ASSERT_EQ(device.GetAt(2)->GetValidations().size(), 2u);
    EXPECT_EQ(device.GetAt(2)->GetValidations()[1]->Description, QStringLiteral("Two"));
    EXPECT_NE(device.GetAt(2)->GetValidations()[1].get(), device.GetAt(0)->GetValidations()[1].get());
    EXPECT_EQ(device.DeleteValidationsForSolution(3), 0);
    EXPECT_EQ(device.DeleteValidationsForSolution(0), 1);
    EXPECT_TRUE(device.GetAt(0)->GetValidations().empty());

    ESafetySolution* own = device.GetAt(1);
    EXPECT_EQ(device.Replace(1, *own), 1);
    EXPECT_EQ(device.GetAt(1), own);
    EXPECT_EQ(device.Replace(3, *own), 0);
    EXPECT_EQ(device.Replace(1, EMechSafetySolution()), 1);
    EXPECT_EQ(device.GetAt(1)->IsMechanical(), 1);

    ESafetySolutionDevice::SolutionList outputs;
    EXPECT_EQ(device.GetSolutionsbyType(outputs, ESafetySolution::Output), 1);
    ESafetySolutionDevice::DeleteVESS(outputs);
    EXPECT_TRUE(outputs.empty());
    EXPECT_EQ(device.DeleteOfType(ESafetySolution::Output), 1);
    EXPECT_EQ(device.DeleteOfType(ESafetySolution::Reset), 0);
    EXPECT_EQ(device.Erase(2), 0);
    EXPECT_EQ(device.Erase(0), 1);
    ASSERT_EQ(device.GetCount(), 1);
    EXPECT_EQ(device.GetAt(0)->IsMechanical(), 1);
}

// A catalog of folder F names its pictures in every form a received file may hold; only those
// that stay in F, or are pictures named by an absolute path, are copied.
TEST(ESafetySolutionCatalogFilesTest, PicturesAreCopiedOnlyFromInsideTheCatalogOrAsPictures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("F"));
    ASSERT_TRUE(writePicture(folder + QStringLiteral("/Cat/a.png")));
    ASSERT_TRUE(writePicture(folder + QStringLiteral("/Cat/b.png")));
    ASSERT_TRUE(writePicture(dir.filePath(QStringLiteral("x.png"))));
    ASSERT_TRUE(writePicture(dir.filePath(QStringLiteral("outside/abs.png"))));
    ASSERT_FALSE(writeFileBytes(dir.path(), QStringLiteral("secret.png"), "user's text").isEmpty());
    const QString paths[] = {QStringLiteral("..\\Cat\\a.png"),
                             QStringLiteral("../Cat/b.png"),
                             QStringLiteral("..\\..\\x.png"),
                             QStringLiteral("..\\Cat\\missing.png"),
                             dir.filePath(QStringLiteral("outside/abs.png")),
                             dir.filePath(QStringLiteral("secret.png")),
                             QStringLiteral("https://example.com/web.png"),
                             QString()};
    ESafetySolutionCatalog written;
    for (const QString& path : paths) {
        ESafetySolutionDevice device;
        device.SetPicPath(path);
        ASSERT_EQ(written.Add(device), 1);
    }
    ASSERT_EQ(written.WriteXML(folder + QStringLiteral("/cat.esc")), 1);
    ESafetySolutionCatalog catalog;
    ASSERT_EQ(catalog.Load(folder + QStringLiteral("/cat.esc")), 1);

    EXPECT_EQ(catalog.GetAllDeviceImagePaths().size(), 7u);
    EXPECT_EQ(catalog.GetAllDeviceImageFileNames(),
              (std::set<QString>{"a.png", "abs.png", "b.png", "missing.png", "secret.png", "web.png", "x.png"}));

    const QString target = dir.filePath(QStringLiteral("export"));
    EXPECT_EQ(catalog.CopyPicturesToFolder(target), 0);
    ASSERT_TRUE(QDir().mkpath(target));
    ASSERT_FALSE(writeFileBytes(target, QStringLiteral("a.png"), "stale").isEmpty());
    EXPECT_EQ(catalog.CopyPicturesToFolder(target), 3);
    EXPECT_EQ(QDir(target).entryList(QDir::Files, QDir::Name), (QStringList{"a.png", "abs.png", "b.png"}));
    EXPECT_EQ(fileBytes(target + QStringLiteral("/a.png")), fileBytes(folder + QStringLiteral("/Cat/a.png")));
}

TEST(ESafetySolutionCatalogFilesTest, OnlyAbsolutePicturePathsTakeThePrefix)
{
    ESafetySolutionCatalog catalog;
    const QString paths[] = {QStringLiteral("/opt/pictures/a.png"), QStringLiteral("..\\Cat\\b.png"),
                             QStringLiteral("https://example.com/c.png"), QString()};
    for (const QString& path : paths) {
        ESafetySolutionDevice device;
        device.SetPicPath(path);
        ASSERT_EQ(catalog.Add(device), 1);
    }
    EXPECT_EQ(catalog.ReplacePicturePaths(QStringLiteral("..\\Images\\")), 1);
    std::set<QString> expected{QStringLiteral("..\\Images\\a.png"), QStringLiteral("..\\Cat\\b.png"),
                               QStringLiteral("https://example.com/c.png")};
    EXPECT_EQ(catalog.GetAllDeviceImagePaths(), expected);
}
