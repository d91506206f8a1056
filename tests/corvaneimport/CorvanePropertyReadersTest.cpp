// Number texts of an exchange file and the readers and lookups on SISTEMA rows.
#include "QtPrinters.h"

#include "exchange/corvane/CorvaneImportParser.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct IntCase
{
    const char* text;
    bool ok;
    qint32 value;
};

struct DoubleCase
{
    const char* text;
    bool ok;
    double value;
};

CorvanePropertyTable propertyRow(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    CorvanePropertyTable table;
    for (const auto& [name, value] : entries)
        table.SistemaProperties.emplace(QString::fromUtf8(name), QString::fromUtf8(value));
    return table;
}

} // namespace

TEST(CorvaneLogLines, CountAsWarningsBeforeErrorsByTheirMarksAnywhere)
{
    using Kind = CorvaneImportParser::LogLineKind;
    const std::pair<const char*, Kind> cases[] = {
        {"WARNING: No catalog number for device 'd'", Kind::Warning},
        {"ERROR: Invalid xml file", Kind::Error},
        {"Zone 'z' ERROR: inside", Kind::Error},
        {"ERROR: and WARNING: both", Kind::Warning},
        {"ERROR opening file: x invalid format.", Kind::Plain},
        {"warning: in lower case", Kind::Plain},
        {"Could not add block 'b' to channel 'c'", Kind::Plain},
    };
    for (const auto& [line, kind] : cases)
        EXPECT_EQ(CorvaneImportParser::KindOfLogLine(QString::fromLatin1(line)), kind) << line;
}

TEST(CorvaneNumberText, IntegersAreWholeBase10TextsOfThirtyTwoBits)
{
    const IntCase cases[] = {
        {"12", true, 12},           {" 12", true, 12},         {"-7", true, -7},
        {"+3", true, 3},            {"12a", false, 99},        {"12 ", false, 99},
        {"", false, 99},            {"-", false, 99},          {"1.5", false, 99},
        {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 99},  {"-2147483649", false, 99}, {"0x10", false, 99},
    };
    for (const IntCase& c : cases) {
        qint32 value = 99;
        EXPECT_EQ(CorvaneImportParser::TryParseInt(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(CorvaneNumberText, RealsTakeEitherSeparatorAndLeaveTheValueOnFailure)
{
    const DoubleCase cases[] = {
        {"1.5", true, 1.5},   {"1,5", true, 1.5},   {"", true, 0.0},       {"-2.25", true, -2.25},
        {"1e3", true, 1000},  {"2.5E-1", true, 0.25}, {"+1", false, 7.0},  {" 1", false, 7.0},
        {"1 ", false, 7.0},   {"1.5x", false, 7.0}, {"1.2.3", false, 7.0}, {"inf", false, 7.0},
        {"nan", false, 7.0},  {"1e999", false, 7.0},
    };
    for (const DoubleCase& c : cases) {
        double value = 7.0;
        EXPECT_EQ(CorvaneImportParser::TryParseDouble(c.text, value), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
}

TEST(CorvanePropertyReaders, SetTheirValueOnlyFromAPresentReadableColumn)
{
    const CorvanePropertyTable row = propertyRow({{"name", "Door&cr;&lf;switch"},
                                                  {"nop", "8760"},
                                                  {"bad", "12a"},
                                                  {"dc", "0,9"},
                                                  {"empty", ""},
                                                  {"flag", "2"},
                                                  {"off", "0"}});
    const CorvanePropertyMap& r = row.SistemaProperties;

    QString text = QStringLiteral("kept");
    EXPECT_TRUE(CorvaneImportParser::GetTextProperty(r, QStringLiteral("name"), text));
    EXPECT_EQ(text, QStringLiteral("Door\r\nswitch"));
    EXPECT_FALSE(CorvaneImportParser::GetTextProperty(r, QStringLiteral("Name"), text));
    EXPECT_EQ(text, QStringLiteral("Door\r\nswitch"));

    qint32 number = 5;
    EXPECT_TRUE(CorvaneImportParser::GetIntProperty(r, QStringLiteral("nop"), number));
    EXPECT_EQ(number, 8760);
    EXPECT_FALSE(CorvaneImportParser::GetIntProperty(r, QStringLiteral("bad"), number));
    EXPECT_FALSE(CorvaneImportParser::GetIntProperty(r, QStringLiteral("missing"), number));
    EXPECT_EQ(number, 8760);

    double real = 3.0;
    EXPECT_TRUE(CorvaneImportParser::GetDoubleProperty(r, QStringLiteral("dc"), real));
    EXPECT_DOUBLE_EQ(real, 0.9);
    EXPECT_FALSE(CorvaneImportParser::GetDoubleProperty(r, QStringLiteral("bad"), real));
    EXPECT_DOUBLE_EQ(real, 0.9);
    EXPECT_TRUE(CorvaneImportParser::GetDoubleProperty(r, QStringLiteral("empty"), real));
    EXPECT_DOUBLE_EQ(real, 0.0);

    bool flag = false;
    EXPECT_TRUE(CorvaneImportParser::GetFlagProperty(r, QStringLiteral("flag"), flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(CorvaneImportParser::GetFlagProperty(r, QStringLiteral("off"), flag));
    EXPECT_FALSE(flag);
    flag = true;
    EXPECT_FALSE(CorvaneImportParser::GetFlagProperty(r, QStringLiteral("bad"), flag));
    EXPECT_TRUE(flag);
}

TEST(CorvaneTableLookups, FindTheFirstRowWithExactlyTheText)
{
    CorvaneSistemaData data;
    data.DCMeasures = {propertyRow({{"dcmeasureopoid", "M1"}, {"dc", "0.6"}}),
                       propertyRow({{"dcmeasureopoid", "m2"}, {"dc", "0.9"}}),
                       propertyRow({{"dcmeasureopoid", "m2"}, {"dc", "0.99"}}),
                       propertyRow({{"dc", "0.1"}})};

    const CorvanePropertyMap* second =
        CorvaneImportParser::FindTableRow(data.DCMeasures, QStringLiteral("dcmeasureopoid"), QStringLiteral("m2"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second, &data.DCMeasures[1].SistemaProperties);
    EXPECT_EQ(CorvaneImportParser::FindTableRow(data.DCMeasures, QStringLiteral("dcmeasureopoid"),
                                                QStringLiteral("m1")),
              nullptr);

    QStringList log;
    EXPECT_EQ(CorvaneImportParser::FindDCMeasure(data, QStringLiteral("M1"), log),
              &data.DCMeasures[0].SistemaProperties);
    EXPECT_TRUE(log.isEmpty());
    // A row without the column never matches, not even an empty operator.
    EXPECT_EQ(CorvaneImportParser::FindDCMeasure(data, QString(), log), nullptr);
    EXPECT_EQ(log, QStringList{QStringLiteral("ERROR: Could not find DC measure ''")});
}
