#include "CorvaneExportProject.h"
#include "ExchangeFileReader.h"
#include "GoldenFile.h"
#include "RecordingApp.h"
#include "ScopedClockAndGuids.h"

#include "document/CMovrekDoc.h"
#include "exchange/corvane/CorvaneExchangeWriter.h"
#include "plcalc/CorvaneXMLNodes.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"


#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>

using namespace CorvaneExportProject;
using Node = ExchangeFileReader::Node;
using PerformanceLevelCalculation::FuncDataPLGfx;

namespace {

const QString Installation = QStringLiteral("/opt/Corvane");

// Identifiers counted from 1 up to a limit, then none.
struct LimitedGuids : IGuidSource
{
    explicit LimitedGuids(uint available) : left(available) { previous = IGuidSource::SetCurrent(this); }
    ~LimitedGuids() override { IGuidSource::SetCurrent(previous); }
    QUuid NewGuid() override { return left == 0 ? QUuid() : (--left, ScopedClockAndGuids::Guid(++made)); }
    uint left;
    uint made = 0;
    IGuidSource* previous;
};

class CorvaneExchangeFile : public ::testing::Test
{
protected:
    CorvaneExchangeFile() { Fill(document); }

    QString path(const QString& name = QStringLiteral("export.xml")) const { return QDir(folder.path()).filePath(name); }

    QByteArray write(int module = CMovrekDoc::PLDiagramModel, std::optional<int> height = 1000)
    {
        CorvaneExchangeWriter writer(document);
        writer.SetInstallationPath(Installation);
        writer.SetDrawingHeight(height);
        writer.SetPLModule(module);
        EXPECT_EQ(writer.Write(path()), 1);
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QString guid(uint n) { return ScopedClockAndGuids::Guid(n).toString(QUuid::WithoutBraces); }
    FuncDataPLGfx& graphicFunction(int index)
    {
        auto it = document.GetPLGfxData().GetSafetyFunctionMap().begin();
        std::advance(it, index);
        return it->second;
    }

    ScopedClockAndGuids stamps{QDateTime(QDate(2024, 3, 7), QTime(9, 5, 30))};
    RecordingApp app;
    CMovrekDoc document;
    QTemporaryDir folder;
};

} // namespace

TEST_F(CorvaneExchangeFile, GraphicModelFileKeepsItsBytes)
{
    EXPECT_TRUE(GoldenFile::Matches(write(), QStringLiteral("exchange/corvane-export.xml")));
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(CorvaneExchangeFile, PrintedLayoutIsTheOneTheToolReads)
{
    const QByteArray bytes = write();
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<QentarData "
                                 "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                 "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), bytes.count("\n")) << "every line ends with CR LF";
    EXPECT_TRUE(bytes.endsWith("\t</QentarZones>\r\n</QentarData>\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n\t<ID/>\r\n\t<Version>1</Version>\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n\t\t<QentarZone>\r\n\t\t\t<ID/>\r\n"));
    EXPECT_TRUE(bytes.contains("<Responsible>J\xC3\xB6rg &amp; &lt;QA&gt;</Responsible>"));
    EXPECT_TRUE(bytes.contains("<Name>Presse T\xC3\xBCr &amp; &lt;Schutz&gt;</Name>"));
    EXPECT_TRUE(bytes.contains("<Reaction>&lt; 100 ms</Reaction>"));
    EXPECT_FALSE(bytes.contains("<Schutz>"));
    // Only the root carries attributes.
    EXPECT_EQ(bytes.count("=\""), 4);
}

