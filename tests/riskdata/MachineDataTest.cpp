#include "RiskRecordTestSupport.h"
#include "ScopedClockAndGuids.h"

#include "riskdata/MachineData.h"

#include <QFile>

using namespace RisksAssessmentSpace;
using namespace RiskRecordTest;

namespace {

using Field = MachineData::TextField;

const QDateTime BuildDate = QDateTime::fromSecsSinceEpoch(1500000000);

// Fields are numbered 1 to 59 as in the machine description form; 5 is the build date.
Field field(int number)
{
    return Field(number < 5 ? number - 1 : number - 2);
}

QString textOf(int number, const QString& tag)
{
    return QStringLiteral("%1 %2").arg(tag).arg(number);
}

// Every text holds "tag n", n the field's number.
MachineData filled(const QString& tag)
{
    MachineData data;
    for (int number = 1; number <= 59; ++number) {
        if (number != 5)
            data.SetText(field(number), textOf(number, tag));
    }
    data.SetManufacturerDate(BuildDate);
    return data;
}

void expectSame(const MachineData& read, const MachineData& written)
{
    for (int f = 0; f < MachineData::TextFieldCount; ++f)
        EXPECT_EQ(read.GetText(Field(f)), written.GetText(Field(f))) << MachineData::FieldName(Field(f));
    EXPECT_EQ(read.GetManufactureDate(), written.GetManufactureDate());
}

// A MachineData block as an older program wrote it: the class record with the schema,
// the identity in archive order, then the texts numbered 6 to lastNumber.
QByteArray fixture(quint16 schema, int lastNumber, const QString& tag)
{
    return classRecord("MachineData", schema) + storedBytes([&](CArchive& ar) {
               for (int number : {1, 4, 2, 3})
                   ar << textOf(number, tag);
               ar << BuildDate;
               for (int number = 6; number <= lastNumber; ++number) {
                   if (number != 17 || schema >= 2)
                       ar << textOf(number, tag);
               }
           });
}

} // namespace

TEST(MachineData, NewAndClearedObjectsAreEmptyAndDatedNow)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1600000000);
    const ScopedClockAndGuids clock(now);
    MachineData fresh;
    MachineData cleared = filled(QStringLiteral("old"));
    cleared.Clear();
    for (const MachineData* data : {&fresh, &cleared}) {
        for (int f = 0; f < MachineData::TextFieldCount; ++f)
            EXPECT_TRUE(data->GetText(Field(f)).isEmpty()) << MachineData::FieldName(Field(f));
        EXPECT_EQ(data->GetManufactureDate(), now);
        EXPECT_EQ(data->AreLimitsEmpty(), 1);
    }
}

// The accessors whose names differ from their fields'.
TEST(MachineData, NamedAccessorsReachTheirFields)
{
    const struct
    {
        void (MachineData::*set)(const QString&);
        QString (MachineData::*get)() const;
        Field field;
    } accessors[] = {
        {&MachineData::SetSerialNum, &MachineData::GetSerialNum, MachineData::Serial},
        {&MachineData::SetProductRate, &MachineData::GetProductRate, MachineData::ProductionRate},
        {&MachineData::SetMMAOperationNA, &MachineData::GetMMOperationNA, MachineData::MMAOperationNA},
        {&MachineData::SetLMARemovalDemolition, &MachineData::GetLMARemovalDemolition, MachineData::LMARemovalDisassembly},
        {&MachineData::SetATQESpecialPhyReq, &MachineData::GetATQESpecialPhyReq, MachineData::ATQEPhysicalRequeriments},
        {&MachineData::SetELExtSpaceReq, &MachineData::GetELExtSpaceReq, MachineData::EnvExtSpaceRequeriments},
        {&MachineData::SetAccidents, &MachineData::GetAccidents, MachineData::AccidentsOrIncidents},
    };
    for (const auto& a : accessors) {
        MachineData data;
        (data.*a.set)(QStringLiteral("x"));
        EXPECT_EQ(data.GetText(a.field), QStringLiteral("x")) << MachineData::FieldName(a.field);
        EXPECT_EQ((data.*a.get)(), QStringLiteral("x")) << MachineData::FieldName(a.field);
    }
}

// One character in one field makes its group, and the limits when it is a limit, non-empty.
TEST(MachineData, EmptinessTestsFollowTheGroups)
{
    struct Group
    {
        int first, last;
        int (MachineData::*test)() const;
    };
    const Group groups[] = {
        {12, 17, &MachineData::AreMMALimitsEmpty},
        {18, 26, &MachineData::AreLMALimitsEmpty},
        {27, 33, &MachineData::AreATQELimitsEmpty},
        {34, 42, &MachineData::AreEnvLimitsEmpty},
        {43, 50, &MachineData::AreEnergySourcesLimitsEmpty},
        {52, 55, &MachineData::AreRegulationsAndStandardsEmpty},
        {56, 59, &MachineData::AreExperiencesOfUseEmpty},
        {12, 59, &MachineData::AreLimitsEmpty},
    };
    for (int number = 1; number <= 59; ++number) {
        if (number == 5)
            continue;
        MachineData data;
        data.SetText(field(number), QStringLiteral(" "));
        for (const Group& group : groups) {
            const bool inGroup = number >= group.first && number <= group.last;
            EXPECT_EQ((data.*group.test)(), inGroup ? 0 : 1) << "field " << number << " group " << group.first;
        }
    }
}

