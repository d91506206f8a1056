// The archive form of an access point: current form, the version gates of older files and
// damaged input.
#include "PictureSamples.h"
#include "RecordingApp.h"
#include "TraceRecorder.h"
#include "ZoneFormsTestSupport.h"

#include <QLoggingCategory>

#include <limits>
#include <tuple>

using namespace ZoneTest;
using namespace ZoneFormsTest;
using RiskRecordTest::CurrentVersion;
using RiskRecordTest::Version;

namespace {

const QByteArray Drawing = fields(qint32(2), quint32(0xFF), qint32(1), qint32(1), quint32(0xFF00), qint32(3), qint32(0),
                                  quint32(0xFFFFFF));

// An access point "Press" without tasks, hazards, functions, modes, picture or video, in the
// form of version 1.minor, with the given geometry block.
QByteArray pressForm(quint16 minor, const QByteArray& geometry)
{
    QByteArray bytes = fields(qint32(5), quint8(1), quint32(0x00112233), QStringLiteral("Press"));
    if (minor >= 68)
        bytes += fields(qint32(0));
    bytes += fields(qint32(0), qint32(0), qint32(0)); // hazard entries, functions, modes
    bytes += fields(qint32(0), qint32(1));            // no picture; scaled when printed
    bytes += fields(qint32(0));                       // no video
    bytes += geometry;
    if (minor >= 71)
        bytes += fields(qint32(0));
    if (minor >= 72)
        bytes += fields(QStringLiteral("u-1"));
    if (minor >= 78)
        bytes += fields(quint16(3));
    return bytes;
}

class ZoneArchive : public ::testing::Test
{
protected:
    ZoneArchive() { services.riskTypes = {{7, 2}, {3, 1}}; }

    QByteArray store(CRiskZone& zone)
    {
        app.SetFileVersionBeingRead(CurrentVersion);
        return storedBytes([&](CArchive& ar) { zone.Serialize(ar); });
    }
    void read(const QByteArray& bytes, CRiskZone& zone, quint32 version = CurrentVersion)
    {
        app.SetFileVersionBeingRead(version);
        loadBytes(bytes, [&](CArchive& ar) {
            zone.Serialize(ar);
            return 0;
        });
    }
    CArchiveException::Cause readFailure(const QByteArray& bytes, CRiskZone& zone, quint32 version = CurrentVersion)
    {
        app.SetFileVersionBeingRead(version);
        return loadFailure(bytes, [&](CArchive& ar) { zone.Serialize(ar); });
    }

