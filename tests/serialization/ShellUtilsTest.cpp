#include "serialization/ShellUtils.h"

#include "DesktopLinkRecorder.h"
#include "QtPrinters.h"
#include "RecordingApp.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>
#include <map>

namespace {
// A started program writes its arguments at once; the bound only ends a test that would hang.
constexpr int StartedWithinMs = 60000;

// Gives each test its own desktop: associations, applications and PATH under a temporary folder.
class ShellUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS",
                                 "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "PATH"})
            m_saved[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path("config")));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(path("none")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(path("data")));
        // The MIME database stays visible; the system's applications and associations do not.
        const QString mimeDatabase =
            QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("mime"), QStandardPaths::LocateDirectory);
        ASSERT_FALSE(mimeDatabase.isEmpty()) << "shared-mime-info is missing";
        QDir().mkpath(path("system"));
        QFile::link(mimeDatabase, path("system/mime"));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(path("system")));
        qunsetenv("XDG_CURRENT_DESKTOP");
        qunsetenv("DESKTOP_SESSION");
        QDir().mkpath(path("config"));
        QDir().mkpath(path("data/applications"));
        m_recorder = path("bin/recorder");
        writeProgram(m_recorder, QStringLiteral("printf '%s\\n' \"$@\" > '%1.part' && mv '%1.part' '%1'\n").arg(argsFile()));
    }

    void TearDown() override
    {
        for (const auto& [name, value] : m_saved)
            value ? qputenv(name, *value) : qunsetenv(name);
    }

    QString path(const char* relative) const { return m_dir.filePath(QLatin1String(relative)); }
    QString argsFile() const { return path("args"); }

    static void writeProgram(const QString& file, const QString& body)
    {
        QDir().mkpath(QFileInfo(file).path());
        QFile program(file);
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n" + body.toUtf8());
        program.close();
        program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
    }

    // Makes a desktop entry running `exec` the default application of the MIME types.
    void associate(const QString& entry, const QString& exec, const QStringList& mimeTypes)
    {
        QFile desktop(path("data/applications/") + entry);
        ASSERT_TRUE(desktop.open(QIODevice::WriteOnly));
        desktop.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n").arg(entry, exec).toUtf8());
        for (const QString& type : mimeTypes)
            m_defaults += type + QLatin1Char('=') + entry + QLatin1Char('\n');
        QFile list(path("config/mimeapps.list"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write("[Default Applications]\n" + m_defaults.toUtf8());
    }

    // The arguments the recorder was started with, once it has written them.
    QStringList recordedArguments(int waitMs) const
    {
        const QDeadlineTimer deadline(waitMs);
        while (!QFile::exists(argsFile()) && !deadline.hasExpired())
            QThread::msleep(20);
        QFile args(argsFile());
        if (!args.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(args.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir m_dir;
    QString m_recorder;
    QString m_defaults;
    std::map<const char*, std::optional<QByteArray>> m_saved;
};
} // namespace

TEST_F(ShellUtilsTest, AssociatedProgramOfAnExtension)
{
    associate(QStringLiteral("calc.desktop"), m_recorder + QStringLiteral(" --calc %U"),
              {QStringLiteral("application/vnd.ms-excel")});
    associate(QStringLiteral("viewer.desktop"), QStringLiteral("sh %f"), {QStringLiteral("application/msword")});
    associate(QStringLiteral("gone.desktop"), QStringLiteral("/nonexistent/program %f"), {QStringLiteral("text/csv")});

    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sh"));
    const std::pair<const char*, QString> cases[] = {
        {".xls", m_recorder}, {"xls", m_recorder}, {".doc", shell}, {".rtf", QString()},
        {".csv", QString()},  {".ssm", QString()}, {"", QString()},
    };
    for (const auto& [extension, program] : cases) {
        QString found;
        EXPECT_EQ(GetAssociatedExecutable(found, QLatin1String(extension)), !program.isEmpty()) << extension;
        EXPECT_EQ(found, program) << extension;
    }

    QString found;
    EXPECT_TRUE(FindExcelExecutable(found));
    EXPECT_EQ(found, m_recorder);
    EXPECT_TRUE(GetAssociatedWordProgram(found)) << "falls back to the .doc program";
    EXPECT_EQ(found, shell);
    EXPECT_EQ(FindSISTEMAExecutable(), QString());
}

TEST_F(ShellUtilsTest, WordProgramPrefersRtfUnderAnyOfItsTypeNames)
{
    associate(QStringLiteral("viewer.desktop"), QStringLiteral("sh %f"), {QStringLiteral("application/msword")});
    associate(QStringLiteral("writer.desktop"), m_recorder, {QStringLiteral("text/rtf")});
    QString found;
    EXPECT_TRUE(GetAssociatedWordProgram(found));
    EXPECT_EQ(found, m_recorder);
}

TEST_F(ShellUtilsTest, OpenWithWordAsksFirst)
{
    associate(QStringLiteral("writer.desktop"), m_recorder, {QStringLiteral("text/rtf")});
    const QString file = path("report one.rtf");
    const struct
    {
        int answer;
        bool started;
    } cases[] = {{MsgBox::IDYES, true}, {MsgBox::IDNO, false}};
    for (const auto& c : cases) {
        QFile::remove(argsFile());
        RecordingApp app;
        app.boxAnswers.push_back(c.answer);
        const QString question = QStringLiteral("Open the report?");
        EXPECT_TRUE(ShellOpenWithWord(file, question)) << c.answer;
        ASSERT_EQ(app.boxes.size(), 1u);
        EXPECT_EQ(app.boxes[0].prompt, question);
        EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION));
        EXPECT_EQ(recordedArguments(c.started ? StartedWithinMs : 300), c.started ? QStringList{file} : QStringList())
            << c.answer;
    }

    QFile::remove(argsFile());
    RecordingApp app;
    EXPECT_TRUE(ShellOpenWithWord(file, QString()));
    EXPECT_TRUE(app.boxes.empty()) << "no question, no box";
    EXPECT_EQ(recordedArguments(StartedWithinMs), QStringList{file});
}

// A workbook goes to the desktop's application for its own type (an .xlsx is no .xls), else to
// LibreOffice on PATH, started with the file as its one argument; without either the user is
// told. The desktop's handler of files is the test's, so that nothing is really opened.
TEST_F(ShellUtilsTest, AWorkbookOpensWithTheApplicationForItsTypeElseWithLibreOfficeElseSaysSo)
{
    const DesktopLinkRecorder desktop({QStringLiteral("file")});
    // LibreOffice's every name is the recorder, first on PATH, so that the machine's own never starts.
    const QByteArray systemPath = qgetenv("PATH");
    for (const char* name : {"office/localc", "office/libreoffice", "office/soffice"})
        writeProgram(path(name), QStringLiteral("PATH='%1' exec '%2' \"$@\"\n").arg(QString::fromLocal8Bit(systemPath), m_recorder));
    const QString file = path("risk data.xlsx");
    const QString question = QStringLiteral("Open the workbook?");
    const QString noProgram = QStringLiteral("No program opens spreadsheet files on this computer. Set a default "
                                             "application for them on the desktop or install LibreOffice.");
    enum Desktop { ForXlsx, LibreOffice, Nothing };
    const struct
    {
        Desktop desktop;
        int answer; // 0: no question
        bool result;
        bool byDesktop;
        bool byOffice;
        QString box;
    } cases[] = {
        {ForXlsx, 0, true, true, false, {}},
        {ForXlsx, MsgBox::IDNO, false, false, false, question},
        {ForXlsx, MsgBox::IDYES, true, true, false, question},
        {LibreOffice, MsgBox::IDYES, true, false, true, question},
        {LibreOffice, MsgBox::IDNO, false, false, false, question},
        {Nothing, MsgBox::IDYES, false, false, false, noProgram},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.desktop << " " << c.answer);
        if (c.desktop == ForXlsx)
            associate(QStringLiteral("calc.desktop"), m_recorder,
                      {QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")});
        // Without the desktop's xdg-mime on PATH no association is seen.
        qputenv("PATH", c.desktop == LibreOffice ? QFile::encodeName(path("office"))
                        : c.desktop == Nothing    ? QFile::encodeName(path("path"))
                                                  : QFile::encodeName(path("office")) + ':' + systemPath);
        QFile::remove(argsFile());
        RecordingApp app;
        if (c.answer)
            app.boxAnswers.push_back(c.answer);
        const qsizetype desktopOpened = desktop.opened.size();
        EXPECT_EQ(ShellOpenWithExcel(file, c.answer ? question : QString()), c.result);
        EXPECT_EQ(desktop.opened.size() - desktopOpened, c.byDesktop ? 1 : 0);
        if (c.byDesktop)
            EXPECT_EQ(desktop.opened.back(), QUrl::fromLocalFile(file));
        EXPECT_EQ(recordedArguments(c.byOffice ? StartedWithinMs : 300), c.byOffice ? QStringList{file} : QStringList());
        ASSERT_EQ(app.boxes.size(), c.box.isEmpty() ? 0u : 1u);
        if (!c.box.isEmpty()) {
            EXPECT_EQ(app.boxes[0].prompt, c.box);
            EXPECT_EQ(app.boxes[0].style, c.box == question ? unsigned(MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION)
                                                            : unsigned(MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION));
        }
    }
}

TEST_F(ShellUtilsTest, AWordDocumentWithoutAProgramAsksNothing)
{
    qputenv("PATH", QFile::encodeName(path("path"))); // not even xdg-mime
    RecordingApp app;
    EXPECT_FALSE(ShellOpenWithWord(path("a.rtf"), QStringLiteral("Open?")));
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(ShellUtilsTest, SpreadsheetProgramOnThePath)
{
    qputenv("PATH", QFile::encodeName(path("path")));
    EXPECT_FALSE(IsExcelInstalled());
    writeProgram(path("path/localc"), QStringLiteral("exit 0\n"));
    EXPECT_TRUE(IsExcelInstalled());
}

TEST(ShellUtils, OpenUrlGoesToTheDesktopHandler)
{
    const DesktopLinkRecorder handler({QStringLiteral("qentartest")});
    EXPECT_FALSE(ShellOpenAndWait(nullptr, QStringLiteral("/tmp/manual.pdf"), 1000));
    EXPECT_TRUE(ShellOpenAndWait(nullptr, QStringLiteral("qentartest:manual/page"), 1000));
    EXPECT_EQ(handler.opened, QList<QUrl>{QUrl(QStringLiteral("qentartest:manual/page"))});
}

TEST(ShellUtils, OnlyWebLinksAreOpened)
{
    RecordingApp app;
    const DesktopLinkRecorder handler({"http", "https", "file", "javascript", "qentartest"});
    struct Case
    {
        const char* link;
        bool opened;
    };
    const Case cases[] = {
        {"https://certificates.example/123", true}, {" http://certificates.example/a?b=c ", true},
        {"file:///etc/passwd", false},             {"javascript:alert(1)", false},
        {"qentartest:manual/page", false},         {"https://", false},
        {"EC type examination 0123", false},
    };
    for (const Case& c : cases) {
        const size_t boxes = app.boxes.size();
        EXPECT_EQ(OpenWebLink(QString::fromUtf8(c.link)), c.opened) << c.link;
        EXPECT_EQ(app.boxes.size(), boxes + (c.opened ? 0 : 1)) << c.link << ": a link not opened is told";
    }
    EXPECT_EQ(handler.opened, (QList<QUrl>{QUrl(QStringLiteral("https://certificates.example/123")),
                                           QUrl(QStringLiteral("http://certificates.example/a?b=c"))}));
    EXPECT_EQ(app.boxes.back().prompt, "Only web links (http or https) are opened: EC type examination 0123");
    EXPECT_EQ(app.boxes.back().style, MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

TEST(ShellUtils, NoAutomationServers)
{
    EXPECT_EQ(GetAutomationObject(QStringLiteral("Excel.Application")), nullptr);
}
