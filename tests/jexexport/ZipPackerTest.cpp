#include "ScopedClockAndGuids.h"
#include "TestData.h"
#include "ZipPackage.h"
#include "exchange/CZipPacker.h"

#include <minizip/unzip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::vector<QByteArray> entryNames(const ZipMembers& members)
{
    std::vector<QByteArray> names;
    for (const auto& member : members)
        names.push_back(member.first);
    return names;
}

// The time each entry of the archive carries, as "yyyy-MM-dd hh:mm:ss".
std::vector<QString> entryTimes(const QString& path)
{
    std::vector<QString> times;
    unzFile zip = unzOpen64(QFile::encodeName(path).constData());
    if (!zip)
        return times;
    for (int at = unzGoToFirstFile(zip); at == UNZ_OK; at = unzGoToNextFile(zip)) {
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            break;
        const tm_unz& date = info.tmu_date;
        times.push_back(QString::asprintf("%04u-%02u-%02u %02u:%02u:%02u", date.tm_year, date.tm_mon + 1, date.tm_mday,
                                          date.tm_hour, date.tm_min, date.tm_sec));
    }
    unzClose(zip);
    return times;
}

class ZipPacker : public ::testing::Test
{
protected:
    QString source(const QString& name, const QByteArray& bytes = {})
    {
        const QString path = writeFileBytes(sources.path(), name, bytes.isEmpty() ? name.toUtf8() + " data" : bytes);
        EXPECT_FALSE(path.isEmpty()) << name.toStdString();
        return path;
    }
    QString target() const { return QDir(output.path()).filePath(QStringLiteral("project.jex")); }
    QStringList outputEntries() const { return QDir(output.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

    ScopedClockAndGuids stamps{QDateTime(QDate(2024, 3, 7), QTime(9, 5, 30))};
    QTemporaryDir sources;
    QTemporaryDir output;
};

} // namespace

TEST_F(ZipPacker, AnEmptyListGivesTheFolderEntryAlone)
{
    CZipPacker packer(target(), QStringLiteral("Images"), true);
    EXPECT_EQ(packer.AddFiles({}), 0);
    const ZipMembers members = readZipMembers(target());
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members.front().first, QByteArray("Images/"));
    EXPECT_TRUE(members.front().second.isEmpty());
    EXPECT_EQ(outputEntries(), QStringList{"project.jex"}) << "no temporary file is left beside it";
}

TEST_F(ZipPacker, PicturesInAnyCaseGoUnderTheFolderAndEveryOtherFileToTheRoot)
{
    const struct
    {
        const char* file;
        const char* entry;
    } cases[] = {
        {"layout.xml", "layout.xml"},    {"a.PNG", "Images/a.PNG"},     {"b.Jpg", "Images/b.Jpg"},
        {"c.gif", "Images/c.gif"},       {"d.BMP", "Images/d.BMP"},     {"e.wmf", "Images/e.wmf"},
        {"f.Emf", "Images/f.Emf"},       {"g.tiff", "Images/g.tiff"},   {"h.TIF", "Images/h.TIF"},
        {"notes.txt", "notes.txt"},      {"README", "README"},          {"plan.bmp.xml", "plan.bmp.xml"},
        {"scan.xml.png", "Images/scan.xml.png"}, {"photo.jpeg", "photo.jpeg"},
    };
    CStringArray files;
    std::vector<QByteArray> expected{"Images/"};
    for (const auto& entry : cases) {
        files.push_back(source(QString::fromLatin1(entry.file)));
        expected.push_back(entry.entry);
    }
    {
        CZipPacker packer(target(), QStringLiteral("Images"), true);
        EXPECT_EQ(packer.AddFiles(files), int(std::size(cases)));
    }
    const ZipMembers members = readZipMembers(target());
    EXPECT_EQ(entryNames(members), expected);
    for (size_t at = 1; at < members.size(); ++at)
        EXPECT_EQ(members[at].second, QFileInfo(QString::fromLatin1(members[at].first)).fileName().toUtf8() + " data")
            << members[at].first.constData();
    EXPECT_TRUE(QDir(sources.path()).isEmpty()) << "every source is deleted once packed";
    EXPECT_EQ(entryTimes(target()), std::vector<QString>(expected.size(), QStringLiteral("2024-03-07 09:05:30")));
}

TEST_F(ZipPacker, WithoutDeletingTheSourcesStayAndAnEarlierArchiveIsReplaced)
{
    ASSERT_FALSE(writeFileBytes(output.path(), QStringLiteral("project.jex"), "an earlier file").isEmpty());
    const QByteArray picture(200000, 'p');
    const CStringArray files{source(QStringLiteral("layout.xml")), source(QStringLiteral("1.png"), picture)};
    CZipPacker packer(target(), QStringLiteral("Pictures"), false);
    EXPECT_EQ(packer.AddFiles(files), 2);
    const ZipMembers members = readZipMembers(target());
    EXPECT_EQ(entryNames(members), (std::vector<QByteArray>{"Pictures/", "layout.xml", "Pictures/1.png"}));
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[2].second, picture);
    EXPECT_LT(QFileInfo(target()).size(), picture.size()) << "the files are compressed";
    for (const QString& file : files)
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_EQ(outputEntries(), QStringList{"project.jex"});
}

TEST_F(ZipPacker, AFailedFileStopsThePackingAndLosesNothing)
{
    const QString earlier = writeFileBytes(output.path(), QStringLiteral("project.jex"), "an earlier file");
    ASSERT_FALSE(earlier.isEmpty());
    const QString first = source(QStringLiteral("layout.xml"));
    const QString missing = QDir(sources.path()).filePath(QStringLiteral("gone.png"));
    const QString after = source(QStringLiteral("2.png"));
    const struct
    {
        const char* name;
        QString failing;
        int result;
    } cases[] = {
        {"a file that is not there", missing, -2},
        {"a folder", sources.path(), -2},
        {"a path without a file name", QString(), -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            CZipPacker packer(target(), QStringLiteral("Images"), true);
            EXPECT_EQ(packer.AddFiles({first, c.failing, after}), c.result);
        }
        EXPECT_EQ(fileBytes(target()), QByteArray("an earlier file")) << "the earlier archive stays";
        EXPECT_EQ(outputEntries(), QStringList{"project.jex"}) << "the unfinished archive is gone";
        EXPECT_TRUE(QFileInfo::exists(first) && QFileInfo::exists(after)) << "no source is deleted";
    }
}

TEST_F(ZipPacker, AnArchiveThatCannotBeCreatedAddsNothing)
{
    const QString file = source(QStringLiteral("layout.xml"));
    const QString nowhere = QDir(output.path()).filePath(QStringLiteral("missing/project.jex"));
    CZipPacker packer(nowhere, QStringLiteral("Images"), true);
    EXPECT_EQ(packer.AddFiles({file}), -1);
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(packer.AddFiles({file}), -1) << "a packer that failed stays failed";
}
