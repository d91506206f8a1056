#include "TestData.h"
#include "ZipPackage.h"
#include "productdb/CUpdateArchive.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

namespace {

// Every file and folder below the folder, relative to it.
QStringList contentsOf(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

class UpdateArchive : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(target()));
        ASSERT_FALSE(writeFileBytes(target(), QStringLiteral("installed.esc"), "the installed catalog").isEmpty());
    }

    QString archive() const { return dir.filePath(QStringLiteral("update.zip")); }
    QString target() const { return dir.filePath(QStringLiteral("catalogs")); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(UpdateArchive, AnArchiveBeyondABoundWritesNothingAndSaysWhichBound)
{
    const QByteArray zeros(8 << 20, '\0');
    const struct
    {
        const char* what;
        std::function<bool(const QString&)> write;
        quint64 freeBytes;
        const char* reason;
    } cases[] = {
        {"bomb", [&](const QString& path) { return writeZipMembers(path, {{"a.esc", "real"}, {"b.esc", zeros}}); },
         quint64(1) << 40, "the archive would unpack to 8.0 MB from "},
        {"forged size", [](const QString& path) { return writeZipDeclaring(path, "huge.esc", quint64(3) << 30); },
         quint64(1) << 40, "the archive would unpack to more than 2048.0 MB, which no library package does"},
        {"small disk",
         [](const QString& path) { return writeZipMembers(path, {{"a.esc", QByteArray(3000, 'a')}, {"sub/b.esc", "b"}}); },
         3000, "the archive would unpack to 3001 bytes, but the disk of the target folder has 3000 bytes free"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(archive());
        ASSERT_TRUE(c.write(archive()));
        CUpdateArchive::Failure failure;
        EXPECT_FALSE(CUpdateArchive::ExtractAll(archive(), {}, target(), c.freeBytes, failure));
        EXPECT_EQ(failure.path, archive());
        EXPECT_TRUE(failure.reason.startsWith(QLatin1String(c.reason))) << failure.reason.toStdString();
        EXPECT_EQ(contentsOf(target()), QStringList{QStringLiteral("installed.esc")});
        EXPECT_EQ(fileBytes(QDir(target()).filePath(QStringLiteral("installed.esc"))), "the installed catalog");
    }
    // The bomb's ratio is named: it is what tells a damaged or hostile archive.
    QFile::remove(archive());
    ASSERT_TRUE(writeZipMembers(archive(), {{"b.esc", zeros}}));
    CUpdateArchive::Failure failure;
    EXPECT_FALSE(CUpdateArchive::ExtractAll(archive(), {}, target(), failure));
    EXPECT_TRUE(failure.reason.contains(QLatin1String("more than 200 times its size"))) << failure.reason.toStdString();
}

TEST_F(UpdateArchive, MoreEntriesThanAPackageHoldsWriteNothing)
{
    // Empty entries: the archive is small and declares no bytes, yet each entry is a file made.
    for (const bool folders : {false, true}) {
        SCOPED_TRACE(folders);
        ZipMembers members;
        for (int i = 0; i <= CUpdateArchive::MaxEntries; ++i)
            members.emplace_back(QByteArray::number(i) + (folders ? "/" : ".esc"), QByteArray());
        QFile::remove(archive());
        ASSERT_TRUE(writeZipMembers(archive(), members));
        CUpdateArchive::Failure failure;
        EXPECT_FALSE(CUpdateArchive::ExtractAll(archive(), {}, target(), failure));
        EXPECT_EQ(failure.path, archive());
        EXPECT_EQ(failure.reason, QStringLiteral("the archive holds more than 10000 entries, which no library package does"));
        EXPECT_EQ(contentsOf(target()), QStringList{QStringLiteral("installed.esc")});
    }
}

TEST_F(UpdateArchive, WhatFitsEveryBoundIsUnpackedWhateverItsRatio)
{
    // A small file of zeros compresses far beyond 200:1 and is still taken; exactly the free
    // space is enough.
    const QByteArray blank(64 << 10, '\0');
    const QByteArray text = QByteArray("<Catalog/>\n").repeated(100);
    ASSERT_TRUE(writeZipMembers(archive(), {{"blank.esc", blank}, {"sub/text.esc", text}}));
    CUpdateArchive::Failure failure;
    EXPECT_TRUE(CUpdateArchive::ExtractAll(archive(), {}, target(), quint64(blank.size() + text.size()), failure))
        << failure.reason.toStdString();
    EXPECT_EQ(contentsOf(target()), (QStringList{QStringLiteral("blank.esc"), QStringLiteral("installed.esc"),
                                                 QStringLiteral("sub"), QStringLiteral("sub/text.esc")}));
    EXPECT_EQ(fileBytes(QDir(target()).filePath(QStringLiteral("blank.esc"))), blank);
    EXPECT_EQ(fileBytes(QDir(target()).filePath(QStringLiteral("sub/text.esc"))), text);
}

TEST_F(UpdateArchive, TheFreeSpaceIsThatOfTheNearestFolderThatExists)
{
    EXPECT_GT(CUpdateArchive::FreeBytesAt(target()), 0u);
    // A folder not made yet lies on the disk of the folder above it.
    EXPECT_GT(CUpdateArchive::FreeBytesAt(QDir(target()).filePath(QStringLiteral("not/yet"))), 0u);
}

TEST_F(UpdateArchive, AnEntryNameHoldingANulCharacterIsRefused)
{
    ASSERT_TRUE(writeZipMembers(archive(), {{"fine.esc", "f"}, {"bad?name.esc", "b"}}));
    QByteArray bytes = fileBytes(archive());
    // The name stands in the entry's local header and in the central directory.
    ASSERT_EQ(bytes.count("bad?name.esc"), 2);
    bytes.replace("bad?name.esc", QByteArray("bad\0name.esc", 12));
    ASSERT_TRUE(overwriteFile(archive(), bytes));
    CUpdateArchive::Failure failure;
    EXPECT_FALSE(CUpdateArchive::ExtractAll(archive(), {}, target(), failure));
    EXPECT_EQ(failure.reason, QStringLiteral("the entry's name holds a character no file name may hold"));
    EXPECT_EQ(contentsOf(target()), QStringList{QStringLiteral("installed.esc")});
}

TEST_F(UpdateArchive, AnEntryThatUnpacksToMoreThanItDeclaresWritesNothing)
{
    // 1 MB of text that declares 100 bytes in both of its headers: its ratio and size pass.
    ASSERT_TRUE(writeZipMembers(archive(), {{"lie.esc", QByteArray(1 << 20, 'a')}}));
    QByteArray bytes = fileBytes(archive());
    const auto declare = [&bytes](qsizetype field) {
        for (int i = 0; i < 4; ++i)
            bytes[field + i] = char((100 >> (8 * i)) & 0xFF);
    };
    const qsizetype local = bytes.indexOf("PK\x03\x04");
    const qsizetype central = bytes.indexOf("PK\x01\x02");
    ASSERT_EQ(local, 0);
    ASSERT_GT(central, 0);
    declare(local + 22);
    declare(central + 24);
    ASSERT_TRUE(overwriteFile(archive(), bytes));
    CUpdateArchive::Failure failure;
    EXPECT_FALSE(CUpdateArchive::ExtractAll(archive(), {}, target(), failure));
    EXPECT_EQ(failure.path, QStringLiteral("lie.esc"));
    EXPECT_EQ(failure.reason, QStringLiteral("the entry's data do not match its checksum"));
    EXPECT_EQ(contentsOf(target()), QStringList{QStringLiteral("installed.esc")});
}
