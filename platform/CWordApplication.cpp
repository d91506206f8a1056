#include "platform/CWordApplication.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace WordAutomation {

QString CWordApplication::FindOfficeProgram()
{
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString program = QStandardPaths::findExecutable(QLatin1String(name));
        if (!program.isEmpty())
            return program;
    }
    return {};
}

bool CWordApplication::ConvertDocument(const QString& source, const QString& target, int timeoutMs)
{
    static const std::pair<const char*, const char*> filters[] = {
        {"doc", "doc:MS Word 97"}, {"docx", "docx:MS Word 2007 XML"}, {"pdf", "pdf"}, {"xls", "xls:MS Excel 97"}, {"xlsx", "xlsx:Calc MS Excel 2007 XML"}};
    const QString suffix = QFileInfo(target).suffix().toLower();
    const char* filter = nullptr;
    for (const auto& [extension, name] : filters)
        if (suffix == QLatin1String(extension))
            filter = name;
    if (!IsAttached()) {
        m_error = QStringLiteral("No office program (soffice) is installed to convert %1.").arg(source);
        return false;
    }
    if (!filter) {
        m_error = QStringLiteral("%1: no conversion to this kind of file.").arg(target);
        return false;
    }
    if (!QFileInfo(source).isFile()) {
        m_error = QStringLiteral("%1: no such file.").arg(source);
        return false;
    }
    // A profile of its own: a running office or a broken user profile cannot take the run.
    QTemporaryDir work;
    if (!work.isValid()) {
        m_error = QStringLiteral("No folder for the conversion: %1").arg(work.errorString());
        return false;
    }
    const QString profile = QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString();
    const QString output = work.filePath(QStringLiteral("out"));
    QProcess office;
    office.setProgram(m_program);
    office.setArguments({QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                         QStringLiteral("--norestore"), QStringLiteral("--convert-to"), QLatin1String(filter),
                         QStringLiteral("--outdir"), output, QFileInfo(source).absoluteFilePath()});
    office.setProcessChannelMode(QProcess::MergedChannels);
    office.start();
    if (!office.waitForStarted()) {
        m_error = QStringLiteral("%1 could not be started: %2").arg(m_program, office.errorString());
        return false;
    }
    if (!office.waitForFinished(timeoutMs)) {
        office.kill();
        office.waitForFinished();
        m_error = QStringLiteral("%1 did not finish converting %2 within %3 s.")
                      .arg(m_program, source)
                      .arg(timeoutMs / 1000.0);
        return false;
    }
    const QString made = QDir(output).filePath(QFileInfo(source).completeBaseName() + QLatin1Char('.') + suffix);
    if (office.exitStatus() != QProcess::NormalExit || office.exitCode() != 0) {
        m_error = QStringLiteral("%1 failed converting %2 (exit %3): %4")
                      .arg(m_program, source)
                      .arg(office.exitCode())
                      .arg(QString::fromLocal8Bit(office.readAll()).trimmed());
        return false;
    }
    if (QFileInfo(made).size() <= 0) {
        m_error = QStringLiteral("%1 wrote no %2 file for %3: %4")
                      .arg(m_program, suffix, source, QString::fromLocal8Bit(office.readAll()).trimmed());
        return false;
    }
    // The finished output replaces the target only now.
    const QString staged = target + QStringLiteral(".converting");
    QFile::remove(staged);
    if (!QFile::copy(made, staged) || (QFile::exists(target) && !QFile::remove(target))
        || !QFile::rename(staged, target)) {
        QFile::remove(staged);
        m_error = QStringLiteral("%1 could not be written.").arg(target);
        return false;
    }
    m_error.clear();
    return true;
}

} // namespace WordAutomation
