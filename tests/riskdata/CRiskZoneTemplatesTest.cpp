// Access point and hazard templates, and the import of safety-function templates.
#include "PictureSamples.h"
#include "RecordingApp.h"
#include "ZoneFormsTestSupport.h"

using namespace ZoneTest;
using namespace ZoneFormsTest;
using RiskRecordTest::CurrentVersion;
using RiskRecordTest::Version;

namespace {

constexpr int Normative = 3;
const unsigned Question = MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONEXCLAMATION;

class ZoneTemplates : public ::testing::Test
{
protected:
    QByteArray saveZone(CRiskZone& zone, quint32 kind)
    {
        return storedBytes([&](CArchive& ar) { EXPECT_EQ(zone.SerializeAsTemplate(ar, kind, Normative, nullptr), CurrentVersion); });
    }
    quint32 loadZone(const QByteArray& bytes, CRiskZone& zone, quint32 kind, int normative = Normative)
    {
        return loadBytes(bytes, [&](CArchive& ar) { return zone.SerializeAsTemplate(ar, kind, normative, nullptr); });
    }
    QByteArray saveHazard(CRiskZone& zone, const QString& mode, unsigned index, const QUuid* scoring = nullptr)
    {
        return storedBytes([&](CArchive& ar) {
            EXPECT_EQ(zone.SaveRiskAsTemplate(ar, modeNamed(zone, mode), index, 0, Normative, scoring), 1);
        });
    }
    struct HazardLoad
    {
        int normative = Normative;
        int create = 0;
        int applied = 0;
        int intoOneMode = 0;
        ModeData* target = nullptr;
    };
    int loadHazard(const QByteArray& bytes, CRiskZone& zone, const HazardLoad& how)
    {
        QByteArray data = bytes;
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        return zone.LoadRiskAsTemplate(ar, how.normative, how.create, how.applied, 0, how.intoOneMode, how.target,
                                       nullptr);
    }

