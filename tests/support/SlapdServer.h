#pragma once

#include "LoopbackPort.h"
#include "ServerProcess.h"
#include "SharedTestResources.h"
#include "TestData.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <map>
#include <memory>

// A throw-away OpenLDAP server on a free loopback port, run as the test user from a
// temporary folder: a slapd.conf with the core, POSIX and Active Directory schemas, an mdb
// database loaded from LDIF (without schema checks, so AD-like entries need not carry every
// attribute AD demands), anonymous reads except of passwords. "{PASSWORD}" in the LDIF
// becomes the {SSHA} hash of Password. The server is stopped by Stop or the destructor.
class SlapdServer
{
public:
    static constexpr const char* Suffix = "dc=localhost";
    static constexpr const char* Password = "Secret-1";

    ~SlapdServer() { Stop(); }

    // slapd and its tools live in sbin, which a test user's PATH may lack.
    static QString tool(const QString& name)
    {
        const QString inSbin =
            QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin")});
        return inSbin.isEmpty() ? QStandardPaths::findExecutable(name) : inSbin;
    }
    static bool Available() { return !tool(QStringLiteral("slapd")).isEmpty(); }

    // The test directory of tests/data/ldap, with or without the program's group.
    static QString DirectoryLdif(bool withGroup = true)
    {
        QFile file(testDataPath(QStringLiteral("ldap/directory.ldif")));
        const QString ldif = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        return withGroup ? ldif : ldif.left(ldif.indexOf(QLatin1String("dn: cn=QentarUsers")));
    }

    // The server of the test directory, with or without the program's group, that all tests
    // of the program share: started by the first that asks, stopped when the tests end. No
    // test writes to the directory, so the tests stay independent.
    static const SlapdServer& Shared(bool withGroup = true)
    {
        static std::map<bool, std::unique_ptr<SlapdServer>> running;
        std::unique_ptr<SlapdServer>& server = running[withGroup];
        if (!server) {
            server = std::make_unique<SlapdServer>();
            server->Start(DirectoryLdif(withGroup));
            SharedTestResources::ReleaseAtEnd([withGroup] { running.erase(withGroup); });
        }
        return *server;
    }

    bool IsRunning() const { return m_server && m_server->state() == QProcess::Running; }

    // The domain that the log-on is given to reach this server.
    QString Domain() const { return QStringLiteral("localhost:%1").arg(m_port); }
    QString Error() const { return m_error; }

    bool Start(const QString& ldif)
    {
        m_dir = std::make_unique<QTemporaryDir>();
        const QDir dir(m_dir->path());
        if (!m_dir->isValid() || !dir.mkpath(QStringLiteral("db")))
            return failed(QStringLiteral("no temporary folder"));
        QString hash;
        if (!run(QStringLiteral("slappasswd"), {QStringLiteral("-s"), QLatin1String(Password)}, &hash))
            return false;
        const QString conf = dir.filePath(QStringLiteral("slapd.conf"));
        const QString data = dir.filePath(QStringLiteral("data.ldif"));
        if (!write(conf, config(dir)) || !write(data, QString(ldif).replace(QLatin1String("{PASSWORD}"), hash.trimmed())))
            return failed(QStringLiteral("cannot write the configuration"));
        if (!run(QStringLiteral("slapadd"), {QStringLiteral("-s"), QStringLiteral("-f"), conf, QStringLiteral("-l"), data}))
            return false;
        m_port = LoopbackPort::unused();
        m_server = std::make_unique<QProcess>();
        m_server->setProcessChannelMode(QProcess::MergedChannels);
        m_server->start(tool(QStringLiteral("slapd")), {QStringLiteral("-f"), conf, QStringLiteral("-h"),
                                                        QStringLiteral("ldap://127.0.0.1:%1/").arg(m_port),
                                                        QStringLiteral("-d"), QStringLiteral("0")});
        // A loaded machine may take a while; slapd that exits says why in its output.
        m_server->waitForStarted(10000);
        for (int i = 0; i < 600 && m_server->state() != QProcess::NotRunning; ++i) {
            if (LoopbackPort::accepts(m_port))
                return true;
            QThread::msleep(50);
        }
        m_server->waitForFinished(1000);
        return failed(QStringLiteral("slapd did not start: ") + QString::fromLocal8Bit(m_server->readAll()));
    }

    void Stop()
    {
        StopServerProcess(m_server);
        m_dir.reset();
    }

private:
    static QString config(const QDir& dir)
    {
        QString text;
        for (const char* schema : {"core", "cosine", "nis", "inetorgperson", "msuser"})
            text += QStringLiteral("include /etc/ldap/schema/%1.schema\n").arg(QLatin1String(schema));
        return text
            + QStringLiteral("pidfile %1\nmodulepath /usr/lib/ldap\nmoduleload back_mdb\ndatabase mdb\n"
                             "suffix \"%2\"\ndirectory %3\n"
                             "access to attrs=userPassword by anonymous auth by * none\naccess to * by * read\n")
                  .arg(dir.filePath(QStringLiteral("slapd.pid")), QLatin1String(Suffix), dir.filePath(QStringLiteral("db")));
    }

    static bool write(const QString& path, const QString& text)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
    }

    bool run(const QString& name, const QStringList& arguments, QString* output = nullptr)
    {
        QProcess process;
        process.start(tool(name), arguments);
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return failed(name + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError()));
        if (output)
            *output = QString::fromLocal8Bit(process.readAllStandardOutput());
        return true;
    }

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