    RecordingApp app;
    HazardTest::ScriptedServices services;
};

TEST_F(ZoneArchive, CurrentFormReadsAndWritesTheSameBytes)
{
    const QByteArray bytes =
        pressForm(101, fields(quint8(CRiskZone::Polygon)) + Drawing
                           + fields(qint32(3), QPoint(10, 10), QPoint(30, 10), QPoint(20, 40), qint32(3),
                                    QPoint(110, 10), QPoint(130, 10), QPoint(120, 40)));
    CRiskZone zone;
    zone.SetRequiresBackgroundUpdate(0);
    read(bytes, zone);

    EXPECT_EQ(zone.GetID(), 5);
    EXPECT_EQ(zone.GetLabelPos(), 1);
    EXPECT_EQ(zone.GetLabelColor(), 0x00112233u);
    EXPECT_EQ(zone.GetDescription(), QStringLiteral("Press"));
    EXPECT_EQ(zone.IsImgStreched(), 1);
    EXPECT_EQ(zone.IsBackgroundUpdateRequired(), 1);
    EXPECT_EQ(zone.GetPenWidth(), 2);
    EXPECT_EQ(zone.GetHatchStyle(), 3);
    EXPECT_EQ(zone.GetHatchBkColor(), 0xFFFFFFu);
    EXPECT_EQ(zone.GetLayoutPoints(), (std::vector<QPoint>{{110, 10}, {130, 10}, {120, 40}}));
    QRect box;
    zone.GetBoundBox(&box, CRiskZone::DesignOutline);
    EXPECT_EQ(box, QRect(QPoint(10, 10), QPoint(30, 40)));
    EXPECT_EQ(*zone.GetUUID(), QStringLiteral("u-1"));
    EXPECT_EQ(zone.GetAccessPointType(), 3);

    EXPECT_EQ(store(zone), bytes);
}

TEST_F(ZoneArchive, RoundTripKeepsEveryBlock)
{
    auto written = zoneWithEveryBlock();
    const QByteArray bytes = store(*written);
    CRiskZone zone;
    read(bytes, zone);

    EXPECT_EQ(store(zone), bytes);
    EXPECT_EQ(entryCodes(zone), entryCodes(*written));
    EXPECT_TRUE(labelsInStep(zone));
    EXPECT_EQ(zone.GetTaskCount(), 1);
    ASSERT_EQ(zone.GetSFCount(), 1);
    ASSERT_NE(zone.GetSFByCode(9)->GetSubsistemas(), nullptr);
    EXPECT_EQ(zone.GetSFByCode(9)->GetSubsistemas()->front()->GetName(), QStringLiteral("Interlock"));
    ASSERT_NE(zone.GetPicture(), nullptr);
    EXPECT_TRUE(samePixels(zone.GetPicture()->GetBitmap(), testBitmap()));
    MachineData machine;
    ASSERT_EQ(zone.GetMachineInfo(machine), 1);
    EXPECT_EQ(machine.GetText(MachineData::ErgonomicPrinciples), QStringLiteral("reach"));
    EXPECT_EQ(*zone.GetVideoFileName(), QStringLiteral("clip.avi"));
}

// Types come from the hazard list again; a code it does not hold (1) is kept, of no type, and
// the file it was read from is written again as it was. Sorted by type, it comes last.
TEST_F(ZoneArchive, AHazardCodeTheListDoesNotHoldIsKeptOfNoType)
{
    const QByteArray bytes = store(*zoneWithEveryBlock());
    CRiskZone zone;
    read(bytes, zone);
    std::vector<int> types;
    for (const auto& entry : zone.GetGenericRiskData())
        types.push_back(entry->GetType());
    EXPECT_EQ(types, (std::vector<int>{2, 1, RiskGenData::NoType}));
    EXPECT_EQ(store(zone), bytes);
    ASSERT_EQ(zone.SortHazardsByType(), 1);
    EXPECT_EQ(entryCodes(zone), (std::vector<int>{3, 7, 1}));
}

// The lines that follow a read through the file: where the access point starts, its name,
// where its picture block starts. A project of many access points reads without them.
TEST_F(ZoneArchive, ReadTracesAreSilentUnlessTheirCategoryIsOn)
{
    const QByteArray bytes = store(*zoneWithEveryBlock());
    const TraceRecorder trace;
    CRiskZone quiet;
    read(bytes, quiet);
    EXPECT_TRUE(TraceRecorder::lines().isEmpty()) << TraceRecorder::lines().join(u'|').toStdString();

    QLoggingCategory::setFilterRules(QStringLiteral("qentar.archive.debug=true"));
    CRiskZone traced;
    read(bytes, traced);
    QLoggingCategory::setFilterRules(QString());
    const QStringList lines = TraceRecorder::lines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("\nPosici\u00F3n archivo INICIO DATOS DE ZONA: 0"));
    EXPECT_EQ(lines[1], QStringLiteral("\nZone: Infeed"));
    const QString picturePrefix = QStringLiteral("\nPosici\u00F3n archivo IMAGEN DE FONDO: ");
    ASSERT_TRUE(lines[2].startsWith(picturePrefix)) << lines[2].toStdString();
    const qint64 picturePosition = lines[2].mid(picturePrefix.size()).toLongLong();
    EXPECT_GT(picturePosition, 4 + 1 + 4 + 2 * 6 + 4); // past the four first values
    EXPECT_LT(picturePosition, bytes.size());
}

struct OldGeometry
{
    const char* name;
    quint16 minor;
    QByteArray geometry;
    std::vector<QPoint> design;
    std::vector<QPoint> layout;
    QRect designBox; // as GetBoundBox gives it
};

