#include "FtpServer.h"
#include "LoopbackPort.h"
#include "PlainFtpServer.h"
#include "TraceRecorder.h"
#include "media/CFtpDownloader.h"
#include "media/CurlHandle.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Bytes of every value, over more than one block of the server.
QByteArray package(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 256) & 0xFF);
    return bytes;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class FtpDownloaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.Start()) << qPrintable(server.Error());
        ASSERT_TRUE(local.isValid());
        downloader.SetHostName(server.Host());
        downloader.SetUserName(QStringLiteral("UpDater"));
        downloader.SetPassword(QLatin1String(FtpServer::Password));
    }

    QString localPath(const char* name) const { return local.filePath(QLatin1String(name)); }
    // What the local folder holds: no partial or temporary file may stay behind.
    QStringList localFiles() const { return QDir(local.path()).entryList(QDir::Files | QDir::Hidden); }

    FtpServer server;
    QTemporaryDir local;
    CFtpDownloader downloader;
};

TEST_F(FtpDownloaderTest, DownloadsTheServedBytesUnderTheLowerCaseUserName)
{
    const QByteArray served = package(3 * FtpServer::CutBlock + 123);
    ASSERT_TRUE(server.Serve(QStringLiteral("list.xml"), served));
    ASSERT_TRUE(server.Serve(QStringLiteral("Paquete ñ #1.bin"), QByteArray("abc")));

    EXPECT_EQ(downloader.DownloadFile(QStringLiteral("list.xml"), localPath("list.xml")), 0);
    EXPECT_EQ(contents(localPath("list.xml")), served);
    EXPECT_EQ(downloader.GetRemoteFileSize(QStringLiteral("list.xml")), served.size());
    // Blanks, '#' and letters beyond ASCII reach the server as one path.
    EXPECT_EQ(downloader.DownloadFile(QStringLiteral("Paquete ñ #1.bin"), localPath("p.bin")), 0);
    EXPECT_EQ(contents(localPath("p.bin")), QByteArray("abc"));
    EXPECT_EQ(localFiles(), QStringList({QStringLiteral("list.xml"), QStringLiteral("p.bin")}));

    const QString log = server.Log();
    EXPECT_TRUE(log.contains(QLatin1String("USER 'updater' logged in"))) << qPrintable(log);
    EXPECT_FALSE(log.contains(QLatin1String("UpDater"))) << qPrintable(log);
    // TLS was set up before the log-in, and the data went over TLS too.
    EXPECT_LT(log.indexOf(QLatin1String("AUTH")), log.indexOf(QLatin1String("USER"))) << qPrintable(log);
    EXPECT_TRUE(log.contains(QLatin1String("PROT P"))) << qPrintable(log);
}

TEST_F(FtpDownloaderTest, AServerWithoutTlsIsToldNeitherTheUserNorThePassword)
{
    const PlainFtpServer plain;
    ASSERT_NE(plain.Port(), 0);
    downloader.SetHostName(plain.Host());
    ASSERT_TRUE(write(localPath("list.xml"), QByteArray("kept")));

    const int code = downloader.DownloadFile(QStringLiteral("list.xml"), localPath("list.xml"));
    EXPECT_EQ(code, 64);
    EXPECT_EQ(CFtpDownloader::CurlErrorToString(code),
              QStringLiteral("The server offers no encrypted connection (TLS): nothing was sent to it."));
    EXPECT_EQ(downloader.GetRemoteFileSize(QStringLiteral("list.xml")), 0);
    EXPECT_EQ(contents(localPath("list.xml")), QByteArray("kept"));

    const QList<QByteArray> commands = plain.Commands();
    ASSERT_FALSE(commands.isEmpty());
    // TLS was asked for, refused, and the client hung up without a word of the account.
    EXPECT_TRUE(plain.Received("AUTH"));
    for (const char* never : {"USER", "PASS", "RETR", "SIZE", "PASV", "EPSV"})
        EXPECT_FALSE(plain.Received(never)) << never << ": " << commands.join(" | ").toStdString();
    for (const QByteArray& line : commands)
        EXPECT_FALSE(line.contains(FtpServer::Password)) << line.toStdString();
}

TEST_F(FtpDownloaderTest, AServerWhoseCertificateIsNotTrustedIsToldNothingOfTheAccount)
{
    ASSERT_TRUE(server.Serve(QStringLiteral("list.xml"), QByteArray("<list/>")));
    // The system's authorities only: the test server's own certificate is not among them.
    CurlHandle::SetTrustedCAFileForTests({});
    EXPECT_EQ(downloader.DownloadFile(QStringLiteral("list.xml"), localPath("list.xml")), 60);
    EXPECT_EQ(localFiles(), QStringList());
    const QString log = server.Log();
    EXPECT_FALSE(log.contains(QLatin1String("USER"))) << qPrintable(log);
    EXPECT_FALSE(log.contains(QLatin1String("PASS"))) << qPrintable(log);
}

TEST_F(FtpDownloaderTest, AFileBeyondTheSizeLimitIsNotTaken)
{
    const QByteArray served = package(2 * FtpServer::CutBlock);
    ASSERT_TRUE(server.Serve(QStringLiteral("big.bin"), served));
    for (const qint64 limit : {served.size() - 1, qint64(100)}) {
        SCOPED_TRACE(limit);
        downloader.SetSizeLimit(limit);
        EXPECT_EQ(downloader.DownloadFile(QStringLiteral("big.bin"), localPath("big.bin")), 63);
        EXPECT_EQ(localFiles(), QStringList());
    }
    downloader.SetSizeLimit(served.size());
    EXPECT_EQ(downloader.DownloadFile(QStringLiteral("big.bin"), localPath("big.bin")), 0);
    EXPECT_EQ(contents(localPath("big.bin")), served);
}