TEST_F(CorvaneExchangeFile, HeaderAndMachineInformation)
{
    const ExchangeFileReader file(write());
    ASSERT_TRUE(file.parsed());
    EXPECT_EQ(ExchangeFileReader::names(file.root()),
              (QStringList{"ID", "Version", "IsQentarBackgroundFileChanged", "CanvasImageFile", "QentarBackgroundFile",
                           "QentarProjectFile", "IsCreatedByQentarImport", "Responsible", "ProjectName",
                           "ProjectDescription", "CorvaneProjectFile", "ProjectNotes", "MinimumProjectCategory",
                           "MinimumProjectPerformanceLevel", "QentarMachineInfo", "QentarZones"}));
    EXPECT_EQ(file.text("IsQentarBackgroundFileChanged"), QStringLiteral("false"));
    EXPECT_EQ(file.text("QentarProjectFile"), QStringLiteral("/opt/Corvane/Qentar/demo_export.zub"));
    EXPECT_EQ(file.text("ProjectName"), QStringLiteral("Line4"));
    EXPECT_EQ(file.text("MinimumProjectCategory"), QStringLiteral("B"));
    EXPECT_EQ(file.text("MinimumProjectPerformanceLevel"), QStringLiteral("PLr - d"));
    EXPECT_EQ(ExchangeFileReader::names(file.at("QentarMachineInfo")),
              (QStringList{"ID", "Description", "Manufacturer", "Model", "SerialNumer", "Time"}));
    EXPECT_EQ(file.text("QentarMachineInfo/Description"), QStringLiteral("Presse & <Linie> à froid"));
    EXPECT_EQ(file.text("QentarMachineInfo/Time"), QStringLiteral("2019/03/07"));
    EXPECT_EQ(file.text("ID"), QString());
}

TEST_F(CorvaneExchangeFile, HeaderLevelsAndCategories)
{
    const struct
    {
        int category, level;
        const char* categoryText;
        const char* levelText;
    } cases[] = {{0, 0, "B", ""}, {3, 1, "3", "PLr - b"}, {4, 4, "4", "PLr - e"}};
    for (const auto& c : cases) {
        document.SetMinimumCat(c.category);
        document.SetMinimumPLorSIL(c.level);
        const ExchangeFileReader file(write());
        EXPECT_EQ(file.text("MinimumProjectCategory"), QLatin1String(c.categoryText)) << c.category;
        EXPECT_EQ(file.text("MinimumProjectPerformanceLevel"), QLatin1String(c.levelText)) << c.level;
    }
}

TEST_F(CorvaneExchangeFile, MachineTimeIsTheLocalBuildDate)
{
    const struct
    {
        QDateTime built;
        const char* text;
    } cases[] = {{QDateTime(QDate(2020, 12, 25), QTime(23, 59)), "2020/12/25"},
                 {QDateTime(QDate(2019, 3, 7), QTime(0, 0)), "2019/03/07"},
                 {QDateTime(), "0/00/00"}};
    for (const auto& c : cases) {
        document.GetMachineData().SetManufacturerDate(c.built);
        XMLDocument doc;
        XMLNode* parent = doc.allocate_node(rapidxml::node_element, "QentarData");
        EXPECT_EQ(document.GetMachineData().SerializeToRapidXML(doc, parent), 1);
        ASSERT_NE(parent->first_node("QentarMachineInfo"), nullptr);
        EXPECT_STREQ(parent->first_node("QentarMachineInfo")->first_node("Time")->value(), c.text);
    }
    XMLDocument doc;
    EXPECT_EQ(document.GetMachineData().SerializeToRapidXML(doc, nullptr), 0);
}

