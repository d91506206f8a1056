#include "TestData.h"

#include "platform/CWordApplication.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using WordAutomation::CWordApplication;

namespace {

// A stand-in for the office program: a shell script of the body, made executable.
QString officeScript(const QTemporaryDir& folder, const QString& name, const QByteArray& body)
{
    const QString path = writeFileBytes(folder.path(), name, "#!/bin/sh\n" + body + "\n");
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    return path;
}

const QByteArray ConverterSample = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0 Report body\\par}";

} // namespace

TEST(WordConversion, LibreOfficeConvertsTheReportIntoAPdfAndLeavesTheRtf)
{
    const QString soffice = CWordApplication::FindOfficeProgram();
    ASSERT_FALSE(soffice.isEmpty()) << "soffice (libreoffice-writer-nogui) converts the reports";
    QTemporaryDir folder;
    const QString source = writeFileBytes(folder.path(), QStringLiteral("report.rtf"), ConverterSample);
    const QString target = folder.filePath(QStringLiteral("report.pdf"));
    CWordApplication office;
    office.AttachDispatch(soffice);
    ASSERT_TRUE(office.ConvertDocument(source, target)) << office.ErrorString().toStdString();
    EXPECT_TRUE(fileBytes(target).startsWith("%PDF"));
    EXPECT_EQ(fileBytes(source), ConverterSample);
}

TEST(WordConversion, AConversionThatCannotBeMadeSaysWhyAndChangesNoFile)
{
    QTemporaryDir folder;
    const QString source = writeFileBytes(folder.path(), QStringLiteral("report.rtf"), ConverterSample);
    const QString target = writeFileBytes(folder.path(), QStringLiteral("report.pdf"), "old");
    const struct
    {
        const char* what;
        QString program;
        QString target;
        QString error;
        int timeoutMs = 60000;
    } cases[] = {
        {"no office program", QString(), target, QStringLiteral("No office program")},
        {"an unknown kind", officeScript(folder, QStringLiteral("never.sh"), "exit 0"),
         folder.filePath(QStringLiteral("report.odx")), QStringLiteral("no conversion")},
        {"a failing program", officeScript(folder, QStringLiteral("fails.sh"), "echo broken profile; exit 3"), target,
         QStringLiteral("exit 3): broken profile")},
        {"no output", officeScript(folder, QStringLiteral("silent.sh"), "exit 0"), target,
         QStringLiteral("wrote no pdf")},
        {"a program that hangs", officeScript(folder, QStringLiteral("hangs.sh"), "exec sleep 600"), target,
         QStringLiteral("did not finish"), 300},
    };
    for (const auto& c : cases) {
        CWordApplication office;
        office.AttachDispatch(c.program);
        EXPECT_FALSE(office.ConvertDocument(source, c.target, c.timeoutMs)) << c.what;
        EXPECT_TRUE(office.ErrorString().contains(c.error)) << c.what << ": " << office.ErrorString().toStdString();
        EXPECT_EQ(fileBytes(target), QByteArray("old")) << c.what;
        EXPECT_EQ(fileBytes(source), ConverterSample) << c.what;
    }
}