TEST_F(FtpDownloaderTest, AnEmptyRemoteFileWritesNothing)
{
    ASSERT_TRUE(server.Serve(QStringLiteral("empty.txt"), {}));
    EXPECT_EQ(downloader.DownloadFile(QStringLiteral("empty.txt"), localPath("empty.txt")), 0);
    EXPECT_FALSE(QFile::exists(localPath("empty.txt")));
    EXPECT_EQ(downloader.GetRemoteFileSize(QStringLiteral("empty.txt")), 0);
}

TEST_F(FtpDownloaderTest, AnExistingLocalFileIsReplaced)
{
    ASSERT_TRUE(server.Serve(QStringLiteral("db.zip"), QByteArray("new")));
    ASSERT_TRUE(write(localPath("db.zip"), QByteArray("an older and longer file")));
    EXPECT_EQ(downloader.DownloadFile(QStringLiteral("db.zip"), localPath("db.zip")), 0);
    EXPECT_EQ(contents(localPath("db.zip")), QByteArray("new"));
}

TEST_F(FtpDownloaderTest, FailuresGiveLibcurlsCodesAndLeaveTheLocalFolderAsItWas)
{
    const QByteArray served = package(4 * FtpServer::CutBlock);
    ASSERT_TRUE(server.Serve(QStringLiteral("cut.bin"), served));
    ASSERT_TRUE(server.Serve(QStringLiteral("whole.bin"), served));
    const LoopbackPort::Refusing refusing;
    ASSERT_NE(refusing.port(), 0);
    struct Case
    {
        const char* what;
        QString host;
        const char* password;
        const char* remote;
        int code;
        const char* text;
        bool sizeKnown; // the size query does not fetch the file
    };
    const Case cases[] = {
        {"missing file", server.Host(), FtpServer::Password, "nothing.bin", 78, "Remote file not found", false},
        {"wrong password", server.Host(), "wrong", "whole.bin", 67, "Login denied", false},
        {"refused connection", QStringLiteral("127.0.0.1:%1").arg(refusing.port()), FtpServer::Password, "whole.bin",
         7, "Couldn't connect to server", false},
        {"transfer cut by the server", server.Host(), FtpServer::Password, "cut.bin", 18, "Transferred a partial file", true},
        // Credentials or a path in the host would change what is asked of whom: nothing is sent.
        {"account in the host", QStringLiteral("other@") + server.Host(), FtpServer::Password, "whole.bin", 3,
         "URL using bad/illegal format or missing URL", false},
        {"path in the host", server.Host() + QStringLiteral("/x"), FtpServer::Password, "whole.bin", 3,
         "URL using bad/illegal format or missing URL", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        downloader.SetHostName(c.host);
        downloader.SetPassword(QLatin1String(c.password));
        for (const bool existing : {false, true}) {
            ASSERT_TRUE(QDir(local.path()).removeRecursively() && QDir().mkpath(local.path()));
            if (existing) {
                ASSERT_TRUE(write(localPath("target.bin"), QByteArray("kept")));
            }
            const int code = downloader.DownloadFile(QLatin1String(c.remote), localPath("target.bin"));
            EXPECT_EQ(code, c.code);
            EXPECT_EQ(CFtpDownloader::CurlErrorToString(code), QLatin1String(c.text));
            EXPECT_EQ(localFiles(), existing ? QStringList{QStringLiteral("target.bin")} : QStringList());
            EXPECT_EQ(contents(localPath("target.bin")), existing ? QByteArray("kept") : QByteArray());
        }
        EXPECT_EQ(downloader.GetRemoteFileSize(QLatin1String(c.remote)), c.sizeKnown ? served.size() : 0);
    }
    // The cut transfer had started: the server sent its first block before dropping it.
    EXPECT_TRUE(server.Log().contains(QLatin1String("transfer cut by the test server")));
}

TEST_F(FtpDownloaderTest, ThePasswordNeverReachesATraceOrTheErrorOutput)
{
    ASSERT_TRUE(server.Serve(QStringLiteral("list.xml"), QByteArray("<list/>")));
    const QString wrongPassword = QStringLiteral("Wr0ng-%1").arg(QLatin1String(FtpServer::Password));
    QStringList traces;
    testing::internal::CaptureStderr();
    {
        const TraceRecorder recorder;
        EXPECT_EQ(downloader.DownloadFile(QStringLiteral("list.xml"), localPath("list.xml")), 0);
        downloader.SetPassword(wrongPassword);
        EXPECT_EQ(downloader.DownloadFile(QStringLiteral("list.xml"), localPath("other.xml")), 67);
        EXPECT_EQ(downloader.GetRemoteFileSize(QStringLiteral("list.xml")), 0);
        traces = TraceRecorder::lines();
    }
    const QString errorOutput = QString::fromStdString(testing::internal::GetCapturedStderr());
    // Each transfer is traced, with its address and outcome.
    ASSERT_EQ(traces.size(), 2) << qPrintable(traces.join(QLatin1Char('\n')));
    EXPECT_TRUE(traces[0].contains(QStringLiteral("ftp://%1/list.xml").arg(server.Host())));
    EXPECT_TRUE(traces[1].contains(QLatin1String("Login denied")));
    for (const QString& output : {traces.join(QLatin1Char('\n')), errorOutput}) {
        EXPECT_FALSE(output.contains(QLatin1String(FtpServer::Password))) << qPrintable(output);
        EXPECT_FALSE(output.contains(QLatin1String("PASS"))) << qPrintable(output);
    }
}
