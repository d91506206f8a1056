#pragma once

#include "platform/CWordApplication.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <gtest/gtest.h>

// The text a PDF shows, one blank between words whatever its layout; empty with a failure
// when pdftotext is missing or fails.
inline QString PdfText(const QString& pdf)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (program.isEmpty()) {
        ADD_FAILURE() << "pdftotext is not installed (scripts/install-deps.sh installs it)";
        return {};
    }
    QProcess process;
    process.start(program, {pdf, QStringLiteral("-")});
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "pdftotext did not finish";
        return {};
    }
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// The document converted to the PDF file by the office program, and the text that shows.
inline QString ConvertedPdfText(const QString& document, const QString& pdf)
{
    WordAutomation::CWordApplication office;
    office.AttachDispatch(WordAutomation::CWordApplication::FindOfficeProgram());
    if (!office.IsAttached() || !office.ConvertDocument(document, pdf)) {
        ADD_FAILURE() << "soffice could not convert the report: " << qPrintable(office.ErrorString());
        return {};
    }
    return PdfText(pdf);
}