TEST_F(ZoneArchive, OldFilesFollowTheirVersionGates)
{
    const std::vector<QPoint> corners{{10, 20}, {30, 40}};
    const OldGeometry rows[] = {
        {"1.66 has no layout points", 66, fields(quint8(0), qint32(2), corners[0], corners[1]) + Drawing, corners,
         corners, QRect(QPoint(10, 20), QPoint(30, 40))},
        {"1.67 rectangle's layout corners are put in order", 67,
         fields(quint8(0), qint32(2), corners[0], corners[1]) + Drawing + fields(QPoint(50, 60), QPoint(5, 6)),
         corners, {{5, 6}, {50, 60}}, QRect(QPoint(10, 20), QPoint(30, 40))},
        {"1.92 polygon carries its box", 92,
         fields(quint8(2), qint32(0), qint32(0), qint32(100), qint32(90), qint32(3), QPoint(10, 10), QPoint(30, 10),
                QPoint(20, 40))
             + Drawing + fields(QPoint(11, 11), QPoint(31, 11), QPoint(21, 41)),
         {{10, 10}, {30, 10}, {20, 40}}, {{11, 11}, {31, 11}, {21, 41}}, QRect(QPoint(0, 0), QPoint(100, 90))},
        {"1.92 rectangle carries no box", 92,
         fields(quint8(0), qint32(2), corners[0], corners[1]) + Drawing + fields(QPoint(1, 2), QPoint(3, 4)), corners,
         {{1, 2}, {3, 4}}, QRect(QPoint(10, 20), QPoint(30, 40))},
    };
    for (const OldGeometry& row : rows) {
        SCOPED_TRACE(row.name);
        CRiskZone zone;
        zone.SetUUID(QStringLiteral("kept"));
        zone.GetHazardTasks().Add(1, QStringLiteral("T"), {}, {});
        read(pressForm(row.minor, row.geometry), zone, Version(row.minor));
        EXPECT_EQ(zone.GetDesignPoints(), row.design);
        EXPECT_EQ(zone.GetLayoutPoints(), row.layout);
        EXPECT_EQ(zone.GetHatchStyle(), 3);
        QRect box;
        zone.GetBoundBox(&box, CRiskZone::DesignOutline);
        EXPECT_EQ(box, row.designBox);
        // The task present stays; no UUID before 1.72; no type before 1.78.
        EXPECT_EQ(zone.GetTaskCount(), 1);
        EXPECT_EQ(*zone.GetUUID(), row.minor >= 72 ? QStringLiteral("u-1") : QStringLiteral("kept"));
        EXPECT_EQ(zone.GetAccessPointType(), row.minor >= 78 ? 3 : 0);
    }
}

TEST_F(ZoneArchive, MachineDescriptionFormFollowsTheVersion)
{
    MachineData machine;
    machine.SetText(MachineData::Manufacturer, QStringLiteral("ACME"));
    machine.SetText(MachineData::Location, QStringLiteral("Hall 2"));
    machine.SetManufacturerDate(QDateTime::fromSecsSinceEpoch(1500000000));
    const QByteArray geometry = fields(quint8(0), qint32(0)) + Drawing + fields(qint32(0));
    const QByteArray oldGeometry = fields(quint8(0), qint32(0)) + Drawing;
    const auto formWith = [&](quint16 minor, const QByteArray& machineBlock) {
        QByteArray bytes = pressForm(minor, minor < 93 ? oldGeometry : geometry);
        const qsizetype at = bytes.size() - (minor >= 78 ? 2 : 0) - fields(QStringLiteral("u-1")).size() - 4;
        return bytes.replace(at, 4, machineBlock);
    };
    const QByteArray pre185 = fields(qint32(1)) + storedBytes([&](CArchive& ar) { machine.SerializePre184(ar); });
    const QByteArray current = fields(qint32(1)) + storedBytes([&](CArchive& ar) { machine.Serialize(ar); });

    for (const auto& [minor, block, location] :
         {std::tuple{quint16(84), pre185, QString()}, std::tuple{quint16(85), current, QStringLiteral("Hall 2")}}) {
        SCOPED_TRACE(minor);
        CRiskZone zone;
        read(formWith(minor, block), zone, Version(minor));
        MachineData loaded;
        ASSERT_EQ(zone.GetMachineInfo(loaded), 1);
        EXPECT_EQ(loaded.GetText(MachineData::Manufacturer), QStringLiteral("ACME"));
        EXPECT_EQ(loaded.GetText(MachineData::Location), location);
    }

    // Before 1.71 the block is absent and the description stays as it was.
    CRiskZone zone;
    zone.SetMachineInfo(machine);
    read(pressForm(70, oldGeometry), zone, Version(70));
    MachineData kept;
    EXPECT_EQ(zone.GetMachineInfo(kept), 1);
    EXPECT_EQ(kept.GetText(MachineData::Location), QStringLiteral("Hall 2"));
}

