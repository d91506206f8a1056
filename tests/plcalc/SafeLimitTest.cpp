#include "plcalc/safeLimitCollection.h"
#include "platform/CArchive.h"
#include "productdb/ESafetySolutionParam.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <limits>

using namespace PerformanceLevelCalculation;

namespace {

safeLimitCollection threeLimits()
{
    safeLimitCollection limits;
    limits.Add(safeLimitParam(0, 10, 5, QStringLiteral("Speed"), QStringLiteral("m/s")));
    limits.Add(safeLimitParam(-90, 90, 0, QStringLiteral("Position"), QStringLiteral("deg")));
    limits.Add(safeLimitParam(0, 2, 1, QStringLiteral("Time"), QStringLiteral("s")));
    return limits;
}

std::vector<QString> descriptions(const safeLimitCollection& limits)
{
    std::vector<QString> names;
    for (int i = 0; i < limits.GetCount(); ++i)
        names.push_back(limits.GetAt(i)->GetDescription());
    return names;
}

} // namespace

TEST(SafeLimitParam, SettersKeepMinNotAboveMax)
{
    safeLimitParam p(2, 8, 0, QStringLiteral("Speed"), QString());
    EXPECT_FALSE(p.SetMin(9));
    EXPECT_FALSE(p.SetMax(1));
    EXPECT_EQ(p.GetMin(), 2);
    EXPECT_EQ(p.GetMax(), 8);
    EXPECT_TRUE(p.SetMin(8));
    EXPECT_TRUE(p.SetMax(8));
    EXPECT_EQ(p.GetMin(), 8);

    // The range is taken as given, and normalizing orders it.
    p.SetRange(5, -5);
    EXPECT_EQ(p.GetMin(), 5);
    p.NormalizeRange();
    EXPECT_EQ(p.GetMin(), -5);
    EXPECT_EQ(p.GetMax(), 5);
    p.NormalizeRange();
    EXPECT_EQ(p.GetMin(), -5);
}

TEST(SafeLimitParam, FromACatalogParameterWithoutTolerance)
{
    ESDCatalogData::ESafetySolutionParam catalog{QStringLiteral("Safe speed"), QStringLiteral("mm/s"), 7.0, 10.0, 250.0};
    const safeLimitParam p(catalog);
    EXPECT_EQ(p.GetMin(), 10.0);
    EXPECT_EQ(p.GetMax(), 250.0);
    EXPECT_EQ(p.GetTolerance(), 0.0);
    EXPECT_EQ(p.GetDescription(), QStringLiteral("Safe speed"));
    EXPECT_EQ(p.GetUnits(), QStringLiteral("mm/s"));
}

TEST(SafeLimitParam, ComposeString)
{
    struct Row
    {
        const char* units;
        double tolerance;
        const char* expected;
    };
    const Row rows[] = {
        {"", 0.0, "Speed Min: 0 , Max: 10"},
        {"", 2.5, "Speed Min: 0 , Max: 10 \\u177\\'3f 2.5%"},
        {"m/s^2", 0.0, "Speed Min: 0 , Max: 10 \\u177\\'3f m/s\\u178"},
        {"m/s^2", 5.0, "Speed Min: 0 , Max: 10 m/s\\u178, \\u177\\'3f 5%"},
        {"m^3/s^2", 1.0, "Speed Min: 0 , Max: 10 m\\u179/s\\u178, \\u177\\'3f 1%"},
        {"rpm", std::numeric_limits<double>::quiet_NaN(), "Speed Min: 0 , Max: 10 rpm, \\u177\\'3f nan%"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        const safeLimitParam p(0, 10, row.tolerance, QStringLiteral("Speed"), QString::fromUtf8(row.units));
        QString text;
        p.ComposeString(text);
        EXPECT_EQ(text, QString::fromUtf8(row.expected));
    }
}

TEST(SafeLimitCollection, RemoveByIdentityAndIndex)
{
    safeLimitCollection limits = threeLimits();
    const safeLimitParam equal = *limits.GetAt(1);
    EXPECT_FALSE(limits.Remove(&equal));
    EXPECT_EQ(limits.GetCount(), 3);

    EXPECT_TRUE(limits.Remove(limits.GetAt(1)));
    EXPECT_EQ(descriptions(limits), (std::vector<QString>{QStringLiteral("Speed"), QStringLiteral("Time")}));

    EXPECT_FALSE(limits.RemoveAt(2));
    EXPECT_FALSE(limits.RemoveAt(-1));
    EXPECT_EQ(limits.GetCount(), 2);
    EXPECT_TRUE(limits.RemoveAt(0));
    EXPECT_EQ(descriptions(limits), std::vector<QString>{QStringLiteral("Time")});
}

TEST(SafeLimitCollection, DeepCopiesAreIndependent)
{
    safeLimitCollection source = threeLimits();
    source.DeepCopyObj(source);
    EXPECT_EQ(source.GetCount(), 3);

    safeLimitCollection copy;
    copy.Add(safeLimitParam(1, 2, 0, QStringLiteral("Old"), QString()));
    copy.DeepCopyObj(source);
    ASSERT_EQ(descriptions(copy), descriptions(source));
    EXPECT_NE(copy.GetAt(0), source.GetAt(0));

    copy.GetAt(0)->SetRange(-1, 1);
    EXPECT_EQ(source.GetAt(0)->GetMin(), 0);
    {
        const safeLimitCollection assigned(source);
        source.RemoveAll();
        EXPECT_EQ(assigned.GetCount(), 3);
        EXPECT_EQ(assigned.GetAt(2)->GetDescription(), QStringLiteral("Time"));
    }
    EXPECT_EQ(copy.GetCount(), 3);
}

TEST(SafeLimitCollection, ArchiveRoundTrip)
{
    safeLimitCollection written = threeLimits();
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        CArchive ar(&buffer, CArchive::store);
        written.Serialize(ar);
    }
    safeLimitCollection read;
    read.Add(safeLimitParam(1, 2, 0, QStringLiteral("Stale"), QString()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    read.Serialize(ar);
    ASSERT_EQ(descriptions(read), descriptions(written));
    for (int i = 0; i < read.GetCount(); ++i) {
        EXPECT_EQ(read.GetAt(i)->GetMin(), written.GetAt(i)->GetMin());
        EXPECT_EQ(read.GetAt(i)->GetMax(), written.GetAt(i)->GetMax());
        EXPECT_EQ(read.GetAt(i)->GetTolerance(), written.GetAt(i)->GetTolerance());
        EXPECT_EQ(read.GetAt(i)->GetUnits(), written.GetAt(i)->GetUnits());
    }
    EXPECT_TRUE(buffer.atEnd());
}
