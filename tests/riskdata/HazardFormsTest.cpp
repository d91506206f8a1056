#include "HazardTestSupport.h"
#include "platform/IClock.h"

#include <functional>

using namespace HazardTest;
using RiskRecordTest::CurrentVersion;
using RiskRecordTest::Version;

namespace {

// A hazard with something in every part of its form.
void fill(RiskData& hazard)
{
    hazard.SetDescription(QStringLiteral("crushing between rollers"));
    hazard.SetApplied(0);
    for (int factor = 1; factor <= 4; ++factor) {
        hazard.SetFactorValue(Initial, factor, factor + 1, nullptr, 0);
        hazard.SetFactorValue(Final, factor, 1, nullptr, 0);
    }
    hazard.SetHRNi(3);
    hazard.SetHRNf(1);
    hazard.SetPreResultStr(QStringLiteral("LEX,8h = 87 dB(A)"));
    hazard.SetLegacyRiskGraph(2, 1, 2, 4);
    hazard.SetKeyGroup(9);
    hazard.GetGapData().SetApplicable(1);
    hazard.GetGapData().SetHRN(2);
    hazard.GetGapData().AddStatus(QStringLiteral("fixed guard"));
    SustanciaData substance;
    substance.SetName(QStringLiteral("xylene"));
    ExpData exposure;
    exposure.SetTime(4.0f);
    exposure.AddCi(0.2f);
    exposure.AddCi(0.7f);
    const std::vector<SustanciaData*> substances{&substance};
    const std::vector<ExpData*> exposures{&exposure};
    hazard.ReplaceSubstancesAndExposures(1, 1, 0.5f, 0.75f, &substances, &exposures);
    giveMeasures(hazard, {measure({500, 3}, 2, 4), measure({501, 8})});
}

// The older project forms of a hazard, with old-style factors (four value ids), ending with
// what writeMeasures writes (no measure when none).
QByteArray oldHazardForm(quint16 minor, const QList<qint32>& obsoleteBlock = {0},
                         const std::function<void(CArchive&)>& writeMeasures = {})
{
    return storedBytes([&](CArchive& ar) {
        ar << QStringLiteral("old") << qint32(1);
        for (const qint32 v : {4, 5, 6, 7}) // factors 1, 3, 2, 4
            ar << v;
        ar << qint32(2);
        for (const qint32 v : {1, 1, 2, 2})
            ar << v;
        ar << qint32(1) << QStringLiteral("pre") << qint32(9) << qint32(3) << qint32(2) << qint32(1);
        if (minor >= 3)
            ar << qint32(4);
        if (minor >= 65)
            ar << qint32(77);
        if (minor >= 50)
            ar << quint32(0) << quint32(12);
        if (minor >= 52)
            for (const qint32 v : obsoleteBlock)
                ar << v;
        if (minor >= 55) {
            for (const qint32 v : {1, 1, 1, 1, 3, 1, 0}) // gap factors, HRN 3, applied, no status
                ar << v;
        }
        ar << qint32(0) << qint32(0) << qint32(1) << qint32(1) << 0.5f << 0.25f; // no chemicals
        if (minor >= 80) {
            collabHazardParams contact;
            contact.Serialize(ar);
        }
        if (minor >= 89) {
            collectionOfValueItemForDialog values;
            values.Serialize(ar);
        }
        if (writeMeasures)
            writeMeasures(ar);
        else
            ar << qint32(0);
    });
}

} // namespace

TEST(HazardForms, CurrentFormRoundTrips)
{
    RiskData written;
    fill(written);
    const QByteArray bytes = formOf(written);
    RiskData read;
    RiskRecordTest::load(bytes, read, CurrentVersion, 0u);
    EXPECT_EQ(formOf(read), bytes);
    EXPECT_EQ(read.GetKeyGroup(), 9u);
    EXPECT_EQ(read.GetGapData().GetStatusCount(), 1);
    ASSERT_EQ(read.GetExposures().size(), 1u);
    EXPECT_EQ(read.GetExposureAt(0)->GetCis(), (std::vector<float>{0.2f, 0.7f}));
    EXPECT_EQ(read.GetSubstancesECi(), 0.75f);
    EXPECT_EQ(read.GetMCCount(), 2);
}

