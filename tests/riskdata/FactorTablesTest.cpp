#include "riskdata/hrn_mat_value.h"
#include "riskdata/mapOfFactors.h"
#include "riskdata/min_max_range.h"

#include "ArchiveBytes.h"
#include "FactorValuesSupport.h"
#include "HRNTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace RisksAssessmentSpace;

namespace {

std::vector<double> coefficientsOf(const mapOfFactors& factor)
{
    std::vector<double> values;
    for (const auto& [id, value] : factor.GetMap())
        values.push_back(value->GetFactor());
    return values;
}

} // namespace

TEST(FactorTables, LookupsOfMissingIdsAreNeutral)
{
    mapOfFactors factor;
    EXPECT_EQ(factor.GetLastValue(), 0.0);
    EXPECT_EQ(factor.GetLastId(), 0);
    factor.SetAbbreviation(QStringLiteral("FE"));
    factor.SetName(QStringLiteral("Frequency"));
    EXPECT_EQ(factor.AddFactorValue(4, descAndFactor(QStringLiteral("Daily"), QStringLiteral("every shift"), 2.5)), 1);
    EXPECT_EQ(factor.AddFactorValue(4, descAndFactor(QStringLiteral("again"), QString(), 9)), 0);
    EXPECT_EQ(factor.GetValue(3), -1.0);
    EXPECT_EQ(factor.GetFactor(3), nullptr);
    EXPECT_EQ(factor.GetDescById(3, 1), QString());
    EXPECT_EQ(factor.GetGuidance(3), QString());
    EXPECT_EQ(factor.SetDescription(3, QStringLiteral("x")) + factor.SetFactorValue(3, 1) + factor.SetGuidance(3, {}), 0);
    EXPECT_EQ(factor.DeleteFactor(3), 0);

    EXPECT_EQ(factor.GetDescById(4, 0), QStringLiteral("2.5"));
    EXPECT_EQ(factor.GetDescById(4, 1), QStringLiteral("2.5 - Daily"));
    EXPECT_EQ(factor.GetGuidance(4), QStringLiteral("every shift"));
    EXPECT_EQ(factor.GetLastId(), 4);
    EXPECT_EQ(factor.GetLastValue(), 2.5);
    EXPECT_EQ(factor.GetFactorLabel(), QStringLiteral("FE - Frequency"));
    factor.SetAbbreviation({});
    EXPECT_EQ(factor.GetFactorLabel(), QStringLiteral("Frequency"));
    EXPECT_EQ(mapOfFactors::GetFactorsFormatString(), QStringLiteral("%g - %s"));
    EXPECT_EQ(factor.DeleteFactor(4), 1);
    EXPECT_TRUE(factor.IsEmpty());
}

TEST(FactorTables, SortingNumbersTheValuesAgain)
{
    mapOfFactors factor = factorWith({4.0, 1.0, 2.0});
    EXPECT_EQ(factor.AreFactorValuesSorted(), 0);
    EXPECT_EQ(factor.Sort(false), 1);
    EXPECT_EQ(coefficientsOf(factor), (std::vector<double>{1.0, 2.0, 4.0}));
    EXPECT_EQ(factor.GetFactor(1)->GetDescription(), QStringLiteral("v2")); // descriptions travel with their values
    EXPECT_EQ(factor.Sort(false), 0);
    EXPECT_EQ(factor.Sort(true), 1);
    EXPECT_EQ(coefficientsOf(factor), (std::vector<double>{4.0, 2.0, 1.0}));
    EXPECT_EQ(factor.AreFactorValuesSorted(), 1);

    mapOfFactors equal = factorWith({3.0, 3.0});
    EXPECT_EQ(equal.AreFactorValuesSorted(), 1);
    EXPECT_EQ(equal.Sort(false) + equal.Sort(true), 0);
}