TEST_F(CorvaneExchangeFile, GraphicZonesHoldTheirFunctionsWithNewIdentifiers)
{
    const ExchangeFileReader file(write());
    const std::vector<Node*> zones = ExchangeFileReader::children(file.at("QentarZones"), "QentarZone");
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(ExchangeFileReader::names(zones[0]),
              (QStringList{"ID", "Version", "QentarID", "Name", "XPos", "YPos", "Width", "Height", "SafetyFunctions"}));
    // The project's identifier comes first, then each zone's before its functions and devices.
    EXPECT_EQ(file.text("QentarID", zones[0]), guid(2));
    EXPECT_EQ(*document.GetAccessPointsArray().GetAt(0)->GetUUID(), guid(2));
    EXPECT_EQ(document.GetProjectUUID(), guid(1));
    // Mirrored at 1000, moved by 100 and normalised.
    EXPECT_EQ(file.text("XPos", zones[0]), QStringLiteral("200"));
    EXPECT_EQ(file.text("YPos", zones[0]), QStringLiteral("700"));
    EXPECT_EQ(file.text("Width", zones[0]), QStringLiteral("200"));
    EXPECT_EQ(file.text("Height", zones[0]), QStringLiteral("200"));
    EXPECT_EQ(file.text("Name", zones[1]), QStringLiteral("Zelle"));
    EXPECT_EQ(ExchangeFileReader::names(file.at("SafetyFunctions", zones[1])), QStringList())
        << "the graphic model writes an empty list";
    ASSERT_NE(file.at("SafetyFunctions", zones[1]), nullptr);

    const std::vector<Node*> functions =
        ExchangeFileReader::children(file.at("SafetyFunctions", zones[0]), "QentarSafetyFunction");
    ASSERT_EQ(functions.size(), 2u);
    EXPECT_EQ(ExchangeFileReader::names(functions[0]),
              (QStringList{"ID", "Version", "QentarID", "Name", "SafetyFunctionType", "TriggeringEvent", "SafeState",
                           "Reaction", "PerformanceLevel", "Category", "OperationsPerYear", "QentarDocumentation",
                           "QentarProcessRequirements", "QentarSuccessConditions", "QentarZoneID",
                           "InputDeviceItemList", "OutputDeviceItemList"}));
    EXPECT_EQ(file.text("Name", functions[0]), QStringLiteral("Not-Halt & <Stopp>"));
    EXPECT_EQ(file.text("PerformanceLevel", functions[0]), QStringLiteral("PLr - d"));
    EXPECT_EQ(file.text("Category", functions[0]), QStringLiteral("0"));
    EXPECT_EQ(file.text("OperationsPerYear", functions[0]), QStringLiteral("0"));
    EXPECT_EQ(file.text("QentarZoneID", functions[0]), guid(2));
    EXPECT_EQ(file.text("QentarZoneID", functions[1]), guid(2));
    EXPECT_EQ(file.text("PerformanceLevel", functions[1]), QStringLiteral("PLr - -"));
    EXPECT_EQ(file.text("Category", functions[1]), QStringLiteral("4"));
    EXPECT_EQ(file.text("OperationsPerYear", functions[1]), QStringLiteral("100000"));
    EXPECT_EQ(ExchangeFileReader::names(functions[1]).mid(15),
              (QStringList{"InputDeviceItemList", "OutputDeviceItemList", "LogicDeviceItemList"}));

    const std::vector<Node*> outputs =
        ExchangeFileReader::children(file.at("OutputDeviceItemList", functions[0]), "QentarDevice");
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(ExchangeFileReader::names(outputs[0]),
              (QStringList{"ID", "QentarID", "Version", "CorvaneDeviceType", "QentarDeviceType"}));
    EXPECT_EQ(file.text("CorvaneDeviceType", outputs[0]), QStringLiteral("Output"));
    EXPECT_EQ(file.text("QentarDeviceType", outputs[0]), QStringLiteral("9"));
    EXPECT_EQ(file.text("QentarDeviceType", outputs[1]), QStringLiteral("11"));
    EXPECT_NE(file.text("QentarID", outputs[0]), file.text("QentarID", outputs[1]));
    EXPECT_EQ(file.text("CorvaneDeviceType", file.at("LogicDeviceItemList/QentarDevice", functions[1])),
              QStringLiteral("Logic"));

    // What the file names the objects by is what they now hold.
    const FuncDataPLGfx& stop = graphicFunction(0);
    EXPECT_EQ(*stop.GetUUID(), file.text("QentarID", functions[0]));
    EXPECT_EQ(stop.GetCorvaneOutputDevices()->back().firstText, file.text("QentarID", outputs[1]));
    EXPECT_EQ(stop.GetCorvaneOutputDevices()->back().secondText, QStringLiteral("Valve")) << "kept, not written";
    EXPECT_TRUE(document.IsModified());
}