TEST(HazardForms, MeasuresWithoutOptionsAreDroppedOnReading)
{
    RiskData written;
    giveMeasures(written, {measure({}), measure({500, 3})});
    RiskData read;
    RiskRecordTest::load(formOf(written), read, CurrentVersion, 0u);
    ASSERT_EQ(read.GetMCCount(), 1);
    EXPECT_EQ(read.GetMCAt(0)->GetOptionAt(1), 3);
}

TEST(HazardForms, ClonesAreSavedWithoutMeasures)
{
    RiskData key, clone;
    giveMeasures(key, {measure({500, 3})});
    key.SetKeyGroup(5);
    ASSERT_EQ(clone.CloneMC(key, 5), 1);
    RiskData read;
    RiskRecordTest::load(formOf(clone), read, CurrentVersion, 0u);
    EXPECT_EQ(read.GetGroup(), 5u);
    EXPECT_EQ(read.GetMCData(), nullptr);
    read.SetMCDataListPtr(key.GetSharedMCData()); // as the document re-links clones
    EXPECT_EQ(read.GetMCData(), key.GetMCData());
}

TEST(HazardForms, OlderProjectForms)
{
    struct Case
    {
        quint16 minor;
        QList<qint32> obsolete;
        int PLr;
        quint32 key;
        int gapHRN;
        int archiveValueKept;
    };
    const Case cases[] = {
        {2, {}, 0, 0, 0, 0},
        {50, {}, 4, 12, 0, 0},
        {52, {5, 9, 3, 1}, 4, 12, 0, 0},
        {52, {5, 0}, 4, 12, 0, 0},
        {66, {0}, 4, 12, 3, 1},
        {89, {0}, 4, 12, 3, 1},
    };
    for (const Case& c : cases) {
        RiskData read;
        RiskRecordTest::load(oldHazardForm(c.minor, c.obsolete), read, Version(c.minor), 0u);
        EXPECT_EQ(*read.GetFactorsIdMap(Initial), (std::map<int, int>{{1, 4}, {2, 6}, {3, 5}, {4, 7}})) << c.minor;
        EXPECT_EQ(*read.GetFactorsIdMap(Final), (std::map<int, int>{{1, 1}, {2, 2}, {3, 1}, {4, 2}})) << c.minor;
        EXPECT_EQ(read.GetHRNf(), 1) << c.minor;
        EXPECT_EQ(read.GetLegacyPLr(), c.PLr) << c.minor;
        EXPECT_EQ(read.GetKeyGroup(), c.key) << c.minor;
        EXPECT_EQ(read.GetGapData().GetHRN(), c.gapHRN) << c.minor;
        EXPECT_EQ(read.GetSubstancesTi(), 1) << c.minor;
        EXPECT_EQ(read.GetSubstancesEDi(), 0.5f) << c.minor;
        // The archive value is carried, never shown: it reaches the next form.
        EXPECT_EQ(formOf(read).contains(QByteArray::fromHex("4d000000")), bool(c.archiveValueKept)) << c.minor;
    }
}

namespace {

// The clock of what is made without being handed one, counting the times it is asked.
class CountingClock : public IClock
{
public:
    CountingClock() : m_previous(IClock::SetCurrent(this)) {}
    ~CountingClock() override { IClock::SetCurrent(m_previous); }
    CountingClock(const CountingClock&) = delete;
    CountingClock& operator=(const CountingClock&) = delete;

    QDateTime Now() const override
    {
        ++asked;
        return QDateTime::fromSecsSinceEpoch(1800000000);
    }
    mutable int asked = 0;

private:
    const IClock* m_previous;
};

} // namespace