TEST(FactorTables, Comparisons)
{
    mapOfFactors left = factorWith({1.0, 2.0});
    mapOfFactors right = factorWith({1.0, 2.0});
    right.SetDescription(1, QStringLiteral("other"));
    right.SetName(QStringLiteral("other"));
    EXPECT_TRUE(left == right);
    right.SetFactorValue(2, 2.5);
    EXPECT_FALSE(left == right);
    EXPECT_FALSE(left == factorWith({1.0, 2.0, 3.0}));

    const min_max_range band(QStringLiteral("b"), 5, 10, 0);
    const struct
    {
        double min, max;
        bool equal, less, greater;
    } cases[] = {{5, 10, true, false, false},  {11, 20, false, true, false}, {0, 4, false, false, true},
                 {6, 9, false, false, false},   {5, 20, false, false, false}, {10, 15, false, true, false}};
    for (const auto& c : cases) {
        const min_max_range other(QString(), c.min, c.max, 0);
        EXPECT_EQ(band == other, c.equal) << c.min << "-" << c.max;
        EXPECT_EQ(band < other, c.less) << c.min << "-" << c.max;
        EXPECT_EQ(band > other, c.greater) << c.min << "-" << c.max;
    }
}

TEST(FactorTables, CopiesAreDeep)
{
    mapOfFactors source = factorWith({1.0});
    source.SetIconId(12);
    mapOfFactors copy(source);
    source.SetFactorValue(1, 7.0);
    EXPECT_EQ(copy.GetValue(1), 1.0);
    EXPECT_EQ(copy.GetIconId(), 12);
    copy = copy;
    EXPECT_EQ(copy.GetFactorCount(), 1);
}

TEST(FactorTables, ArchiveFormOfAValue)
{
    const QByteArray bytes = classRecord("descAndFactor", 2)
        + hexBytes("0000000000000440 fffeff05 4400610069006c007900 fffeff02 47006f00"); // 2.5, "Daily", "Go"
    const descAndFactor value(QStringLiteral("Daily"), QStringLiteral("Go"), 2.5);
    EXPECT_EQ(storedBytes([&](CArchive& ar) { const_cast<descAndFactor&>(value).Serialize(ar); }), bytes);

    const descAndFactor read = loadBytes(bytes, [](CArchive& ar) {
        descAndFactor v;
        v.Serialize(ar);
        return v;
    });
    EXPECT_EQ(read.GetValueLabel(), QStringLiteral("2.5 - Daily"));
    EXPECT_EQ(read.GetGuidance(), QStringLiteral("Go"));

    // Records of schema 1 end after the description.
    const QByteArray older = classRecord("descAndFactor", 1) + hexBytes("000000000000e03f fffeff01 4100");
    const descAndFactor old = loadBytes(older, [](CArchive& ar) {
        descAndFactor v(QString(), QStringLiteral("stale"), 0);
        v.Serialize(ar);
        return v;
    });
    EXPECT_EQ(old.GetFactor(), 0.5);
    EXPECT_EQ(old.GetGuidance(), QString());
}

TEST(FactorTables, ArchiveFormOfAFactor)
{
    mapOfFactors factor;
    factor.SetAbbreviation(QStringLiteral("FE"));
    factor.SetName(QStringLiteral("F"));
    factor.SetIconId(12);
    factor.AddFactorValue(1, descAndFactor(QStringLiteral("A"), QString(), 0.5));
    factor.AddFactorValue(2, descAndFactor(QStringLiteral("B"), QString(), 1.0));
    const QByteArray bytes = classRecord("mapOfFactors", 1) + hexBytes("fffeff02 46004500 fffeff01 4600 0c000000 02000000")
        + hexBytes("01000000") + classRecord("descAndFactor", 2) + hexBytes("000000000000e03f fffeff01 4100 fffeff00")
        + hexBytes("02000000 0280 000000000000f03f fffeff01 4200 fffeff00"); // the class again by reference
    EXPECT_EQ(storedBytes([&](CArchive& ar) { factor.Serialize(ar); }), bytes);
    const mapOfFactors read = loadBytes(bytes, [](CArchive& ar) {
        mapOfFactors f = factorWith({9, 9, 9});
        f.Serialize(ar);
        return f;
    });
    EXPECT_TRUE(read == factor);
    EXPECT_EQ(read.GetFactorLabel(), QStringLiteral("FE - F"));
    EXPECT_EQ(read.GetIconId(), 12);
    EXPECT_EQ(read.GetFactor(2)->GetDescription(), QStringLiteral("B"));

    // An id that repeats replaces the value before it.
    QByteArray repeated = bytes;
    repeated.replace(repeated.lastIndexOf(hexBytes("02000000 0280")), 4, hexBytes("01000000"));
    const mapOfFactors replaced = loadBytes(repeated, [](CArchive& ar) {
        mapOfFactors f;
        f.Serialize(ar);
        return f;
    });
    EXPECT_EQ(replaced.GetFactorCount(), 1);
    EXPECT_EQ(replaced.GetValue(1), 1.0);

    EXPECT_EQ(loadFailure(bytes.left(bytes.size() - 3), [](CArchive& ar) { mapOfFactors().Serialize(ar); }),
              CArchiveException::endOfFile);
}