    RecordingApp app;
    HazardTest::ScriptedServices services;
};

TEST_F(ZoneTemplates, AccessPointTemplateRoundTrip)
{
    auto source = makeZone();
    // Function 9 is named by a measure, function 4 by none.
    HazardTest::giveMeasures(*modeNamed(*source, QStringLiteral("Normal"))->GetAt(0), {HazardTest::measure({7}, 0, 9)});
    for (quint32 code : {9u, 4u}) {
        auto function = std::make_unique<CRiskZone::FuncData>();
        function->SetCode(code);
        function->AllocateSubsystems();
        function->AddSubsistema(new PerformanceLevelCalculation::Subsistema());
        source->GetSFList().push_back(std::move(function));
    }
    source->SetPicture(new CPicture(testBitmap()));
    source->SetUsesImg(1);

    CRiskZone target;
    target.SetRequiresBackgroundUpdate(0);
    EXPECT_EQ(loadZone(saveZone(*source, RiskData::FlagsTPX), target, RiskData::FlagsTPX), CurrentVersion);
    EXPECT_EQ(entryCodes(target), entryCodes(*source));
    EXPECT_TRUE(labelsInStep(target));
    EXPECT_EQ(target.GetTaskCount(), 1);
    ASSERT_EQ(target.GetSFCount(), 2);
    EXPECT_EQ(target.GetSFByPos(0)->GetCode(), 9u);
    EXPECT_EQ(target.GetSFByPos(1)->GetCode(), 0u);
    EXPECT_EQ(target.GetSFByPos(1)->GetSubsistemas()->size(), 1u);
    ASSERT_NE(target.GetPicture(), nullptr);
    EXPECT_EQ(target.IsBackgroundUpdateRequired(), 1);
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(ZoneTemplates, TemplateVersionsCarryTheirHeaderFields)
{
    struct Row
    {
        quint16 minor;
        bool normative, picture, scoring;
    };
    const QByteArray picture = fields(qint32(1)) + storedBytes([](CArchive& ar) { CPicture(testBitmap()).Serialize(ar); })
        + fields(qint32(0));
    for (const Row& row : {Row{83, false, false, false}, Row{84, true, false, false}, Row{88, true, true, false},
                           Row{98, true, true, true}}) {
        SCOPED_TRACE(row.minor);
        const quint32 version = Version(row.minor);
        QByteArray bytes = fields(version);
        if (row.normative)
            bytes += fields(qint32(Normative));
        if (row.scoring)
            bytes += fields(QUuid());
        if (row.picture)
            bytes += picture;
        bytes += fields(qint32(0), qint32(1), qint32(7)); // no tasks, one hazard entry
        if (row.picture)
            bytes += storedBytes([&](CArchive& ar) { RiskGenData().SerializeImages(ar, version); });
        bytes += fields(qint32(0), qint32(0)); // no functions, no modes

        CRiskZone target;
        EXPECT_EQ(loadZone(bytes, target, RiskData::FlagsTPX), version);
        EXPECT_EQ(entryCodes(target), std::vector<int>{7});
        EXPECT_EQ(target.GetPicture() != nullptr, row.picture);
    }
}

TEST_F(ZoneTemplates, OldTemplateReadsAsVersion152)
{
    const QByteArray bytes = unversionedZoneTemplate();
    CRiskZone target;
    target.GetHazardTasks().Add(1, QStringLiteral("T"), {}, {});
    EXPECT_EQ(loadZone(bytes, target, RiskData::FlagsTPL), Version(52));
    EXPECT_EQ(entryCodes(target), std::vector<int>{7});
    ASSERT_EQ(target.GetSFCount(), 1);
    EXPECT_EQ(target.GetSFByPos(0)->GetName(), QStringLiteral("Stop"));
    EXPECT_EQ(target.GetSFByPos(0)->GetCode(), 0u); // no loaded measure names it
    ASSERT_EQ(target.GetModesLst().size(), 1u);
    EXPECT_EQ(target.GetModesLst()[0]->GetDescription(), QStringLiteral("Setting"));
    EXPECT_EQ(target.GetTaskCount(), 1);
}

TEST_F(ZoneTemplates, DifferentNormativeAsksBeforeLoading)
{
    auto source = makeZone();
    const QByteArray bytes = saveZone(*source, RiskData::FlagsTPX);
    for (const auto& [answer, loaded] : {std::pair{int(MsgBox::IDYES), true}, std::pair{int(MsgBox::IDNO), false},
                                         std::pair{int(MsgBox::IDCANCEL), false}}) {
        SCOPED_TRACE(answer);
        app.boxes.clear();
        app.boxAnswers = {answer};
        CRiskZone target;
        QByteArray data = bytes;
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        EXPECT_EQ(target.SerializeAsTemplate(ar, RiskData::FlagsTPX, Normative + 1, nullptr),
                  loaded ? CurrentVersion : 0u);
        ASSERT_EQ(app.boxes.size(), 1u);
        EXPECT_TRUE(app.boxes[0].prompt.startsWith(QStringLiteral("The template normative does not match")));
        EXPECT_EQ(app.boxes[0].style, Question);
        EXPECT_EQ(target.GetRiskCount(), loaded ? 3u : 0u);
    }
}

TEST_F(ZoneTemplates, DamagedTemplateChangesNothing)
{
    auto source = makeZone();
    const QByteArray bytes = saveZone(*source, RiskData::FlagsTPX);
    auto target = makeZone({{5, 2}});
    const QByteArray before = storedBytes([&](CArchive& ar) { target->Serialize(ar); });
    EXPECT_EQ(loadFailure(bytes.left(bytes.size() - 3),
                          [&](CArchive& ar) { target->SerializeAsTemplate(ar, RiskData::FlagsTPX, Normative, nullptr); }),
              CArchiveException::endOfFile);
    EXPECT_EQ(storedBytes([&](CArchive& ar) { target->Serialize(ar); }), before);
}

TEST_F(ZoneTemplates, HazardTemplateFillsTheModesItNames)
{
    auto source = makeZone();
    const QByteArray bytes = saveHazard(*source, QStringLiteral("Setting"), 1);

    // "Normal", the first of the three modes saved, is missing here.
    for (const int create : {0, 1}) {
        SCOPED_TRACE(create);
        auto target = makeZone({{5, 2}});
        target->DeleteMode(modeNamed(*target, QStringLiteral("Normal")));
        EXPECT_EQ(loadHazard(bytes, *target, {.create = create, .applied = 1}), 1);
        EXPECT_EQ(entryCodes(*target), (std::vector<int>{5, 3}));
        for (const QString& name : {QStringLiteral("Setting"), QStringLiteral("Step 1")})
            EXPECT_EQ(modeNamed(*target, name)->GetAt(1)->GetDescription(), label(3, name));
        const ModeData* normal = modeNamed(*target, QStringLiteral("Normal"));
        ASSERT_EQ(normal != nullptr, create == 1);
        if (normal) {
            ASSERT_EQ(normal->GetCount(), 2);
            EXPECT_EQ(normal->GetAt(1)->GetDescription(), label(3, QStringLiteral("Normal")));
        }
    }
}

TEST_F(ZoneTemplates, HazardTemplateIntoOneMode)
{
    auto source = makeZone();
    const QByteArray bytes = saveHazard(*source, QStringLiteral("Setting"), 1);
    auto target = makeZone({{5, 2}});
    ModeData* normal = modeNamed(*target, QStringLiteral("Normal"));
    EXPECT_EQ(loadHazard(bytes, *target, {.intoOneMode = 1, .target = normal}), 1);
    EXPECT_EQ(normal->GetAt(1)->GetDescription(), label(3, QStringLiteral("Setting")));
    const RiskData* other = modeNamed(*target, QStringLiteral("Step 1"))->GetAt(1);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->IsApplied(), 0);
    EXPECT_EQ(other->GetDescription(), QString());

    // Without a target nothing is added.
    EXPECT_EQ(loadHazard(bytes, *target, {.intoOneMode = 1}), 0);
    EXPECT_EQ(target->GetRiskCount(), 2u);
}

TEST_F(ZoneTemplates, HazardTemplateRefusals)
{
    auto source = makeZone();
    QByteArray ignored;
    QBuffer buffer(&ignored);
    buffer.open(QIODevice::ReadOnly);
    CArchive loading(&buffer, CArchive::load);
    EXPECT_EQ(source->SaveRiskAsTemplate(loading, nullptr, 0, 0, Normative, nullptr), 0);
    storedBytes([&](CArchive& ar) { EXPECT_EQ(source->SaveRiskAsTemplate(ar, nullptr, 3, 0, Normative, nullptr), 0); });

    const QUuid scoring = QUuid::createUuid();
    struct Row
    {
        const char* name;
        QByteArray bytes;
        int normative;
        int answer;
        size_t questions;
    };
    const Row rows[] = {
        {"other normative, no question", saveHazard(*source, QStringLiteral("Setting"), 0), Normative + 1,
         MsgBox::IDYES, 0},
        {"other scoring declined", saveHazard(*source, QStringLiteral("Setting"), 0, &scoring), Normative,
         MsgBox::IDNO, 1},
        {"not a hazard template", fields(qint32(0x2E6B7373), CurrentVersion), Normative, MsgBox::IDYES, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        app.boxes.clear();
        app.boxAnswers = {row.answer};
        auto target = makeZone({{5, 2}});
        EXPECT_EQ(loadHazard(row.bytes, *target, {.normative = row.normative, .create = 1}), 0);
        EXPECT_EQ(app.boxes.size(), row.questions);
        EXPECT_EQ(entryCodes(*target), std::vector<int>{5});
        EXPECT_EQ(target->GetModesLst().size(), 3u);
    }
}

TEST_F(ZoneTemplates, ImportTPLAppendsTheReadFunctionWithoutCode)
{
    CRiskZone::FuncData stored;
    stored.SetName(QStringLiteral("Guard"));
    stored.SetCode(12);
    services.sfTemplates[QStringLiteral("/t/guard.tpl")] = stored;
    CRiskZone zone;
    EXPECT_EQ(zone.ImportTPL(QStringLiteral("/t/missing.tpl")), 0);
    EXPECT_EQ(zone.GetSFCount(), 0);
    EXPECT_EQ(zone.ImportTPL(QStringLiteral("/t/guard.tpl")), 1);
    ASSERT_EQ(zone.GetSFCount(), 1);
    EXPECT_EQ(zone.GetSFByPos(0)->GetName(), QStringLiteral("Guard"));
    EXPECT_EQ(zone.GetSFByPos(0)->GetCode(), 0u);
}

} // namespace