// The records of a measure read from a file take their dates from it, without asking the
// clock; a file from before the records were kept gives its measures new records, dated now.
TEST(HazardForms, MeasureRecordsAreDatedByTheFileOrNowWhenItHasNone)
{
    RiskData written;
    giveMeasures(written, {measure({500, 3}), measure({501, 8})});
    for (int i = 0; i < 2; ++i) {
        written.GetMCAt(i)->GetMCImplData()->setDate(QDateTime::fromSecsSinceEpoch(1600000000 + i));
        written.GetMCAt(i)->GetMCValData()->setDate(QDateTime::fromSecsSinceEpoch(1650000000 + i));
    }
    const QByteArray bytes = formOf(written);
    CountingClock clock;
    RiskData read;
    const int askedBefore = clock.asked;
    RiskRecordTest::load(bytes, read, CurrentVersion, 0u);
    EXPECT_EQ(clock.asked, askedBefore);
    ASSERT_EQ(read.GetMCCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(read.GetMCAt(i)->GetMCImplData()->getDate(), QDateTime::fromSecsSinceEpoch(1600000000 + i)) << i;
        EXPECT_EQ(read.GetMCAt(i)->GetMCValData()->getDate(), QDateTime::fromSecsSinceEpoch(1650000000 + i)) << i;
    }

    // A measure of 1.89, without records.
    const QByteArray older = oldHazardForm(89, {0}, [](CArchive& ar) {
        ar << qint32(1);
        writeOlderMeasure(ar, 89, {500, 7});
    });
    RiskData old;
    RiskRecordTest::load(older, old, Version(89), 0u);
    ASSERT_EQ(old.GetMCCount(), 1);
    EXPECT_EQ(old.GetMCAt(0)->GetMCImplData()->getDate(), QDateTime::fromSecsSinceEpoch(1800000000));
    EXPECT_EQ(old.GetMCAt(0)->GetMCValData()->getDate(), QDateTime::fromSecsSinceEpoch(1800000000));
}

TEST(HazardForms, TemplateFilesOfKindTPLKeepTheGapData)
{
    RiskData read;
    read.GetGapData().SetHRN(2);
    const QByteArray form = oldHazardForm(66);
    // TPL files do not hold the gap data nor the archive value.
    QByteArray tpl = form;
    tpl.remove(form.indexOf(QByteArray::fromHex("4d000000")), 4);
    tpl.remove(tpl.indexOf(QByteArray::fromHex("01000000010000000100000001000000030000000100000000000000")), 28);
    RiskRecordTest::load(tpl, read, Version(66), RiskData::FlagsTPL);
    EXPECT_EQ(read.GetGapData().GetHRN(), 2);
    EXPECT_EQ(read.GetKeyGroup(), 12u);
}

TEST(HazardForms, TemplateFormRoundTripsWithoutGroups)
{
    RiskData written;
    fill(written);
    const QByteArray bytes =
        storedBytes([&](CArchive& ar) { written.SerializeAsTemplate(ar, CurrentVersion, 0); });
    RiskData read;
    read.AddSubstance(SustanciaData()); // template substances are added to those held
    loadBytes(bytes, [&](CArchive& ar) {
        read.SerializeAsTemplate(ar, CurrentVersion, 1);
        return 0;
    });
    EXPECT_EQ(read.GetKeyGroup(), 0u);
    EXPECT_EQ(read.GetGroup(), 0u);
    EXPECT_EQ(read.GetDescription(), written.GetDescription());
    EXPECT_EQ(*read.GetFactorsIdMap(Initial), *written.GetFactorsIdMap(Initial));
    EXPECT_EQ(read.GetGapData().GetStatusCount(), 1);
    EXPECT_EQ(read.GetSubstances().size(), 2u);
    ASSERT_EQ(read.GetMCCount(), 2);
    EXPECT_EQ(read.GetMCAt(0)->GetSFId(), 0u); // safety functions reset
}

