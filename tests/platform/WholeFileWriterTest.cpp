#include "TestData.h"

#include "platform/CFileException.h"
#include "platform/WholeFileWriter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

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