TEST(FactorTables, ArchiveFormOfABand)
{
    const min_max_range band(QStringLiteral("Low"), 0.0, 10.0, 0x00FF00);
    const QByteArray bytes = classRecord("min_max_range", 1)
        + hexBytes("0000000000000000 0000000000002440 00ff0000 fffeff03 4c006f007700");
    EXPECT_EQ(storedBytes([&](CArchive& ar) { const_cast<min_max_range&>(band).Serialize(ar); }), bytes);
    const min_max_range read = loadBytes(bytes, [](CArchive& ar) {
        min_max_range r;
        r.Serialize(ar);
        return r;
    });
    EXPECT_TRUE(read == band);
    EXPECT_EQ(read.GetDescription(), QStringLiteral("Low"));
    EXPECT_EQ(read.GetColor(), 0x00FF00u);
}

TEST(FactorTables, MatrixCodeClassFollowsTheDocumentVersion)
{
    hrn_mat_value value(QStringLiteral("Red"), 0x0000FF);
    const struct
    {
        quint32 version;
        const char* className;
    } cases[] = {{0x0001005F, "min_max_range"}, {0x00010060, "hrn_mat_value"}, {0x00010065, "hrn_mat_value"},
                 {0x00000070, "min_max_range"}};
    for (const auto& c : cases) {
        const QByteArray bytes = classRecord(c.className, 1) + hexBytes("ff000000 fffeff03 520065006400");
        EXPECT_EQ(storedBytes([&](CArchive& ar) { value.Serialize(ar, c.version); }), bytes) << c.version;
        const hrn_mat_value read = loadBytes(bytes, [&](CArchive& ar) {
            hrn_mat_value v;
            v.Serialize(ar, c.version);
            return v;
        });
        EXPECT_EQ(read.GetDescription(), QStringLiteral("Red"));
        EXPECT_EQ(read.GetColor(), 0x0000FFu);
    }
    const QByteArray current = storedBytes([&](CArchive& ar) { value.Serialize(ar, 0x00010065); });
    EXPECT_EQ(loadFailure(current, [](CArchive& ar) { hrn_mat_value().Serialize(ar, 0x0001005F); }),
              CArchiveException::badClass);
}

TEST(FactorTables, XmlRoundTripOfAFactor)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("factor.xml"));
    mapOfFactors factor = factorWith({0.5, 1.5});
    factor.SetAbbreviation(QStringLiteral("FE"));
    factor.SetName(QStringLiteral("Fr\u00e9quence"));
    factor.SetIconId(12);
    factor.SetGuidance(2, QStringLiteral("once a week"));
    ASSERT_EQ(factor.WriteXML(path), 1);

    mapOfFactors read = factorWith({7.0});
    ASSERT_EQ(read.ReadXML(path), 1);
    EXPECT_TRUE(read == factor);
    EXPECT_EQ(read.GetFactorLabel(), QStringLiteral("FE - Fr\u00e9quence"));
    EXPECT_EQ(read.GetIconId(), 12);
    EXPECT_EQ(read.GetGuidance(2), QStringLiteral("once a week"));
    EXPECT_EQ(read.GetFactor(1)->GetDescription(), QStringLiteral("v1"));
}
