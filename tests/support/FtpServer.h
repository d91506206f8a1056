#pragma once

#include "ServerProcess.h"
#include "TestData.h"
#include "media/CurlHandle.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

// A throw-away FTP server (pyftpdlib, under the system's Python, which carries it) on a free
// loopback port, serving a temporary folder to one read-only account. It speaks TLS only, on
// the control and the data connections, with the tests' loopback certificate (or another of the
// tests' certificates), which the program's transfers trust while the server runs. A file whose
// name starts with "cut" loses its data connection after the first block, as a server that drops
// a transfer does. The server's log (commands and log-ins) is kept for the test to read. The
// server is stopped by Stop or the destructor.
class FtpServer
{
public:
    static constexpr const char* User = "updater";
    static constexpr const char* Password = "Pa55-ftp-Secret";
    static constexpr qint64 CutBlock = 8192;

    ~FtpServer() { Stop(); }

    // The certificate is one of the tests' pair "media/<name>-cert.pem" and "-key.pem"; the
    // program's transfers trust it while the server runs.
    bool Start(const QString& certificate = QStringLiteral("loopback"))
    {
        const QString certificateFile = testDataPath(QStringLiteral("media/%1-cert.pem").arg(certificate));
        const QString keyFile = testDataPath(QStringLiteral("media/%1-key.pem").arg(certificate));
        m_dir = std::make_unique<QTemporaryDir>();
        const QDir dir(m_dir->path());
        if (!m_dir->isValid() || !dir.mkpath(QStringLiteral("root")))
            return failed(QStringLiteral("no temporary folder"));
        const QString script = dir.filePath(QStringLiteral("server.py"));
        QFile launcher(script);
        if (!launcher.open(QIODevice::WriteOnly) || launcher.write(Launcher) < 0)
            return failed(QStringLiteral("cannot write the launcher"));
        launcher.close();
        m_server = std::make_unique<QProcess>();
        m_server->start(QStringLiteral("/usr/bin/python3"),
                        {script, Root(), QLatin1String(User), QLatin1String(Password), logPath(),
                         QString::number(CutBlock), certificateFile, keyFile});
        CurlHandle::SetTrustedCAFileForTests(certificateFile);
        // The launcher prints its port once it listens; a launcher that exits says why.
        while (m_server->waitForReadyRead(30000) || m_server->canReadLine()) {
            if (m_server->canReadLine()) {
                m_port = m_server->readLine().trimmed().toUShort();
                return m_port != 0 || failed(QStringLiteral("no port from the launcher"));
            }
        }
        m_server->waitForFinished(1000);
        return failed(QStringLiteral("the FTP server did not start: ")
                      + QString::fromLocal8Bit(m_server->readAllStandardError()));
    }

    void Stop()
    {
        if (m_server)
            CurlHandle::SetTrustedCAFileForTests({});
        StopServerProcess(m_server);
        m_dir.reset();
    }

    // The folder the server serves as its root.
    QString Root() const { return QDir(m_dir->path()).filePath(QStringLiteral("root")); }
    // The host as the downloader is given it.
    QString Host() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    QString Error() const { return m_error; }

    bool Serve(const QString& name, const QByteArray& bytes) const
    {
        QFile file(QDir(Root()).filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QString Log() const
    {
        QFile file(logPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    static constexpr const char* Launcher = R"(import logging, os, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer

root, user, password, log, cut_block, certificate, key = sys.argv[1:8]
logging.basicConfig(filename=log, level=logging.DEBUG, format='%(message)s')


class CutProducer:
    """Hands over the file's first block, then fails: the server drops the data connection."""

    def __init__(self, inner):
        self.inner = inner
        self.inner.buffer_size = int(cut_block)
        self.blocks = 0

    def more(self):
        self.blocks += 1
        if self.blocks > 1:
            raise RuntimeError('transfer cut by the test server')
        return self.inner.more()


class CuttingDTP(TLS_DTPHandler):
    def use_sendfile(self):
        return False

    def readable(self):
        # libcurl starts the data connection's TLS handshake before it asks for a file, which
        # this server takes for a closed connection unless the handshake is let through.
        if self._ssl_requested and not self._ssl_established:
            return True
        return TLS_DTPHandler.readable(self)

    def push_with_producer(self, producer):
        name = getattr(getattr(producer, 'file', None), 'name', '')
        if os.path.basename(name).startswith('cut'):
            producer = CutProducer(producer)
        TLS_DTPHandler.push_with_producer(self, producer)


authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm='elr')
TLS_FTPHandler.authorizer = authorizer
TLS_FTPHandler.dtp_handler = CuttingDTP
TLS_FTPHandler.auth_failed_timeout = 0
TLS_FTPHandler.certfile = certificate
TLS_FTPHandler.keyfile = key
TLS_FTPHandler.tls_control_required = True
TLS_FTPHandler.tls_data_required = True
server = FTPServer(('127.0.0.1', 0), TLS_FTPHandler)
print(server.address[1], flush=True)
server.serve_forever()
)";

    QString logPath() const { return QDir(m_dir->path()).filePath(QStringLiteral("server.log")); }

    bool failed(const QString& error)
    {
        m_error = error;
        return false;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_server;
    quint16 m_port = 0;
    QString m_error;
};
