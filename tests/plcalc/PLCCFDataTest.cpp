#include "plcalc/PLCCFData.h"

#include "ArchiveBytes.h"

#include <gtest/gtest.h>

using namespace PerformanceLevelCalculation;

namespace {

// "AB" as a Unicode archive string: FF FE FF, length, UTF-16.
constexpr const char* MeasuresBytes = "03000000"
                                      "fffeff01 4100 fffeff00 0000000000002e40" // A, "", 15
                                      "fffeff01 4200 fffeff01 7800 0000000000003440" // B, "x", 20
                                      "fffeff01 4300 fffeff00 0000000000003940"; // C, "", 25

PLCCFData threeMeasures()
{
    PLCCFData data;
    data.AddMeasure(CCFMeasure(QStringLiteral("A"), QString(), 15));
    data.AddMeasure(CCFMeasure(QStringLiteral("B"), QStringLiteral("x"), 20));
    data.AddMeasure(CCFMeasure(QStringLiteral("C"), QString(), 25));
    return data;
}

struct BelowCase
{
    sbCCFFrom from;
    double direct;
    double measures;
    bool below;
    double ccf;
};

TEST(PLCCFData, ScoreBySource)
{
    const BelowCase cases[] = {{CCFFromDirect, 65, 0, false, 65},    {CCFFromDirect, 64.9, 100, true, 64.9},
                               {CCFFromMeasures, 0, 65, false, 65},  {CCFFromMeasures, 90, 50, true, 50},
                               {7, 100, 100, true, -1}};
    for (const BelowCase& c : cases) {
        PLCCFData data;
        data.SetCCFFrom(c.from);
        data.SetDirectCCF(c.direct);
        data.SetMeasuresCCF(c.measures);
        EXPECT_EQ(data.IsCCFBelow65(), c.below) << c.from << " " << c.direct;
        EXPECT_EQ(data.GetCCF(), c.ccf) << c.from;
    }
}

TEST(PLCCFData, ArchiveFormOfTheMeasures)
{
    PLCCFData data = threeMeasures();
    EXPECT_EQ(storedBytes([&](CArchive& ar) { data.Serialize(ar); }), hexBytes(MeasuresBytes));
}

TEST(PLCCFData, LoadingSumsThePoints)
{
    PLCCFData data;
    data.SetCCFFrom(CCFFromMeasures);
    data.AddMeasure(CCFMeasure(QStringLiteral("old"), QString(), 40));
    loadBytes(hexBytes(MeasuresBytes), [&](CArchive& ar) {
        data.Serialize(ar);
        return 0;
    });
    ASSERT_EQ(data.GetMeasuresCount(), 3);
    EXPECT_EQ(data.GetMeasureAt(1)->GetDescription(), QStringLiteral("x"));
    EXPECT_EQ(data.GetCCF(), 60.0);

    data.AddMeasure(CCFMeasure(QStringLiteral("D"), QString(), 10));
    EXPECT_EQ(data.GetCCF(), 60.0);
    EXPECT_EQ(data.ComputeMeasuresScore(), 70.0);
}

TEST(PLCCFData, EmptyAndNegativeCountsLoadNothing)
{
    for (const char* bytes : {"00000000", "ffffffff"}) {
        PLCCFData data = threeMeasures();
        data.SetMeasuresCCF(60);
        loadBytes(hexBytes(bytes), [&](CArchive& ar) {
            data.Serialize(ar);
            return 0;
        });
        EXPECT_EQ(data.GetMeasuresCount(), 0);
        EXPECT_EQ(data.GetMeasuresCCF(), 0.0);
    }
}

TEST(PLCCFData, CountBeyondTheBytesLeftIsEndOfFileWithTheMeasuresReadKept)
{
    QByteArray bytes = hexBytes(MeasuresBytes);
    bytes[0] = char(0xff);
    bytes[1] = char(0xff);
    bytes[2] = char(0xff);
    bytes[3] = char(0x7f);
    PLCCFData data;
    EXPECT_EQ(loadFailure(bytes, [&](CArchive& ar) { data.Serialize(ar); }), CArchiveException::endOfFile);
    EXPECT_EQ(data.GetMeasuresCount(), 3);
}

TEST(PLCCFData, DeletingMeasures)
{
    PLCCFData data = threeMeasures();
    const CCFMeasure copy(*data.GetMeasureAt(1));
    EXPECT_EQ(data.DeleteMeasure(&copy), 0);
    EXPECT_EQ(data.DeleteMeasure(nullptr), 0);
    EXPECT_EQ(data.GetMeasuresCount(), 3);
    EXPECT_EQ(data.DeleteMeasure(data.GetMeasureAt(1)), 1);
    EXPECT_EQ(data.GetMeasureAt(1)->GetType(), QStringLiteral("C"));
    EXPECT_EQ(data.GetMeasureAt(2), nullptr);
    EXPECT_EQ(data.GetMeasureAt(-1), nullptr);
    data.SetMeasuresCCF(25);
    data.DeleteMeasures();
    EXPECT_EQ(data.GetMeasuresCount(), 0);
    EXPECT_EQ(data.GetMeasuresCCF(), 0.0);
}

TEST(PLCCFData, CopiesAreDeep)
{
    const PLCCFData source = threeMeasures();
    PLCCFData copy;
    copy = source;
    ASSERT_EQ(copy.GetMeasuresCount(), 3);
    copy.GetMeasureAt(0)->SetType(QStringLiteral("changed"));
    EXPECT_EQ(const_cast<PLCCFData&>(source).GetMeasureAt(0)->GetType(), QStringLiteral("A"));
}

} // namespace
