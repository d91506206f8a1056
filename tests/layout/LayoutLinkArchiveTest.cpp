#include "ArchiveLimitCases.h"
#include "LayoutArchiveTestSupport.h"
#include "QtPrinters.h"
#include "ValidationTestSupport.h"

#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutOutputElement.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

using namespace LayoutArchiveTest;
using namespace ValidationTest;

namespace {

// Every stored field of a link, one line each, so that two links compare with a readable
// difference.
QStringList linkFields(const CLayoutLink& link)
{
    const QRect& box = *link.GetRect();
    QStringList fields{
        QStringLiteral("box %1,%2,%3,%4").arg(box.left()).arg(box.top()).arg(box.width()).arg(box.height()),
        QStringLiteral("visible %1").arg(link.IsVisible()),
        QStringLiteral("colours %1 %2").arg(link.GetColor(), 6, 16).arg(link.GetColorSWOff(), 6, 16),
        QStringLiteral("ends %1 %2 sub output %3 first container %4")
            .arg(link.GetInputId())
            .arg(link.GetOutputId())
            .arg(link.GetSubOutputId())
            .arg(link.GetFirstContainerId()),
        QStringLiteral("switch type %1").arg(int(link.GetSWType())),
        QStringLiteral("validated %1 verified %2").arg(link.GetValidation()).arg(link.GetVerified()),
        QStringLiteral("consumption out %1 in %2").arg(link.GetIOOutConsume()).arg(link.GetIOInConsume()),
        QStringLiteral("safety function %1").arg(link.GetSFRef())};
    for (const auto& [outputId, tests] : link.GetStepByStepValidations()) {
        fields << QStringLiteral("output %1: %2 tests").arg(outputId).arg(tests->size());
        for (const auto& test : *tests)
            fields << QStringLiteral("test %1 passed %2 type %3 %4|%5|%6")
                          .arg(test->GetTestNum())
                          .arg(test->GetPassed())
                          .arg(int(test->GetType()))
                          .arg(test->GetDescription(), test->GetMethod(), test->GetNote());
    }
    CLinkOSSDMap::Map ossdMap;
    link.CopyOSSDsMap(ossdMap);
    for (const auto& [inputId, ossds] : ossdMap) {
        QStringList ids;
        for (long id : ossds)
            ids << QString::number(id);
        fields << QStringLiteral("input %1: OSSDs %2").arg(inputId).arg(ids.join(QLatin1Char(' ')));
    }
    return fields;
}

// What the fixtures of the link's schemas hold; what a schema does not store keeps the value
// of a new link.
void fixtureLink(CLayoutLink& link, int schema)
{
    link.SetRect(QRect(10, 20, 90, 180));
    link.SetColor(0x123456);
    link.SetColorSWOff(0x654321);
    link.SetInputId(1001);
    link.SetOutputId(3001);
    link.SetSubElementId(schema == 7 ? 0 : 5);
    link.SetSWType(schema < 3 || schema > 7 ? CLayoutLink::SwitchedOffLink : CLayoutLink::IOLink);
    if (schema < 3 || schema > 7)
        return;
    link.SetValidation(1);
    if (schema < 4)
        return;
    link.SetFirstContainerId(schema == 7 ? 0 : 7);
    link.SetIOOutConsume(2);
    link.SetIOInConsume(1);
    if (schema == 7)
        link.SetSFRef(12);
    if (schema < 5)
        return;
    ValidationParamList tests;
    tests.push_back(makeTest(5, ValidationParam::Abnormal, "Open door", 1, schema == 7 ? "jammed" : ""));
    tests.push_back(makeTest(9, ValidationParam::Normal, "Restart", 0));
    link.ReplaceStepByStepValParams(3001, tests);
    link.GetStepbyStepValParams(3010, 1);
}

QStringList withOSSDs(QStringList fields)
{
    return fields << QStringLiteral("input 1001: OSSDs 1 12");
}

struct LinkSchemaCase
{
    const char* file;
    int schema;
};

const LinkSchemaCase LinkSchemaCases[] = {{"link-schema2.hex", 2}, {"link-schema4.hex", 4},
                                          {"link-schema5.hex", 5}, {"link-schema6.hex", 6},
                                          {"link-schema7.hex", 7}, {"link-schema8.hex", 8}};

} // namespace

