#include "TestData.h"

#include "platform/CFileException.h"
#include "platform/WholeFileWriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

#include <unistd.h>

namespace {

// A disk that fills up: the first write is taken only in part, as the system does when the
// space runs out halfway; the next one fails with the system's reason.
class FillingDevice : public QIODevice
{
public:
    explicit FillingDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }

    QByteArray written;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (m_room == 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        const qint64 taken = std::min(size, m_room);
        written.append(data, taken);
        m_room -= taken;
        return taken;
    }

private:
    qint64 m_room;
};

// The reason a failed write gives, or none when it did not fail.
QString failure(const std::function<void()>& write)
{
    try {
        write();
    } catch (const CFileException& error) {
        return error.message();
    }
    return QString();
}

} // namespace

TEST(WholeFileWriter, AWriteTakenInPartIsTakenUpUntilTheCauseIsKnown)
{
    const QByteArray bytes(100, 'x');
    FillingDevice device(100);
    EXPECT_EQ(failure([&] { WholeFileWriter::Write(device, bytes, QStringLiteral("/p/a.zub")); }), QString());
    EXPECT_EQ(device.written, bytes);

    FillingDevice full(40);
    EXPECT_EQ(failure([&] { WholeFileWriter::Write(full, bytes, QStringLiteral("/p/a.zub")); }),
              QStringLiteral("/p/a.zub: No space left on device"));
    EXPECT_EQ(full.written, bytes.left(40));
}

// The system's own full device: every write fails as on a full disk.
TEST(WholeFileWriter, AFullDiskIsNamedWithTheFile)
{
    QFile full(QStringLiteral("/dev/full"));
    if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        GTEST_SKIP() << "no /dev/full";
    EXPECT_EQ(failure([&] { WholeFileWriter::Write(full, QByteArray(4096, 'x'), QStringLiteral("/p/a.zub")); }),
              QStringLiteral("/p/a.zub: No space left on device"));
}

TEST(WholeFileWriter, SavingReplacesTheFileAndNamesItWhenItCannot)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.zub"));
    ASSERT_FALSE(writeFileBytes(folder.path(), QStringLiteral("a.zub"), "old").isEmpty());
    EXPECT_EQ(failure([&] { WholeFileWriter::Save(path, "new"); }), QString());
    EXPECT_EQ(fileBytes(path), QByteArray("new"));

    const QString missing = folder.filePath(QStringLiteral("missing/a.zub"));
    const QString reason = failure([&] { WholeFileWriter::Save(missing, "new"); });
    EXPECT_TRUE(reason.startsWith(missing + QStringLiteral(": "))) << qPrintable(reason);
    EXPECT_FALSE(reason.contains(QStringLiteral("Unknown error"))) << qPrintable(reason);
}

// A save killed while writing aside leaves its copy beside the file; the next save of the file
// removes it, and nothing that only looks like one.
TEST(WholeFileWriter, ASaveRemovesTheCopiesAsideEarlierSavesLeftOfItsFileAlone)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.zub"));
    const QStringList stale = {QStringLiteral("a.zub.saving-Ab12Cd"), QStringLiteral("a.zub.saving-000000")};
    const QStringList kept = {QStringLiteral("a.zub.saving-Ab12C"), QStringLiteral("a.zub.saving-Ab12Cde"),
                              QStringLiteral("a.zub.saving-Ab_2Cd"), QStringLiteral("b.zub.saving-Ab12Cd"),
                              QStringLiteral("a.zub.backup"), QStringLiteral("xa.zub.saving-Ab12Cd")};
    for (const QString& name : stale + kept)
        ASSERT_FALSE(writeFileBytes(folder.path(), name, "copy").isEmpty());
    EXPECT_EQ(failure([&] { WholeFileWriter::Save(path, "new"); }), QString());
    EXPECT_EQ(fileBytes(path), QByteArray("new"));
    QStringList expected = kept;
    expected << QStringLiteral("a.zub");
    expected.sort();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

TEST(WholeFileWriter, ACopyAsideIsTheFileNameTheMarkAndSixLettersOrDigits)
{
    const QString file = QStringLiteral("plant [1].zub");
    EXPECT_TRUE(WholeFileWriter::IsCopyAsideOf(QStringLiteral("plant [1].zub.saving-q9Z0aB"), file));
    for (const char* other : {"plant [1].zub", "plant [1].zub.saving-", "plant [1].zub.saving-q9Z0a",
                              "plant [1].zub.saving-q9Z0aBc", "plant [1].zub.saving-q9Z0a\xc3\xa9",
                              "plant [1].zub.savinx-q9Z0aB", "plant [2].zub.saving-q9Z0aB"})
        EXPECT_FALSE(WholeFileWriter::IsCopyAsideOf(QString::fromUtf8(other), file)) << other;
}

// A project reached through a link: the file the link names is replaced, the link stays.
TEST(WholeFileWriter, SavingThroughALinkReplacesTheFileItNames)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("real")));
    const QString real = folder.filePath(QStringLiteral("real/a.zub"));
    ASSERT_FALSE(writeFileBytes(folder.filePath(QStringLiteral("real")), QStringLiteral("a.zub"), "old").isEmpty());
    const QString link = folder.filePath(QStringLiteral("a.zub"));
    ASSERT_TRUE(QFile::link(real, link));
    EXPECT_EQ(failure([&] { WholeFileWriter::Save(link, "new"); }), QString());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(fileBytes(real), QByteArray("new"));
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("real"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("a.zub")});
}

// Writing aside needs only the folder: a file its user may not write is refused all the same.
TEST(WholeFileWriter, AFileTheUserMayNotWriteIsNotReplaced)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the super-user may write every file";
    const QTemporaryDir folder;
    const QString path = writeFileBytes(folder.path(), QStringLiteral("a.zub"), "old");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    EXPECT_EQ(failure([&] { WholeFileWriter::Save(path, "new"); }), path + QStringLiteral(": Permission denied"));
    EXPECT_EQ(fileBytes(path), QByteArray("old"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.zub")});
}
