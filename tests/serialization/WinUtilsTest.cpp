#include "serialization/WinUtils.h"

#include "QtPrinters.h"
#include "RecordingApp.h"
#include "ScopedClockAndGuids.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QSysInfo>

#include <cerrno>
#include <climits>
#include <cstring>
#include <gtest/gtest.h>

TEST(WinUtilsGuid, TextHasTheShortFieldForm)
{
    struct Case
    {
        QUuid guid;
        const char* text;
    };
    const Case cases[] = {
        {QUuid(0x00001234, 0x5, 0xab, 0, 1, 2, 3, 4, 5, 6, 0xff), "1234-05-ab-0001-0203040506ff"},
        {QUuid(0x89abcdef, 0x1234, 0xfedc, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80),
         "89abcdef-1234-fedc-1020-304050607080"},
        {QUuid(), "0000-00-00-0000-000000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GUIDToText(c.guid), QLatin1String(c.text));
}

TEST(WinUtilsGuid, NewIdentifiersAreDistinctAndNotNull)
{
    const QUuid first = CreateNewGuid();
    EXPECT_TRUE(IsNullGUID(QUuid()));
    EXPECT_FALSE(IsNullGUID(first));
    EXPECT_NE(first, CreateNewGuid());
    EXPECT_FALSE(IsNullGUID(QUuid(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1)));
}

TEST(WinUtilsGuid, NewIdentifiersComeFromTheCurrentSource)
{
    {
        const ScopedClockAndGuids counted;
        EXPECT_EQ(CreateNewGuid(), ScopedClockAndGuids::Guid(1));
        EXPECT_EQ(CreateNewGuid(), ScopedClockAndGuids::Guid(2));
    }
    EXPECT_NE(CreateNewGuid(), ScopedClockAndGuids::Guid(3));
}

TEST(WinUtilsProcess, FindsThisProgramByNameInAnyCase)
{
    const QString ownName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    qint64 pid = 0;
    EXPECT_TRUE(FindRunningProcess(ownName.toUpper(), false, &pid));
    EXPECT_GT(pid, 0);
    EXPECT_FALSE(FindRunningProcess(ownName, true, &pid)) << "this program is no child of itself";
    EXPECT_FALSE(FindRunningProcess(QStringLiteral("no-such-program-qentar"), false, &pid));
}

TEST(WinUtilsProcess, ChildrenOnlyFindsOurChild)
{
    QProcess child;
    child.start(QStringLiteral("sleep"), {QStringLiteral("infinity")});
    ASSERT_TRUE(child.waitForStarted());
    qint64 pid = 0;
    EXPECT_TRUE(FindRunningProcess(QStringLiteral("SLEEP"), true, &pid));
    EXPECT_EQ(pid, child.processId());
    EXPECT_TRUE(FindRunningProcess(QStringLiteral("sleep"), true, nullptr));
    child.kill();
    child.waitForFinished();
}

TEST(WinUtilsProcess, WaitReadsTheExitCodeAndLeavesTheChildToItsOwner)
{
    struct Case
    {
        const char* program;
        QStringList arguments;
        int exitCode;
    };
    const Case cases[] = {
        {"true", {}, 0},
        {"false", {}, 1},
        {"sh", {QStringLiteral("-c"), QStringLiteral("exit 3")}, 3},
        {"sh", {QStringLiteral("-c"), QStringLiteral("kill -9 $$")}, 128 + 9},
    };
    for (const Case& c : cases) {
        QProcess child;
        child.start(QLatin1String(c.program), c.arguments);
        ASSERT_TRUE(child.waitForStarted());
        int exitCode = -1;
        // The bounds only end a test that would hang; the children end at once.
        EXPECT_TRUE(WaitForProcessExit(child.processId(), 60000, exitCode)) << c.program;
        EXPECT_EQ(exitCode, c.exitCode) << c.program;
        EXPECT_TRUE(child.waitForFinished(60000)) << "the child is still QProcess's to collect";
    }
}

TEST(WinUtilsProcess, WaitGivesUpAtTheTimeOut)
{
    QProcess child;
    child.start(QStringLiteral("sleep"), {QStringLiteral("infinity")});
    ASSERT_TRUE(child.waitForStarted());
    int exitCode = -1;
    EXPECT_FALSE(WaitForProcessExit(child.processId(), 100, exitCode));
    EXPECT_EQ(exitCode, -1);
    child.kill();
    child.waitForFinished();
    EXPECT_FALSE(WaitForProcessExit(-5, 100, exitCode)) << "no such process";
}

TEST(WinUtilsDisplay, ScaleFactorIsAWholePercentageOf96Dpi)
{
    const std::pair<double, double> cases[] = {{96, 1.0}, {120, 1.25}, {144, 1.5}, {192, 2.0}, {100, 1.04}};
    for (const auto& [dpi, factor] : cases)
        EXPECT_DOUBLE_EQ(ScaleFactorForDpi(dpi), factor) << dpi;
}

TEST(WinUtilsDisplay, DesktopSizeComesFromTheScreen)
{
    QSize size;
    EXPECT_TRUE(GetDesktopMonitorSize(size));
    EXPECT_FALSE(size.isEmpty());
    EXPECT_GT(GetScreenScaleFactor(), 0.0);
}

TEST(WinUtilsText, ErrorTexts)
{
    EXPECT_EQ(GetSystemErrorText(ENOENT), QString::fromLocal8Bit(std::strerror(ENOENT)));
    EXPECT_EQ(GetErrorTextFromModule(EACCES), QString::fromLocal8Bit(std::strerror(EACCES)));
    for (const int unknown : {99999, -1}) {
        EXPECT_EQ(GetSystemErrorText(unknown), QLatin1String("Unknow error"));
        EXPECT_EQ(GetErrorTextFromModule(unknown), QLatin1String("FormatMessage fail"));
    }
}

TEST(WinUtilsText, TextMatches)
{
    struct Case
    {
        const char* text;
        const char* pattern;
        bool caseSensitive;
        bool wholeText;
        bool matches;
    };
    const Case cases[] = {
        {"Pump A", "pump", false, false, true},  {"Pump A", "pump", true, false, false},
        {"Pump A", "pump a", false, true, true}, {"Pump A", "pump a", true, true, false},
        {"Pump A", "Pump", false, true, false},  {"Pump A", "Pump A", true, true, true},
        {"Pump A", "", false, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextMatches(QLatin1String(c.text), QLatin1String(c.pattern), c.caseSensitive, c.wholeText), c.matches)
            << c.text << " / " << c.pattern << " " << c.caseSensitive << c.wholeText;

    const QStringList array{QStringLiteral("Motor"), QStringLiteral("pump")};
    EXPECT_TRUE(StringArrayContains(QStringLiteral("pump"), array));
    EXPECT_FALSE(StringArrayContains(QStringLiteral("motor"), array));
    EXPECT_FALSE(StringArrayContains(QStringLiteral("pum"), array));
}

TEST(WinUtilsText, TimeToTextFormatsLocalTime)
{
    const qint64 time = 1700000000; // 2023-11-14 UTC
    const QString expected = QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(TimeToText(time, "%Y-%m-%d %H:%M:%S"), expected);
    EXPECT_EQ(TimeToText(time, ""), QString());
    EXPECT_EQ(TimeToText(time, nullptr), QLatin1String("<ERROR>"));
    EXPECT_EQ(TimeToText(LLONG_MAX, "%Y"), QLatin1String("<ERROR>")) << "a year beyond the calendar";
}

TEST(WinUtilsValue, DBVariantToLong)
{
    const std::pair<QVariant, int32_t> cases[] = {
        {QVariant(), 0},
        {QDate(2024, 1, 2), 0},
        {QByteArray("42"), 0},
        {true, 1},
        {false, 0},
        {QVariant::fromValue<uchar>(200), 200},
        {QVariant::fromValue<short>(-7), -7},
        {123456, 123456},
        {QVariant::fromValue<qlonglong>(5000000000LL), INT32_MAX},
        {2.9, 2},
        {-2.9, -2},
        {3.7f, 3},
        {1e12, INT32_MAX},
        {-1e12, INT32_MIN},
        {QStringLiteral("42abc"), 42},
        {QStringLiteral("  -17 units"), -17},
        {QStringLiteral("abc"), 0},
        {QStringLiteral("99999999999"), INT32_MAX},
    };
    for (const auto& [value, number] : cases)
        EXPECT_EQ(DBVariantToLong(value), number) << value.typeName() << " " << value.toString().toStdString();
}

TEST(WinUtilsValue, DBVariantToString)
{
    const QDate date(2024, 3, 5);
    const std::pair<QVariant, QString> cases[] = {
        {2.5, QStringLiteral("2.5")},
        {1e20, QStringLiteral("1e+20")},
        {0.1f, QStringLiteral("0.1")},
        {true, QString()},
        {QByteArray("raw"), QString()},
        {QVariant(), QString()},
        {QVariant::fromValue<uchar>('A'), QStringLiteral("A")},
        {QVariant::fromValue<short>(-3), QStringLiteral("-3")},
        {42, QStringLiteral("42")},
        {QStringLiteral("Pump"), QStringLiteral("Pump")},
        {QDateTime(date, QTime(13, 45)), QLocale::system().toString(date, QLocale::ShortFormat)},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(DBVariantToString(value), text) << value.typeName();
}

TEST(WinUtilsValue, ArrayOfULongKeepsTheValues)
{
    const QList<quint32> values{1, 2, 0xFFFFFFFFu};
    const QVariant array = MakeSafeArrayOfULong(values);
    ASSERT_TRUE(array.canConvert<QList<quint32>>());
    EXPECT_EQ(array.value<QList<quint32>>(), values);
}

TEST(WinUtilsSystem, ComputerNamesAgree)
{
    EXPECT_FALSE(IsWindowsHomeEdition());
    const QString hostName = GetComputerNameText(ComputerNameDnsHostname);
    EXPECT_EQ(hostName, QSysInfo::machineHostName().section(QLatin1Char('.'), 0, 0));
    EXPECT_EQ(GetComputerNameText(ComputerNameNetBIOS), hostName.toUpper().left(15));
    const QString fullName = GetComputerNameText(ComputerNameDnsFullyQualified);
    const QString domain = GetComputerDnsDomainName();
    EXPECT_EQ(fullName, domain.isEmpty() ? hostName : hostName + QLatin1Char('.') + domain);
    EXPECT_EQ(GetComputerNameText(ComputerNamePhysicalDnsDomain), domain);
}

TEST(WinUtilsSystem, HostResolution)
{
    quint32 address = 0;
    EXPECT_TRUE(IsHostResolvable(QStringLiteral("localhost"), address));
    EXPECT_EQ(address, 0x7F000001u);

    address = 0;
    EXPECT_FALSE(IsHostResolvable(QString(), address));
    EXPECT_FALSE(IsHostResolvable(QString(64, QLatin1Char('a')) + QStringLiteral(".example"), address))
        << "a label longer than 63 characters is no host name";
    EXPECT_EQ(address, 0u);
}

TEST(WinUtilsTaskDialog, AsksTheApplication)
{
    TaskDialogRequest request;
    request.content = QStringLiteral("Which one?");
    request.options = {QStringLiteral("first"), QStringLiteral("second")};
    int selected = 0;
    EXPECT_EQ(ShowTaskDialog(nullptr, selected, request), -1) << "no application";

    RecordingApp app;
    app.taskAnswers.push_back({1, 1025});
    EXPECT_EQ(ShowTaskDialog(nullptr, selected, request), 1);
    EXPECT_EQ(selected, 1025);
    ASSERT_EQ(app.questions.size(), 1u);
    EXPECT_EQ(app.questions[0].options, request.options);

    selected = 0;
    EXPECT_EQ(ShowTaskDialog(nullptr, selected, TaskDialogRequest()), -1);
    EXPECT_EQ(app.questions.size(), 1u) << "nothing is shown without options";
    EXPECT_EQ(selected, 0);
}