TEST(LayoutLinkArchive, StoredFormsOfEverySchemaReadBackWithTheirGates)
{
    for (const LinkSchemaCase& c : LinkSchemaCases) {
        SCOPED_TRACE(c.file);
        const QByteArray bytes = layoutFixture(QLatin1String(c.file));
        ASSERT_FALSE(bytes.isEmpty());
        const auto read = readElement<CLayoutLink>(bytes);
        ASSERT_TRUE(read);
        CLayoutLink expected;
        fixtureLink(expected, c.schema);
        const QStringList fields = linkFields(expected);
        EXPECT_EQ(linkFields(*read), c.schema == 6 || c.schema == 7 ? withOSSDs(fields) : fields);
        EXPECT_EQ(read->GetInputElement(), nullptr);
        EXPECT_EQ(read->GetOutputElement(), nullptr);
    }
}

TEST(LayoutLinkArchive, CurrentFormStoresTheEndsIdsAndNoSubOutput)
{
    const QByteArray current = layoutFixture(QStringLiteral("link-schema7.hex"));
    const auto read = readElement<CLayoutLink>(current);
    ASSERT_TRUE(read);
    EXPECT_EQ(storedElement(*read), current);

    // Attached ends whose ids changed since, a sub output and a first container: the file
    // holds the ends' ids and zeros, and the box the curve's end points between the ends:
    // from the input's upper edge (10, 20) to the output's lower edge (100, 200).
    CLayoutInputElement input;
    CLayoutOutputElement output;
    input.SetRect(QRect(0, 0, 20, 20));
    output.SetRect(QRect(90, 200, 20, 20));
    CLayoutLink link(*read);
    ASSERT_TRUE(link.SetInputElement(&input) && link.SetOutputElement(&output));
    input.SetId(1001);
    output.SetId(3001);
    link.SetSubElementId(5);
    link.SetFirstContainerId(-1);
    EXPECT_EQ(storedElement(link), current);
    const auto again = readElement<CLayoutLink>(storedElement(link));
    EXPECT_EQ(again->GetSubOutputId(), 0);
    EXPECT_EQ(again->GetFirstContainerId(), 0);
    EXPECT_EQ(again->GetInputId(), 1001);
}

TEST(LayoutLinkArchive, AnOutputStoredTwiceKeepsItsFirstTests)
{
    const auto read = readElement<CLayoutLink>(layoutFixture(QStringLiteral("link-schema7-repeated-output.hex")));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetCountOfValidationsEntries(), 1);
    ASSERT_EQ(read->GetStepByStepValParamCount(3001), 1);
    EXPECT_EQ(read->GetStepbyStepValParams(3001, 0)->front()->GetTestNum(), 5);
    EXPECT_EQ(read->GetCountOfOSSDsEntries(), 0);
}

TEST(LayoutLinkArchive, EveryTruncatedCopyFailsWithTheArchivesError)
{
    QStringList files{QStringLiteral("link-schema7-repeated-output.hex")};
    for (const LinkSchemaCase& c : LinkSchemaCases)
        files << QLatin1String(c.file);
    expectEveryTruncatedCopyFails(files);
}

TEST(LayoutLinkArchive, CountsBeyondTheBytesLeftFailBeforeAnythingIsMade)
{
    const QByteArray current = layoutFixture(QStringLiteral("link-schema7.hex"));
    // Where the counts of the current fixture stand: after the class records (17 and 19
    // bytes), the box and visible flag (20), the level's class reference (2) and its twelve
    // fields before the tests (48).
    constexpr qsizetype OutputCount = 17 + 19 + 20 + 2 + 48;
    constexpr qsizetype FirstTestCount = OutputCount + 8;
    const qsizetype inputCount = current.size() - 20;
    const qsizetype ossdCount = current.size() - 12;
    ASSERT_EQ(current.mid(OutputCount, 4), hexBytes("02000000"));
    ASSERT_EQ(current.mid(FirstTestCount, 4), hexBytes("02000000"));
    ASSERT_EQ(current.mid(inputCount, 4), hexBytes("01000000"));
    ASSERT_EQ(current.mid(ossdCount, 4), hexBytes("02000000"));
    const auto withCount = [&](qsizetype at) {
        QByteArray bytes = current;
        return bytes.replace(at, 4, hexBytes("ffffff7f"));
    };
    const auto read = [](CArchive& ar) { ar.ReadOwnedObject<CLayoutLink>(); };
    expectEndOfFileBeforeAllocating({
        {"outputs", withCount(OutputCount), read, OutputCount + 4},
        {"tests of an output", withCount(FirstTestCount), read, FirstTestCount + 4},
        {"inputs", withCount(inputCount), read, inputCount + 4},
        {"OSSDs of an input", withCount(ossdCount), read, ossdCount + 4},
    });
}