TEST(HazardForms, OldTemplateForm)
{
    const QByteArray bytes = storedBytes([](CArchive& ar) {
        ar << QStringLiteral("tpl") << qint32(1);
        for (const qint32 v : {4, 5, 6, 7})
            ar << v;
        ar << qint32(2);
        for (const qint32 v : {1, 1, 2, 2})
            ar << v;
        ar << qint32(1) << QStringLiteral("pre") << qint32(9) << qint32(3) << qint32(2) << qint32(1) << qint32(4);
        ar << qint32(77) << qint32(5) << qint32(6); // archive value, group and key (discarded)
        ar << qint32(0) << qint32(0) << qint32(1) << qint32(1) << 0.5f << 0.25f << qint32(0);
    });
    RiskData read;
    read.AddSubstance(SustanciaData());
    loadBytes(bytes, [&](CArchive& ar) {
        read.SerializeAsTemplate(ar, Version(80), 0);
        return 0;
    });
    EXPECT_EQ(*read.GetFactorsIdMap(Initial), (std::map<int, int>{{1, 4}, {2, 6}, {3, 5}, {4, 7}}));
    EXPECT_EQ(read.GetFactorValue(Final, 2), 2);
    EXPECT_EQ(read.GetKeyGroup(), 0u);
    EXPECT_TRUE(read.GetSubstances().empty()); // a count of 0 removes them
    EXPECT_EQ(read.GetSubstancesTi(), 0);      // no exposures: the units go too
}

TEST(HazardForms, DamagedHazardLeavesTheHazardAsItWas)
{
    RiskData source;
    fill(source);
    const QByteArray bytes = formOf(source);
    RiskData target;
    target.SetDescription(QStringLiteral("kept"));
    giveMeasures(target, {measure({500, 1})});
    const QByteArray before = formOf(target);

    // A cut inside a class record is a bad class (its name is longer than what is left).
    const struct
    {
        QByteArray bytes;
        CArchiveException::Cause cause;
    } cases[] = {{bytes.left(bytes.size() / 2), CArchiveException::badClass},
                 {bytes.left(bytes.size() - 3), CArchiveException::endOfFile}};
    for (const auto& damaged : cases) {
        EXPECT_EQ(loadFailure(damaged.bytes, [&](CArchive& ar) { target.Serialize(ar, CurrentVersion, 0); }),
                  damaged.cause);
        EXPECT_EQ(formOf(target), before);
    }
}

TEST(HazardForms, MeasureCountBeyondTheFileFailsBeforeAllocating)
{
    RiskData empty;
    QByteArray bytes = formOf(empty);
    bytes.chop(4);
    bytes.append(QByteArray::fromHex("ffffff7f")); // 2^31 - 1 measures
    RiskData target;
    EXPECT_EQ(loadFailure(bytes, [&](CArchive& ar) { target.Serialize(ar, CurrentVersion, 0); }),
              CArchiveException::endOfFile);
    EXPECT_EQ(target.GetMCData(), nullptr);
}

TEST(HazardForms, ObsoleteBlockWithoutItsEndFails)
{
    // The block takes the fields after it for its own; those left then lie outside their
    // domains.
    QByteArray bytes = oldHazardForm(52, {5});
    RiskData target;
    EXPECT_EQ(loadFailure(bytes, [&](CArchive& ar) { target.Serialize(ar, Version(52), 0); }),
              CArchiveException::genericException);
}

TEST(ModeForms, CurrentFormRoundTripsAndScoringIsChecked)
{
    ModeData written;
    written.SetMode(4);
    written.SetTaskId(3);
    written.SetDescription(QStringLiteral("cleaning"));
    written.SetSize(2);
    fill(*written.GetAt(1));
    const QByteArray bytes = RiskRecordTest::store(written, CurrentVersion, 0u);

    ModeData read;
    RiskRecordTest::load(bytes, read, CurrentVersion, 0u);
    EXPECT_EQ(RiskRecordTest::store(read, CurrentVersion, 0u), bytes);
    EXPECT_EQ(read.GetTaskId(), 3);

    // The active project's template has four factors: hazards without them are reset.
    ScriptedServices services;
    const auto scoring = fourFactorTemplate();
    services.scoring = scoring.get();
    RiskRecordTest::load(bytes, read, CurrentVersion, 0u);
    EXPECT_EQ(read.GetAt(0)->GetFactorsIdMap(Initial)->size(), 4u);
    EXPECT_EQ(read.GetAt(1)->GetFactorValue(Initial, 1), 2);
}

