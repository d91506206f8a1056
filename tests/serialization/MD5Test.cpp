#include "serialization/cMD5.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class MD5Test : public ::testing::Test
{
protected:
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("data.bin"))
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path;
    }

    static QByteArray reference(const QByteArray& bytes)
    {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
    }

    // What the kernel counts as read by this thread, from files and pipes alike.
    static qint64 bytesReadByThisThread()
    {
        QFile io(QStringLiteral("/proc/thread-self/io"));
        if (!io.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : io.readAll().split('\n'))
            if (line.startsWith("rchar:"))
                return line.mid(6).trimmed().toLongLong();
        return -1;
    }

    static QByteArray raw(const cMD5& md5)
    {
        return QByteArray(reinterpret_cast<const char*>(md5.GetDigest()), 16);
    }

    QTemporaryDir m_dir;
    cMD5 m_md5;
};

constexpr const char* EmptyDigest = "D41D8CD98F00B204E9800998ECF8427E";
} // namespace

TEST_F(MD5Test, DigestsOfTheRfcTestSuiteInUpperCase)
{
    const struct {
        const char* message;
        const char* digest;
    } cases[] = {
        {"", EmptyDigest},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const QString path = write(c.message);
        EXPECT_STREQ(m_md5.DigestFile(path), c.digest);
        EXPECT_EQ(raw(m_md5), QByteArray::fromHex(c.digest));
    }
}

TEST_F(MD5Test, OffsetDigestsTheTailOnly)
{
    const QByteArray content = "The quick brown fox jumps over the lazy dog, again and again and again";
    const QString path = write(content);
    const struct {
        quint64 offset;
        QByteArray digested;
    } cases[] = {
        {0, content},
        {4, content.mid(4)},
        {quint64(content.size() - 1), content.right(1)},
        {quint64(content.size()), {}},
        {quint64(content.size()) + 1000, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(QByteArray(m_md5.DigestFile(path, c.offset)), reference(c.digested).toHex().toUpper());
    }
    EXPECT_STREQ(m_md5.DigestFile(path, content.size()), EmptyDigest);
}

TEST_F(MD5Test, FileSpanningSeveralReadBlocksMatchesWholeDigest)
{
    QByteArray content(2500000, Qt::Uninitialized);
    // Unsigned: the products pass the range of an int long before the end.
    for (quint32 i = 0; i < quint32(content.size()); ++i)
        content[i] = char((i * 7919u) >> 3);
    const QString path = write(content);
    EXPECT_EQ(QByteArray(m_md5.DigestFile(path)), reference(content).toHex().toUpper());
    EXPECT_EQ(raw(m_md5), reference(content));
    // The tail straddles the first read-block boundary.
    EXPECT_EQ(QByteArray(m_md5.DigestFile(path, 999999)), reference(content.mid(999999)).toHex().toUpper());
}

TEST_F(MD5Test, ConsecutiveDigestsAreIndependent)
{
    const QString first = write("first file", QStringLiteral("one"));
    const QString second = write(QByteArray(130, 'x'), QStringLiteral("two"));
    const QByteArray secondAlone = QByteArray(cMD5().DigestFile(second));

    EXPECT_EQ(QByteArray(m_md5.DigestFile(first)), reference("first file").toHex().toUpper());
    EXPECT_EQ(QByteArray(m_md5.DigestFile(second)), secondAlone);
    EXPECT_EQ(QByteArray(m_md5.DigestFile(first)), reference("first file").toHex().toUpper());
}

TEST_F(MD5Test, UnreadableFileGivesEmptyTextAndKeepsTheLastDigest)
{
    EXPECT_STREQ(m_md5.DigestFile(write("abc")), "900150983CD24FB0D6963F7D28E17F72");
    const QByteArray before = raw(m_md5);

    EXPECT_STREQ(m_md5.DigestFile(m_dir.filePath(QStringLiteral("missing.zub"))), "");
    EXPECT_EQ(raw(m_md5), before);
    EXPECT_STREQ(m_md5.DigestFile(m_dir.path()), "");
    EXPECT_EQ(raw(m_md5), before);
}

TEST_F(MD5Test, OffsetBeyondFourGibibytesIsHonoured)
{
    constexpr qint64 fourGiB = qint64(1) << 32;
    const QString path = m_dir.filePath(QStringLiteral("sparse.bin"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    if (!file.resize(fourGiB + 10))
        GTEST_SKIP() << "no sparse files on this file system";
    ASSERT_TRUE(file.seek(fourGiB));
    ASSERT_EQ(file.write("0123456789"), 10);
    file.close();

    // The bytes before the offset are skipped, not read: reading them would count gibibytes.
    const qint64 before = bytesReadByThisThread();
    EXPECT_EQ(QByteArray(m_md5.DigestFile(path, fourGiB)), reference("0123456789").toHex().toUpper());
    EXPECT_EQ(QByteArray(m_md5.DigestFile(path, fourGiB + 6)), reference("6789").toHex().toUpper());
    EXPECT_LT(bytesReadByThisThread() - before, 1 << 20);
}