TEST(MachineData, CopiesCarryEveryFieldAndSelfAssignmentKeepsThem)
{
    const MachineData source = filled(QStringLiteral("src"));
    const MachineData copied(source);
    expectSame(copied, source);
    MachineData assigned;
    assigned = source;
    expectSame(assigned, source);
    MachineData& self = assigned;
    assigned = self;
    expectSame(assigned, source);
}

TEST(MachineData, ArchiveRoundTripAndCurrentLayout)
{
    MachineData written = filled(QStringLiteral("new"));
    const QByteArray bytes = storedBytes([&](CArchive& ar) { written.Serialize(ar); });
    EXPECT_EQ(bytes, fixture(4, 59, QStringLiteral("new")));
    MachineData read;
    loadBytes(bytes, [&](CArchive& ar) {
        read.Serialize(ar);
        return 0;
    });
    expectSame(read, written);
}

// Fields a schema does not carry keep their values, except MMAOthers, emptied before schema 2.
TEST(MachineData, OlderSchemasReadWhatTheyCarry)
{
    const struct
    {
        quint16 schema;
        int lastNumber;
    } cases[] = {{1, 51}, {2, 51}, {3, 55}, {4, 59}};
    for (const auto& c : cases) {
        MachineData data = filled(QStringLiteral("old"));
        loadBytes(fixture(c.schema, c.lastNumber, QStringLiteral("file")), [&](CArchive& ar) {
            data.Serialize(ar);
            return 0;
        });
        for (int number = 1; number <= 59; ++number) {
            if (number == 5)
                continue;
            QString expected = textOf(number, number <= c.lastNumber ? QStringLiteral("file") : QStringLiteral("old"));
            if (number == 17 && c.schema < 2)
                expected.clear();
            EXPECT_EQ(data.GetText(field(number)), expected) << "schema " << c.schema << " field " << number;
        }
        EXPECT_EQ(data.GetManufactureDate(), BuildDate);
    }
}

TEST(MachineData, Pre184FormHoldsTheIdentityOnly)
{
    MachineData written = filled(QStringLiteral("id"));
    const QByteArray bytes = storedBytes([&](CArchive& ar) { written.SerializePre184(ar); });
    const QByteArray expected = storedBytes([&](CArchive& ar) {
        ar << textOf(1, QStringLiteral("id")) << textOf(4, QStringLiteral("id")) << textOf(2, QStringLiteral("id"))
           << textOf(3, QStringLiteral("id")) << BuildDate;
    });
    EXPECT_EQ(bytes, expected);

    MachineData read = filled(QStringLiteral("kept"));
    loadBytes(bytes, [&](CArchive& ar) {
        read.SerializePre184(ar);
        return 0;
    });
    for (int number = 1; number <= 59; ++number) {
        if (number == 5)
            continue;
        EXPECT_EQ(read.GetText(field(number)), textOf(number, number <= 4 ? QStringLiteral("id") : QStringLiteral("kept")));
    }
}

TEST(MachineData, DamagedBlocksFailAndLeaveTheObjectAsItWas)
{
    const QByteArray current = fixture(4, 59, QStringLiteral("file"));
    const struct
    {
        const char* what;
        QByteArray bytes;
        CArchiveException::Cause cause;
        bool pre184;
    } cases[] = {
        {"truncated", current.left(current.size() - 3), CArchiveException::endOfFile, false},
        {"newer schema", classRecord("MachineData", 5) + current.mid(classRecord("MachineData", 4).size()),
         CArchiveException::badSchema, false},
        {"truncated date", current.mid(classRecord("MachineData", 4).size()).left(68), CArchiveException::endOfFile, true},
    };
    for (const auto& c : cases) {
        const MachineData before = filled(QStringLiteral("kept"));
        MachineData data = before;
        EXPECT_EQ(loadFailure(c.bytes, [&](CArchive& ar) { c.pre184 ? data.SerializePre184(ar) : data.Serialize(ar); }),
                  c.cause)
            << c.what;
        expectSame(data, before);
    }
}

TEST(MachineData, XmlKeepsSimilarFieldsApart)
{
    MachineData written = filled(QStringLiteral("xml"));
    MachineData read;
    XmlFile file;
    ASSERT_TRUE(file.roundTrip(written, read));
    expectSame(read, written);

    QFile xml(file.path());
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_EQ(xml.readAll().count("<RelevantSafetyDataSheets"), 2);
}
