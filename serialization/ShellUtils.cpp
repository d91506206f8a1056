#include "serialization/ShellUtils.h"

#include "services/IAppInterface.h"
#include "serialization/PathUtils.h"

#include <QCursor>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>
#include <QtDebug>

#include <memory>

namespace {
constexpr int XdgMimeTimeoutMs = 5000;
// The desktop's opener gives up at once when no application takes a file; when one does, the
// opener may wait for it to be closed, and the status it then ends with tells nothing.
constexpr qint64 OpenerGivesUpWithinMs = 20000;

// The desktop entry ("libreoffice-calc.desktop") set as default for the MIME type.
QString defaultDesktopEntry(const QString& mimeType)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return {};
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!query.waitForFinished(XdgMimeTimeoutMs) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) {
        query.kill();
        query.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

// The program an entry's Exec line starts, found on PATH when it is not given in full.
QString desktopEntryProgram(const QString& entryName)
{
    QFile entry(QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entryName));
    if (entryName.isEmpty() || !entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream lines(&entry);
    bool inMainGroup = false;
    while (!lines.atEnd()) {
        const QString line = lines.readLine().trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inMainGroup = line == QLatin1String("[Desktop Entry]");
        else if (inMainGroup && line.startsWith(QLatin1String("Exec="))) {
            const QString program = QProcess::splitCommand(line.mid(5)).value(0);
            const QFileInfo info(program);
            if (info.isAbsolute())
                return info.isExecutable() ? program : QString();
            return QStandardPaths::findExecutable(program);
        }
    }
    return {};
}

bool userSaysYes(const QString& question)
{
    IAppInterface* app = IAppInterface::instance();
    return app && app->DoMessageBox(question, MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION) == MsgBox::IDYES;
}

// Starts the program on the file after a Yes to the question; `declined` is the result otherwise.
bool openAfterQuestion(const QString& program, const QString& filePath, const QString& question, bool declined)
{
    if (!question.isEmpty() && !userSaysYes(question))
        return declined;
    return QProcess::startDetached(program, {filePath});
}

// The program of the desktop's default application for the type, under any of its names; empty
// when none is set.
QString associatedProgram(const QMimeType& type)
{
    if (!type.isValid() || type.isDefault())
        return {};
    for (const QString& name : QStringList(type.name()) + type.aliases()) {
        const QString program = desktopEntryProgram(defaultDesktopEntry(name));
        if (!program.isEmpty())
            return program;
    }
    return {};
}

// LibreOffice's spreadsheet, found on PATH; empty when it is not installed.
QString libreOfficeProgram()
{
    for (const char* program : {"localc", "libreoffice", "soffice"})
        if (const QString found = QStandardPaths::findExecutable(QLatin1String(program)); !found.isEmpty())
            return found;
    return {};
}

void reportNoSpreadsheetProgram()
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_NOSPREADSHEETPROG"),
                                                QStringLiteral("No program opens spreadsheet files on this computer. "
                                                               "Set a default application for them on the desktop or "
                                                               "install LibreOffice.")),
                          MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}
} // namespace

bool GetAssociatedExecutable(QString& path, const QString& extension)
{
    const QString suffix = extension.startsWith(QLatin1Char('.')) ? extension.mid(1) : extension;
    if (suffix.isEmpty())
        return false;
    const QString program =
        associatedProgram(QMimeDatabase().mimeTypeForFile(QStringLiteral("file.") + suffix, QMimeDatabase::MatchExtension));
    if (program.isEmpty())
        return false;
    path = program;
    return true;
}

bool FindExcelExecutable(QString& path)
{
    return GetAssociatedExecutable(path, QStringLiteral(".xls"));
}

bool GetAssociatedWordProgram(QString& path)
{
    return GetAssociatedExecutable(path, QStringLiteral(".rtf")) || GetAssociatedExecutable(path, QStringLiteral(".doc"));
}

QString FindSISTEMAExecutable()
{
    QString path;
    return GetAssociatedExecutable(path, QStringLiteral(".ssm")) ? path : QString();
}

bool IsExcelInstalled()
{
    QString path;
    return FindExcelExecutable(path) || !libreOfficeProgram().isEmpty();
}

bool ShellOpenWithExcel(const QString& filePath, const QString& question)
{
    // The workbooks are written as .xlsx, which the ".xls" program need not take: the file goes
    // to the application the desktop sets for its own type.
    const QFileInfo file(filePath);
    const bool desktopOpens = !associatedProgram(QMimeDatabase().mimeTypeForFile(file)).isEmpty();
    const QString office = desktopOpens ? QString() : libreOfficeProgram();
    if (!desktopOpens && office.isEmpty()) {
        reportNoSpreadsheetProgram();
        return false;
    }
    if (!question.isEmpty() && !userSaysYes(question))
        return false;
    // The path is one argument, whatever spaces or quotes it holds.
    return desktopOpens ? QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()))
                        : QProcess::startDetached(office, {filePath});
}

bool ShellOpenWithWord(const QString& filePath, const QString& question)
{
    QString program;
    return GetAssociatedWordProgram(program) && openAfterQuestion(program, filePath, question, true);
}

bool ShellOpenDocument(const QString& filePath, QObject* owner, const std::function<void()>& failed)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
    auto* process = new QProcess(owner);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    const auto ended = [process, started, failed](bool ok) {
        if (!ok && started->elapsed() < OpenerGivesUpWithinMs && failed)
            failed();
        process->deleteLater();
    };
    QObject::connect(process, &QProcess::finished, process, [ended](int code, QProcess::ExitStatus status) {
        ended(status == QProcess::NormalExit && code == 0);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [ended](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            ended(false);
    });
    // The opener's own messages would only reach a terminal the user does not see.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(opener, {filePath});
    return true;
}

bool ShellOpenAndWait(QWidget* /*parent*/, const QString& url, int /*timeoutMs*/)
{
    if (!IsURL(url))
        return false;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const bool opened = QDesktopServices::openUrl(QUrl(url));
    QGuiApplication::restoreOverrideCursor();
    return opened;
}

bool OpenWebLink(const QString& link)
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        return QDesktopServices::openUrl(url);
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_NOTAWEBLINK"),
                                                QStringLiteral("Only web links (http or https) are opened: %s"))
                              .replace(QLatin1String("%s"), link.left(255)),
                          MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    return false;
}

QObject* GetAutomationObject(const QString& progId)
{
    qDebug().noquote() << QStringLiteral("\nWARNING: GetAutomationObject: no automation server for %1 on Linux").arg(progId);
    return nullptr;
}
