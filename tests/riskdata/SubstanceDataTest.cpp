#include "RiskRecordTestSupport.h"

#include "riskdata/ExpData.h"
#include "riskdata/SustanciaData.h"

using namespace RisksAssessmentSpace;
using namespace RiskRecordTest;

namespace {

// Acetone: daily limits 500 ppm and 1210 mg/m³, short-term limits 750 ppm and 1815 mg/m³.
SustanciaData acetone()
{
    SustanciaData s;
    s.SetId(1);
    s.SetVLBId(7);
    s.SetVLBLinkId(3);
    s.SetVLB(1);
    s.SetName(QStringLiteral("Acetone"));
    s.SetFrasesR(QStringLiteral("R11"));
    s.SetNotas(QStringLiteral("n"));
    s.SetVLAEDppm(500.0);
    s.SetVLAEDmg(1210.0);
    s.SetVLAECppm(750.0);
    s.SetVLAECmg(1815.0);
    s.SetED(500.0f);
    s.SetEC(800.0f);
    s.SetES(0.5f);
    return s;
}

void expectSameSubstance(const SustanciaData& read, const SustanciaData& written)
{
    EXPECT_EQ(read.GetId(), written.GetId());
    EXPECT_EQ(read.GetVLBId(), written.GetVLBId());
    EXPECT_EQ(read.GetVLBLinkId(), written.GetVLBLinkId());
    EXPECT_EQ(read.HasVLB(), written.HasVLB());
    EXPECT_EQ(read.IsCancerigenOrMutagenic(), written.IsCancerigenOrMutagenic());
    EXPECT_EQ(read.GetName(), written.GetName());
    EXPECT_EQ(read.GetFrasesR(), written.GetFrasesR());
    EXPECT_EQ(read.GetNotas(), written.GetNotas());
    EXPECT_EQ(read.GetVLAEDppm(), written.GetVLAEDppm());
    EXPECT_EQ(read.GetVLAEDmg(), written.GetVLAEDmg());
    EXPECT_EQ(read.GetVLAECppm(), written.GetVLAECppm());
    EXPECT_EQ(read.GetVLAECmg(), written.GetVLAECmg());
    EXPECT_EQ(read.GetED(), written.GetED());
    EXPECT_EQ(read.GetEC(), written.GetEC());
    EXPECT_EQ(read.GetES(), written.GetES());
}

ExpData period()
{
    ExpData e;
    e.SetTime(2.5f);
    EXPECT_EQ(e.AddCi(10.0f), 0);
    EXPECT_EQ(e.AddCi(0.25f), 1);
    return e;
}

} // namespace

TEST(SubstanceData, Defaults)
{
    const SustanciaData s;
    EXPECT_EQ(s.GetVLBLinkId(), -1);
    EXPECT_EQ(s.GetId(), 0);
    EXPECT_EQ(s.GetVLAEDppm(), 0.0);
    EXPECT_EQ(s.GetVLAECmg(), 0.0);
    EXPECT_EQ(s.IsCancerigenOrMutagenic(), 0);
    EXPECT_EQ(s.VLA_EDValuesEmpty(), 0);
}

TEST(SubstanceData, AboveLimits)
{
    const SustanciaData s = acetone();
    const struct
    {
        int unit;
        int which;
        int above;
    } cases[] = {
        {1, 0, 0}, // ED 500 equals the daily 500 ppm: not above
        {0, 0, 0}, // 500 below 1210 mg/m³
        {1, 1, 1}, // EC 800 above the short-term 750 ppm
        {0, 1, 0}, // 800 below 1815 mg/m³
        {2, 0, 1}, // an unknown unit is always above
        {-1, 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s.IsAboveLimits(c.unit, c.which), c.above) << c.unit << " " << c.which;

    SustanciaData carcinogen;
    carcinogen.SetCancerigenOrMutagenic(1);
    carcinogen.SetVLAEDppm(1000.0);
    EXPECT_EQ(carcinogen.IsAboveLimits(1, 0), 1);
}

TEST(SubstanceData, EmptyLimits)
{
    SustanciaData s;
    s.SetVLAEDppm(SustanciaData::NoLimit);
    s.SetVLAEDmg(SustanciaData::NoLimit);
    EXPECT_EQ(s.VLA_EDValuesEmpty(), 1);
    EXPECT_EQ(s.VLA_ECValuesEmpty(), 0);
    s.SetVLAEDmg(10.0);
    EXPECT_EQ(s.VLA_EDValuesEmpty(), 0);
    s.SetVLAECppm(SustanciaData::NoLimit);
    s.SetVLAECmg(SustanciaData::NoLimit);
    EXPECT_EQ(s.VLA_ECValuesEmpty(), 1);
}

TEST(SubstanceData, ExposurePeriods)
{
    ExpData e = period();
    EXPECT_EQ(e.GetCisCount(), 2);
    e.SetCiAt(1, 0.5f);
    e.SetCiAt(2, 9.0f);
    e.SetCiAt(-1, 9.0f);
    EXPECT_EQ(e.GetCis(), (std::vector<float>{10.0f, 0.5f}));
    EXPECT_EQ(e.GetCiAt(2), 0.0f);

    ExpData copy(e);
    ExpData assigned;
    assigned.AddCi(1.0f);
    assigned.AddCi(2.0f);
    assigned.AddCi(3.0f);
    assigned = e;
    for (const ExpData* target : {&copy, &assigned}) {
        EXPECT_EQ(target->GetTime(), 2.5f);
        EXPECT_EQ(target->GetCis(), e.GetCis());
    }
    e.RemoveCis();
    EXPECT_EQ(e.GetCisCount(), 0);
    EXPECT_EQ(copy.GetCisCount(), 2);
}

TEST(SubstanceData, Copies)
{
    const SustanciaData source = acetone();
    SustanciaData copy(source);
    SustanciaData assigned;
    assigned = source;
    expectSameSubstance(copy, source);
    expectSameSubstance(assigned, source);
}

TEST(SubstanceData, ArchiveForms)
{
    SustanciaData substance = acetone();
    substance.SetCancerigenOrMutagenic(1);
    const QByteArray expected = storedBytes([](CArchive& ar) {
        ar << qint32(1) << qint32(7) << qint32(1) << qint32(3);
        ar << QStringLiteral("Acetone") << QStringLiteral("R11") << QStringLiteral("n");
        ar << 500.0 << 1210.0 << 750.0 << 1815.0 << 500.0f << 800.0f << 0.5f << qint32(1);
    });
    EXPECT_EQ(store(substance), expected);
    SustanciaData read;
    load(expected, read);
    expectSameSubstance(read, substance);

    ExpData written = period();
    const QByteArray exposure = hexBytes("00002040 02000000 00002041 0000803e");
    EXPECT_EQ(store(written), exposure);
    ExpData held;
    held.AddCi(5.0f);
    held.AddCi(6.0f);
    held.AddCi(7.0f);
    load(exposure, held);
    EXPECT_EQ(held.GetTime(), 2.5f);
    EXPECT_EQ(held.GetCis(), written.GetCis());
}

TEST(SubstanceData, XmlRoundTrip)
{
    XmlFile file;
    SustanciaData written = acetone();
    SustanciaData read;
    ASSERT_TRUE(file.roundTrip(written, read));
    expectSameSubstance(read, written);

    ExpData period_ = period();
    ExpData readPeriod;
    ASSERT_TRUE(file.roundTrip(period_, readPeriod));
    EXPECT_EQ(readPeriod.GetTime(), 2.5f);
    EXPECT_EQ(readPeriod.GetCis(), period_.GetCis());
}
