#include "HelpPdfConverter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

HelpPdfConverter::HelpPdfConverter(QString program) : m_program(std::move(program)) {}

QString HelpPdfConverter::FindWordProcessor(const QStringList& folders)
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"), folders);
}

bool HelpPdfConverter::Convert(const QString& html, const QString& pdfPath)
{
    if (!IsAvailable()) {
        m_error = QStringLiteral("LibreOffice (soffice) is not installed, so %1 is not made. Install the package "
                                 "libreoffice-writer-nogui (scripts/install-deps.sh does).")
                      .arg(pdfPath);
        return false;
    }
    const QTemporaryDir work;
    if (!work.isValid()) {
        m_error = QStringLiteral("No temporary folder for the conversion: %1").arg(work.errorString());
        return false;
    }
    // The word processor names its PDF after the HTML file.
    const QString base = QFileInfo(pdfPath).completeBaseName();
    const QString htmlPath = QDir(work.path()).filePath(base + QStringLiteral(".html"));
    QFile htmlFile(htmlPath);
    if (!htmlFile.open(QIODevice::WriteOnly) || htmlFile.write(html.toUtf8()) < 0) {
        m_error = QStringLiteral("Cannot write %1: %2").arg(htmlPath, htmlFile.errorString());
        return false;
    }
    htmlFile.close();
    QStringList failures;
    for (int run = 1; run <= Runs; ++run) {
        // Each run in a folder of its own: a run that aborted may have left its profile half made.
        const QString made = convertOnce(QDir(work.path()).filePath(QStringLiteral("run-%1").arg(run)), htmlPath);
        if (made.isEmpty()) {
            failures << QStringLiteral("Run %1 of %2: %3").arg(run).arg(Runs).arg(m_error);
            continue;
        }
        QFile madeFile(made);
        QSaveFile pdf(pdfPath);
        if (!madeFile.open(QIODevice::ReadOnly) || !pdf.open(QIODevice::WriteOnly) || pdf.write(madeFile.readAll()) < 0
            || !pdf.commit()) {
            m_error = QStringLiteral("Cannot write %1: %2").arg(pdfPath, pdf.errorString());
            return false;
        }
        m_error.clear();
        return true;
    }
    m_error = QStringLiteral("LibreOffice made no PDF of %1 in %2 runs.\n%3")
                  .arg(pdfPath)
                  .arg(Runs)
                  .arg(failures.join(QLatin1Char('\n')));
    return false;
}

QString HelpPdfConverter::convertOnce(const QString& folder, const QString& htmlPath)
{
    const QDir work(folder);
    const QString pdfFolder = work.filePath(QStringLiteral("pdf"));
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Opened as a text document, not a web page, so that the PDF has pages of A4.
    process.start(m_program, {QStringLiteral("-env:UserInstallation=")
                                  + QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString(),
                              QStringLiteral("--headless"), QStringLiteral("--norestore"),
                              QStringLiteral("--infilter=HTML (StarWriter)"),
                              QStringLiteral("--convert-to"), QStringLiteral("pdf:writer_pdf_Export"),
                              QStringLiteral("--outdir"), pdfFolder, htmlPath});
    if (!process.waitForStarted()) {
        m_error = QStringLiteral("Cannot start %1: %2").arg(m_program, process.errorString());
        return QString();
    }
    if (!process.waitForFinished(TimeoutSeconds * 1000)) {
        process.kill();
        process.waitForFinished();
        m_error = QStringLiteral("LibreOffice did not finish converting %1 within %2 seconds: %3")
                      .arg(htmlPath)
                      .arg(TimeoutSeconds)
                      .arg(QString::fromLocal8Bit(process.readAll()).trimmed());
        return QString();
    }
    const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString how = process.exitStatus() == QProcess::NormalExit
                                ? QStringLiteral("exit code %1").arg(process.exitCode())
                                : QStringLiteral("a crash");
        m_error = QStringLiteral("LibreOffice failed on %1 with %2: %3").arg(htmlPath, how, output);
        return QString();
    }
    const QString made = QDir(pdfFolder).filePath(QFileInfo(htmlPath).completeBaseName() + QStringLiteral(".pdf"));
    if (!QFileInfo::exists(made)) {
        m_error = QStringLiteral("LibreOffice made no PDF of %1: %2").arg(htmlPath, output);
        return QString();
    }
    return made;
}
