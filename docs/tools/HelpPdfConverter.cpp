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
    if (!runWordProcessor(work.path(), htmlPath))
        return false;
    QFile made(QDir(work.path()).filePath(QStringLiteral("pdf/") + base + QStringLiteral(".pdf")));
    if (!made.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("LibreOffice made no PDF of %1").arg(pdfPath);
        return false;
    }
    QSaveFile pdf(pdfPath);
    if (!pdf.open(QIODevice::WriteOnly) || pdf.write(made.readAll()) < 0 || !pdf.commit()) {
        m_error = QStringLiteral("Cannot write %1: %2").arg(pdfPath, pdf.errorString());
        return false;
    }
    return true;
}

bool HelpPdfConverter::runWordProcessor(const QString& folder, const QString& htmlPath)
{
    const QDir work(folder);
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Opened as a text document, not a web page, so that the PDF has pages of A4.
    process.start(m_program, {QStringLiteral("-env:UserInstallation=")
                                  + QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString(),
                              QStringLiteral("--headless"), QStringLiteral("--norestore"),
                              QStringLiteral("--infilter=HTML (StarWriter)"),
                              QStringLiteral("--convert-to"), QStringLiteral("pdf:writer_pdf_Export"),
                              QStringLiteral("--outdir"), work.filePath(QStringLiteral("pdf")), htmlPath});
    if (!process.waitForStarted()) {
        m_error = QStringLiteral("Cannot start %1: %2").arg(m_program, process.errorString());
        return false;
    }
    if (!process.waitForFinished(TimeoutSeconds * 1000)) {
        process.kill();
        process.waitForFinished();
        m_error = QStringLiteral("LibreOffice did not finish converting %1 within %2 seconds")
                      .arg(htmlPath).arg(TimeoutSeconds);
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_error = QStringLiteral("LibreOffice failed on %1: %2")
                      .arg(htmlPath, QString::fromLocal8Bit(process.readAll()).trimmed());
        return false;
    }
    return true;
}