TEST(ModeForms, OlderForms)
{
    struct Case
    {
        quint16 minor;
        quint32 flags;
        bool taskId;
        bool taskList;
    };
    for (const Case& c : {Case{60, 0, false, false}, Case{66, 0, false, true}, Case{66, RiskData::FlagsTPL, false, false},
                          Case{68, 0, true, false}, Case{68, RiskData::FlagsTPG, false, false}}) {
        const QByteArray hazard = oldHazardForm(c.minor);
        QByteArray bytes = storedBytes([&](CArchive& ar) {
            ar << qint32(2);
            if (c.taskId)
                ar << qint32(6);
            ar << QStringLiteral("setting");
            if (c.taskList)
                ar << qint32(0);
            ar << qint32(1);
        });
        QByteArray form = hazard;
        if (c.flags == RiskData::FlagsTPL || c.flags == RiskData::FlagsTPG) {
            form.remove(form.indexOf(QByteArray::fromHex("4d000000")), 4); // archive value
            if (c.flags == RiskData::FlagsTPL)
                form.remove(form.indexOf(QByteArray::fromHex("01000000010000000100000001000000030000000100000000000000")), 28);
        }
        ModeData read;
        RiskRecordTest::load(bytes + form, read, Version(c.minor), c.flags);
        EXPECT_EQ(read.GetMode(), 2) << c.minor;
        EXPECT_EQ(read.GetTaskId(), c.taskId ? 6 : -1) << c.minor;
        EXPECT_EQ(read.GetDescription(), QStringLiteral("setting")) << c.minor;
        ASSERT_EQ(read.GetCount(), 1) << c.minor;
        EXPECT_EQ(read.GetAt(0)->GetDescription(), QStringLiteral("old")) << c.minor;
    }
}

TEST(ModeForms, DamagedModeLeavesTheModeAsItWas)
{
    ModeData written;
    written.SetSize(3);
    const QByteArray bytes = RiskRecordTest::store(written, CurrentVersion, 0u);
    ModeData target;
    target.SetDescription(QStringLiteral("kept"));
    target.SetSize(1);
    EXPECT_EQ(loadFailure(bytes.left(bytes.size() - 10),
                          [&](CArchive& ar) { target.Serialize(ar, CurrentVersion, 0); }),
              CArchiveException::endOfFile);
    EXPECT_EQ(target.GetDescription(), QStringLiteral("kept"));
    EXPECT_EQ(target.GetCount(), 1);
}

TEST(HazardForms, XmlRoundTrip)
{
    RecordingApp app;
    RiskRecordTest::XmlFile file;
    ModeData written;
    written.SetDescription(QStringLiteral("maintenance"));
    written.SetSize(1);
    fill(*written.GetAt(0));
    ModeData read;
    ASSERT_TRUE(file.roundTrip(written, read));
    EXPECT_EQ(read.GetDescription(), QStringLiteral("maintenance"));
    ASSERT_EQ(read.GetCount(), 1);
    const RiskData& hazard = *read.GetAt(0);
    EXPECT_EQ(*hazard.GetFactorsIdMap(Initial), *written.GetAt(0)->GetFactorsIdMap(Initial));
    EXPECT_EQ(hazard.GetKeyGroup(), 9u);
    EXPECT_EQ(hazard.GetSubstances().size(), 1u);
    ASSERT_EQ(hazard.GetMCCount(), 2);
    EXPECT_EQ(hazard.GetMCAt(1)->GetOptionAt(1), 8);
}