TEST_F(CorvaneExchangeFile, StandardModelWritesOnlyTheZonesFunctions)
{
    const ExchangeFileReader file(write(CMovrekDoc::StandardPLModel));
    const std::vector<Node*> zones = ExchangeFileReader::children(file.at("QentarZones"), "QentarZone");
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(file.at("SafetyFunctions", zones[1]), nullptr) << "a zone without functions has no list";
    const std::vector<Node*> functions =
        ExchangeFileReader::children(file.at("SafetyFunctions", zones[0]), "QentarSafetyFunction");
    ASSERT_EQ(functions.size(), 1u);
    EXPECT_EQ(file.text("Name", functions[0]), QStringLiteral("Tür verriegeln"));
    EXPECT_EQ(file.text("PerformanceLevel", functions[0]), QStringLiteral("PLr - e")) << "the direct PLr";
    EXPECT_EQ(file.text("Category", functions[0]), QStringLiteral("3"));
    EXPECT_EQ(file.text("OperationsPerYear", functions[0]), QStringLiteral("8760"));
    EXPECT_EQ(file.text("QentarProcessRequirements", functions[0]), QStringLiteral("Keine"));
    EXPECT_EQ(ExchangeFileReader::children(file.at("InputDeviceItemList", functions[0]), "QentarDevice").size(), 2u);
    EXPECT_EQ(file.text("CorvaneDeviceType", file.at("InputDeviceItemList/QentarDevice", functions[0])),
              QStringLiteral("Input"));
    EXPECT_EQ(*document.GetAccessPointsArray().GetAt(0)->GetSFList().front()->GetUUID(),
              file.text("QentarID", functions[0]));
}

TEST_F(CorvaneExchangeFile, OtherModuleWritesNoZones)
{
    const ExchangeFileReader file(write(2));
    ASSERT_NE(file.at("QentarZones"), nullptr);
    EXPECT_EQ(file.at("QentarZones")->first_node(), nullptr);
    EXPECT_EQ(file.text("QentarMachineInfo/Model"), QStringLiteral("P-500"));
}

TEST_F(CorvaneExchangeFile, WithoutTheDrawingTheDesignBoxIsWritten)
{
    const ExchangeFileReader file(write(CMovrekDoc::PLDiagramModel, std::nullopt));
    const std::vector<Node*> zones = ExchangeFileReader::children(file.at("QentarZones"), "QentarZone");
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(QStringList({file.text("XPos", zones[0]), file.text("YPos", zones[0]), file.text("Width", zones[0]),
                           file.text("Height", zones[0])}),
              (QStringList{"100", "200", "200", "200"}));
    EXPECT_EQ(QStringList({file.text("XPos", zones[1]), file.text("YPos", zones[1]), file.text("Width", zones[1]),
                           file.text("Height", zones[1])}),
              (QStringList{"10", "5", "40", "55"}))
        << "the polygon's bounding box";
}

TEST_F(CorvaneExchangeFile, TwoExportsDifferOnlyInIdentifiers)
{
    const QByteArray first = write();
    const QString firstZone = *document.GetAccessPointsArray().GetAt(0)->GetUUID();
    const QByteArray second = write();
    EXPECT_NE(first, second);
    EXPECT_NE(*document.GetAccessPointsArray().GetAt(0)->GetUUID(), firstZone);
    const QRegularExpression identifier(QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_EQ(QString::fromUtf8(first).replace(identifier, QStringLiteral("X")),
              QString::fromUtf8(second).replace(identifier, QStringLiteral("X")));
    EXPECT_EQ(*document.GetAccessPointsArray().GetAt(0)->GetUUID(),
              ExchangeFileReader(second).text("QentarZones/QentarZone/QentarID"));
}

TEST_F(CorvaneExchangeFile, MissingIdentifiersLeaveTheirElementsEmptyAndTheExportGoesOn)
{
    // Project, zone, first function and its input device; then none for its outputs.
    const struct
    {
        uint available;
        const char* expectedBox;
    } cases[] = {
        {1, "ERROR CRiskZone::SaveAsXMLforCorvane: Could not generate id for zone"},
        {2, "ERROR FuncDataPLGfx::SaveAsXMLforCorvane: Could not generate id for safety function"},
        {4, "ERROR FuncData::EmitXMLComponentListAsNodes: Could not generate Id for device"},
    };
    for (const auto& c : cases) {
        Fill(document);
        app.boxes.clear();
        const LimitedGuids guids(c.available);
        const ExchangeFileReader file(write());
        ASSERT_FALSE(app.boxes.empty()) << c.available;
        EXPECT_EQ(app.boxes[0].prompt, QString::fromLatin1(c.expectedBox));
        EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONERROR));
        const std::vector<Node*> zones = ExchangeFileReader::children(file.at("QentarZones"), "QentarZone");
        ASSERT_EQ(zones.size(), 2u) << "every zone is written";
        Node* firstFunction = file.at("SafetyFunctions/QentarSafetyFunction", zones[0]);
        if (c.available == 1)
            EXPECT_EQ(zones[0]->first_node(), nullptr);
        else if (c.available == 2)
            EXPECT_EQ(firstFunction->first_node(), nullptr);
        else {
            EXPECT_NE(file.at("InputDeviceItemList", firstFunction), nullptr);
            EXPECT_EQ(file.at("OutputDeviceItemList", firstFunction), nullptr) << "the list is left out whole";
        }
    }
}