TEST_F(ZoneArchive, SubsystemsFollowEachFunctionFrom131)
{
    const QByteArray geometry = fields(quint8(0), qint32(0)) + Drawing;
    const auto formWith = [&](quint16 minor, const QByteArray& functions) {
        QByteArray bytes = pressForm(minor, geometry);
        const qsizetype at = fields(qint32(5), quint8(1), quint32(0), QStringLiteral("Press")).size() + 4;
        return bytes.replace(at, 4, functions);
    };
    struct Row
    {
        quint16 minor;
        QByteArray functions;
        QString name;
        bool withSubsystems;
    };
    const Row rows[] = {
        {30, fields(qint32(1), quint32(4), QStringLiteral("reco"), qint32(0)), QString(), false},
        {31, fields(qint32(1)) + function131(4, QStringLiteral("Stop")) + fields(qint32(0)), QStringLiteral("Stop"),
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.minor);
        CRiskZone zone;
        read(formWith(row.minor, row.functions), zone, Version(row.minor));
        ASSERT_EQ(zone.GetSFCount(), 1);
        EXPECT_EQ(zone.GetSFByCode(4)->GetName(), row.name);
        EXPECT_EQ(zone.GetSFByCode(4)->GetSubsistemas() != nullptr, row.withSubsystems);
    }
}

TEST_F(ZoneArchive, PictureWithoutImageIsNeitherStoredNorLoaded)
{
    CRiskZone zone;
    zone.SetID(1);
    zone.SetPicture(new CPicture());
    zone.SetUsesImg(1);
    const QByteArray bytes = store(zone);
    EXPECT_EQ(zone.UsesImg(), 0);
    EXPECT_EQ(zone.GetPicture(), nullptr);

    CRiskZone read;
    read.SetPicture(new CPicture(testBitmap()));
    read.SetRequiresBackgroundUpdate(0);
    this->read(bytes, read);
    EXPECT_EQ(read.GetPicture(), nullptr);
    EXPECT_EQ(read.IsBackgroundUpdateRequired(), 1);
}

TEST_F(ZoneArchive, DamagedFileLeavesTheAccessPointAsItWas)
{
    auto written = zoneWithEveryBlock();
    const QByteArray bytes = store(*written);
    for (const qsizetype cut : {qsizetype(10), bytes.size() / 2, bytes.size() - 1}) {
        SCOPED_TRACE(cut);
        auto zone = makeZone({{5, 2}});
        const QByteArray before = store(*zone);
        EXPECT_EQ(readFailure(bytes.left(cut), *zone), CArchiveException::endOfFile);
        EXPECT_EQ(store(*zone), before);
    }
}

TEST_F(ZoneArchive, OldOutlineWithImpossibleCountIsReported)
{
    const QByteArray geometry = fields(quint8(2), qint32(0), qint32(0), qint32(9), qint32(9), qint32(1000000),
                                       QPoint(1, 1));
    CRiskZone zone;
    EXPECT_EQ(readFailure(pressForm(67, geometry), zone, Version(67)), CArchiveException::genericException);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("ERROR: Could not load zone geometry 'Press'.\nInvalid number of "
                                                  "points (not enough memory)."));
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_ICONERROR));
    EXPECT_EQ(zone.GetDescription(), QString());
}

} // namespace
