// The XML member map of an access point and its outline points.
#include "RecordingApp.h"
#include "TestData.h"
#include "ZoneTestSupport.h"

#include <QFile>
#include <QRegularExpression>

using namespace ZoneTest;

namespace {

QString fileText(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    // The build date is written in local time, which depends on the machine.
    return QString::fromUtf8(file.readAll()).remove(QRegularExpression(QStringLiteral("<BuildTime>[^<]*</BuildTime>")));
}

void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

const std::vector<QPoint> CellTriangle{{10, 10}, {30, 10}, {20, 40}};

class ZoneXml : public ::testing::Test
{
protected:
    ZoneXml() : zone(CellTriangle.data(), int(CellTriangle.size()))
    {
        zone.SetID(4);
        zone.SetDescription(QStringLiteral("Robot cell"));
        zone.SetAccessPointType(3);
        zone.SetLabelPos(2);
        zone.SetLabelColor(0x00102030);
        zone.DefinePen(2, 0x0000FF, 1);
        zone.DefineHatch(0x00FF00, 5, 1, 0xFFFFFF);
        zone.SetHatch(1);
        zone.CopyDesignPointsToLayoutPoints();
        zone.SetVideoFileName(QStringLiteral("cell.avi"));
        MachineData machine;
        machine.SetText(MachineData::Manufacturer, QStringLiteral("ACME"));
        machine.SetText(MachineData::RelevantSafetyDataSheets, QStringLiteral("sheets"));
        machine.SetText(MachineData::ErgonomicPrinciples, QStringLiteral("reach"));
        machine.SetManufacturerDate(QDateTime::fromSecsSinceEpoch(1500000000));
        zone.SetMachineInfo(machine);
        zone.AddRiskCode(7, 2);
        zone.GetHazardTasks().Add(1, QStringLiteral("Cleaning"), QStringLiteral("rollers"), QStringLiteral("hands"));
        zone.AddMode(1, -1, QStringLiteral("Normal"), nullptr, 0, 0, 0, 0, nullptr);
        zone.GetSFList().push_back(std::make_unique<CRiskZone::FuncData>());
    }

    RecordingApp app;
    RiskRecordTest::XmlFile file;
    CRiskZone zone;
};

TEST_F(ZoneXml, WritesTheGoldenFileAndReadsItBack)
{
    ASSERT_EQ(zone.WriteXML(file.path()), 1);
    EXPECT_EQ(fileText(file.path()), fileText(testDataPath(QStringLiteral("xml/accesspoint.xml"))));

    CRiskZone read;
    ASSERT_EQ(read.ReadXML(file.path()), 1);
    EXPECT_EQ(read.GetID(), 4);
    EXPECT_EQ(read.GetDescription(), QStringLiteral("Robot cell"));
    EXPECT_EQ(read.GetAccessPointType(), 3);
    EXPECT_EQ(read.GetLabelColor(), 0x00102030u);
    EXPECT_EQ(read.GetGeometryType(), CRiskZone::Polygon);
    EXPECT_EQ(read.GetDesignPoints(), CellTriangle);
    EXPECT_EQ(read.GetLayoutPoints(), CellTriangle);
    EXPECT_EQ(entryCodes(read), std::vector<int>{7});
    EXPECT_EQ(read.GetTaskCount(), 1);
    ASSERT_EQ(read.GetModesLst().size(), 1u);
    EXPECT_EQ(read.GetModesLst()[0]->GetCount(), 1);
    MachineData machine;
    ASSERT_EQ(read.GetMachineInfo(machine), 1);
    EXPECT_EQ(machine.GetText(MachineData::RelevantSafetyDataSheets), QStringLiteral("sheets"));
    EXPECT_EQ(machine.GetText(MachineData::ErgonomicPrinciples), QStringLiteral("reach"));

    // Not in the map: these stay as a new access point has them.
    const CRiskZone fresh;
    EXPECT_EQ(read.GetHatchStyle(), fresh.GetHatchStyle());
    EXPECT_EQ(read.GetVideoFileName(), nullptr);
    EXPECT_EQ(read.GetSFCount(), 0);
    QRect box, freshBox;
    read.GetBoundBox(&box, CRiskZone::DesignOutline);
    fresh.GetBoundBox(&freshBox, CRiskZone::DesignOutline);
    EXPECT_EQ(box, freshBox);
}

TEST_F(ZoneXml, PointReaderTakesEveryElementFromTheFirstPoint)
{
    ASSERT_EQ(zone.WriteXML(file.path()), 1);
    QFile written(file.path());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    QByteArray text = written.readAll();
    written.close();
    const qsizetype start = text.indexOf("<DesignPointList>");
    const qsizetype end = text.indexOf("</DesignPointList>") + qsizetype(strlen("</DesignPointList>"));
    ASSERT_GT(start, 0);
    text.replace(start, end - start,
                 "<DesignPointList><Other><X>9</X><Y>9</Y></Other>"
                 "<Point><X>1</X><Y>2</Y></Point>"
                 "<Point><Y>5</Y><X>3</X></Point>"
                 "<Point/>"
                 "<Point><X>7</X><Z>8</Z></Point>"
                 "<Corner><X>4</X><Y>6</Y></Corner>"
                 "<Point><X>11</X></Point>"
                 "</DesignPointList>");
    text.replace(text.indexOf("<LayoutPointList>"),
                 text.indexOf("</LayoutPointList>") + qsizetype(strlen("</LayoutPointList>")) - text.indexOf("<LayoutPointList>"),
                 "<LayoutPointList><Other/></LayoutPointList>");
    writeText(file.path(), text);

    CRiskZone read;
    ASSERT_EQ(read.ReadXML(file.path()), 1);
    EXPECT_EQ(read.GetDesignPoints(), (std::vector<QPoint>{{1, 2}, {7, 8}, {4, 6}}));
    EXPECT_TRUE(read.GetLayoutPoints().empty());
}

} // namespace