TEST_F(CorvaneExchangeFile, NoProjectIdentifierWritesNoFileAndChangesNothing)
{
    const LimitedGuids none(0);
    CorvaneExchangeWriter writer(document);
    EXPECT_EQ(writer.Write(path()), 0);
    EXPECT_EQ(writer.GetFailure(), CorvaneExchangeWriter::Failure::NoIdentifier);
    EXPECT_FALSE(QFile::exists(path()));
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("ERROR: Could not generate uuid for project"));
    EXPECT_EQ(document.GetProjectUUID(), QString());
    EXPECT_FALSE(document.IsModified());
}

TEST_F(CorvaneExchangeFile, FailedWriteLeavesNoFileAndTheIdentifiersAsTheyWere)
{
    graphicFunction(0).SetUUID(QStringLiteral("kept-function"));
    document.GetAccessPointsArray().GetAt(0)->SetUUID(QStringLiteral("kept-zone"));
    CorvaneExchangeWriter writer(document);
    const QString missing = QDir(folder.path()).filePath(QStringLiteral("missing/export.xml"));
    EXPECT_EQ(writer.Write(missing), 0);
    EXPECT_EQ(writer.GetFailure(), CorvaneExchangeWriter::Failure::FileNotWritten);
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(*graphicFunction(0).GetUUID(), QStringLiteral("kept-function"));
    EXPECT_EQ(*document.GetAccessPointsArray().GetAt(0)->GetUUID(), QStringLiteral("kept-zone"));
    EXPECT_TRUE(graphicFunction(0).GetCorvaneInputDevices()->front().firstText.isEmpty());
    EXPECT_EQ(document.GetProjectUUID(), QString());
    EXPECT_FALSE(document.IsModified());
}

TEST_F(CorvaneExchangeFile, ProjectThatMayNotBeEditedIsExportedUnchanged)
{
    app.canEdit = false;
    ASSERT_FALSE(document.IsEditAllowed());
    const ExchangeFileReader file(write());
    EXPECT_EQ(file.text("QentarZones/QentarZone/QentarID"), guid(2)) << "the file has its identifiers";
    EXPECT_EQ(document.GetProjectUUID(), QString());
    EXPECT_EQ(*document.GetAccessPointsArray().GetAt(0)->GetUUID(), QString());
    EXPECT_EQ(*graphicFunction(0).GetUUID(), QString());
    EXPECT_FALSE(document.IsModified());
}

TEST_F(CorvaneExchangeFile, FileNameAndProjectCopyLieInTheToolsFolder)
{
    const QDateTime time(QDate(2024, 3, 7), QTime(9, 5, 30));
    EXPECT_EQ(CorvaneExchangeWriter::ExportFileName(Installation, QStringLiteral("Line4.zub"), time),
              QStringLiteral("/opt/Corvane/Qentar/Line4_Corvane_20240307090530.xml"));
    EXPECT_EQ(CorvaneExchangeWriter::ExportFileName(Installation, QStringLiteral("Line4"), time),
              QStringLiteral("/opt/Corvane/Qentar/Line4_Corvane_20240307090530.xml"));
    EXPECT_EQ(CorvaneExchangeWriter::ExportFileName(Installation, QStringLiteral("Line4.ZUB"), time),
              QStringLiteral("/opt/Corvane/Qentar/Line4.ZUB_Corvane_20240307090530.xml"))
        << "the extension compares exactly";
    EXPECT_EQ(CorvaneExchangeWriter::ExportFileName(Installation, QStringLiteral("Line4"), QDateTime()),
              QStringLiteral("/opt/Corvane/Qentar/Line4_Corvane_00000000-1-1-1.xml"));
    EXPECT_EQ(CorvaneExchangeWriter::ProjectCopyPath(Installation), QStringLiteral("/opt/Corvane/Qentar/demo_export.zub"));
}
