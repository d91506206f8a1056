#include "../document/DocumentTestHost.h"
#include "../document/report/ReportTestSupport.h"
#include "AppServicesFixture.h"
#include "GoldenFile.h"
#include "PLTreeProject.h"
#include "RtfReader.h"
#include "RtfReportCells.h"
#include "document/CMovrekDoc.h"
#include "modules/common/ModuleTexts.h"
#include "modules/common/PLReportTable.h"
#include "modules/plcalcmodule/report/PLTreeReport.h"
#include "modules/plcalcmodule/report/PLTreeSFSummary.h"
#include "plcalc/Bloque.h"
#include "plcalc/FuncData.h"
#include "plcalc/SCanal.h"
#include "plcalc/Subsistema.h"
#include "reports/CRTFWriter.h"
#include "reports/QentarPrint.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/RiskGraph.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace PLTreeSFSummaryTest {

using namespace PerformanceLevelCalculation;
using namespace PLTreeProject;

using namespace RtfReportCells;

class PLTreeSFSummary : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        Fill(document);
        document.SetFrame(&frame);
        g_pfnUIGetCtrlText = hostText;
    }
    void TearDown() override
    {
        PLTreeReport::ReportSFList = nullptr;
        g_pfnUIGetCtrlText = nullptr;
        document.SetFrame(nullptr);
        AppServicesFixture::TearDown();
    }

    RisksAssessmentSpace::CRiskZone& point(int id) { return *document.GetAccesPointById(id); }
    FuncData& function(int pointId, unsigned code) { return *point(pointId).GetSFByCode(code); }
    PLTreeReport::FuncionData entry(int pointId, unsigned code) { return {&function(pointId, code), &point(pointId), 0}; }
    Subsistema& subsystem(int pointId, unsigned code, const QString& name)
    {
        for (const std::unique_ptr<Subsistema>& held : *function(pointId, code).GetSubsistemas())
            if (held->GetName() == name)
                return *held;
        ADD_FAILURE() << "no subsystem " << qPrintable(name);
        return *function(pointId, code).GetSubsistemas()->front();
    }
    Subsistema& contactors() { return subsystem(RobotCellId, DoorInterlockSF, QStringLiteral("Contactors")); }
    Subsistema& curtain() { return subsystem(RobotCellId, LightCurtainSF, QStringLiteral("Curtain")); }

    // The project with the SF summary and its Performance Level data asked for.
    void fillReportingPLData()
    {
        Fill(document);
        ReportTest::setMainReportOptions(document, {QentarPrint::SFSummary, QentarPrint::PL});
    }
    // A part opened as the host opens it, written and read back.
    template <class Write>
    RtfReader part(Write write)
    {
        return writtenPart(document, folder.filePath(QStringLiteral("part%1.rtf").arg(++parts)), write);
    }
    RtfReader detail(Subsistema& shown, unsigned code = DoorInterlockSF)
    {
        return part([&](CRTFWriter& file) {
            PLTreeReport::DoPrintSubsystemData(file, document, entry(RobotCellId, code), shown);
        });
    }
    // The section over both access points, through the list the report entry builds.
    RtfReader summary(std::initializer_list<int> options, bool additionalHeadings)
    {
        ReportTest::setMainReportOptions(document, options);
        document.EnablePrintAdditionalHeadings(additionalHeadings ? 1 : 0);
        list = {entry(RobotCellId, DoorInterlockSF), entry(RobotCellId, LightCurtainSF), entry(ConveyorId, EmergencyStopSF)};
        PLTreeReport::ReportSFList = &list;
        return part([&](CRTFWriter& file) {
            PLTreeReport::DoPrintSFSummary(file, document.GetAccessPointsArray(), {RobotCellId, ConveyorId});
        });
    }

    QTemporaryDir folder;
    DocumentTestHost::RecordingFrame frame;
    CMovrekDoc document;
    std::vector<PLTreeReport::FuncionData> list;
    int parts = 0;
};

TEST_F(PLTreeSFSummary, TheDetailMarksValuesThatFailTheirCategory)
{
    Subsistema& shown = contactors();
    shown.SetCategory(Category2);
    shown.SetMTTFdFrom(MTTFdDirect);
    shown.SetDirectMTTFd(2.5);
    shown.SetDCFrom(DCDirect);
    shown.SetDirectDCAvg(55);
    shown.SetCCFFrom(CCFFromDirect);
    shown.SetDirectCCF(60);
    const RtfReader read = detail(shown);
    EXPECT_EQ(valueAfter(read, QStringLiteral("PL:")), std::make_pair(QStringLiteral("?"), 1));
    EXPECT_EQ(valueAfter(read, QStringLiteral("MTTFd:")), std::make_pair(QStringLiteral("?"), 1));
    EXPECT_EQ(valueAfter(read, QStringLiteral("DCAvg:")), std::make_pair(QStringLiteral("55"), 1));
    EXPECT_EQ(valueAfter(read, QStringLiteral("CCF:")), std::make_pair(QStringLiteral("60 points"), 1));
    EXPECT_EQ(valueAfter(read, QStringLiteral("Category:")), std::make_pair(QStringLiteral("2"), 0));

    Subsistema& four = curtain();
    four.SetDCFrom(DCDirect);
    four.SetDirectDCAvg(98.4);
    EXPECT_EQ(valueAfter(detail(four, LightCurtainSF), QStringLiteral("DCAvg:")), std::make_pair(QStringLiteral("98"), 1));
    four.SetDirectDCAvg(99);
    EXPECT_EQ(valueAfter(detail(four, LightCurtainSF), QStringLiteral("DCAvg:")), std::make_pair(QStringLiteral("99"), 0));
}

TEST_F(PLTreeSFSummary, TheMissionTimeShowsTheT10dUpToTwentyYears)
{
    struct Case
    {
        double t10d;
        const char* shown;
    };
    const Case cases[] = {{35, ">20 years"}, {20, "20 years"}, {12, "12 years"}};
    Subsistema& shown = contactors();
    for (const Case& c : cases) {
        shown.SetT10d(c.t10d);
        EXPECT_EQ(valueAfter(detail(shown), QStringLiteral("Mission Time (T10d):")),
                  std::make_pair(QString::fromLatin1(c.shown), 0))
            << c.t10d;
    }
    // A mission time below twenty years fails whatever the T10d.
    shown.SetMT(15);
    EXPECT_EQ(valueAfter(detail(shown), QStringLiteral("Mission Time (T10d):")).second, 1);
}

TEST_F(PLTreeSFSummary, ADirectPLShowsDashesAndTheManufacturersWord)
{
    insert(QStringLiteral("PL_UI"), {{"MANUFACTUR_ENSURES_CATCON", "The manufacturer ensures the category."}});
    Subsistema& plc = subsystem(RobotCellId, DoorInterlockSF, QStringLiteral("Safety PLC"));
    const RtfReader read = detail(plc);
    for (const char* label : {"MTTFd:", "DCAvg:", "CCF:"})
        EXPECT_EQ(valueAfter(read, QString::fromLatin1(label)), std::make_pair(QStringLiteral("-"), 0)) << label;
    EXPECT_EQ(valueAfter(read, QStringLiteral("Mission Time (MT):")), std::make_pair(QStringLiteral("20 years"), 0));
    EXPECT_EQ(valueAfter(read, QStringLiteral("PL:")), std::make_pair(QStringLiteral("e"), 0));
    const QString text = read.text();
    EXPECT_TRUE(text.contains(QStringLiteral("The manufacturer ensures the category.")));
    EXPECT_FALSE(text.contains(QStringLiteral("Channel 1"))) << "no channel rows for a direct PL";
    EXPECT_TRUE(text.contains(QStringLiteral("Subsystem components")));
}

TEST_F(PLTreeSFSummary, RequirementsOfTheCategoryAreListedWithTheirMark)
{
    insert(QStringLiteral("PL_UI"), {{"STR_BASICP", "Basic principles"}, {"STR_WELLTRIEDP", "Well-tried principles"}});
    Subsistema& shown = contactors();
    shown.SetRequeriment(BasicPrinciplesUsed, 1);
    shown.SetRequeriment(WellTriedPrinciples, 0);
    shown.SetRequeriment(DemandRateLow, 0);
    const RtfReader read = detail(shown);
    EXPECT_EQ(colourOf(read.source(), QStringLiteral("Basic principles ")), 0);
    EXPECT_EQ(colourOf(read.source(), QStringLiteral("Well-tried principles ")), 1);
    // The demand-rate line has no text of its own: an unmet requirement says "No".
    EXPECT_EQ(colourOf(read.source(), QStringLiteral("No ")), 1);
    EXPECT_FALSE(read.text().contains(QStringLiteral("Single fault")));
}

TEST_F(PLTreeSFSummary, ChannelsFollowTheCategory)
{
    const QString text = detail(contactors()).text();
    EXPECT_TRUE(text.contains(QStringLiteral("Channel 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Test Channel")));
    EXPECT_FALSE(text.contains(QStringLiteral("Channel 2")));
    EXPECT_EQ(text.count(QStringLiteral("MTTFd|DC|T10d|Nop|Ref.")), 2);

    const QString door = detail(subsystem(RobotCellId, DoorInterlockSF, QStringLiteral("Door switches"))).text();
    EXPECT_TRUE(door.contains(QStringLiteral("Channel 2")));
    EXPECT_FALSE(door.contains(QStringLiteral("Test Channel")));

    Subsistema& cable = subsystem(ConveyorId, EmergencyStopSF, QStringLiteral("Cable"));
    const RtfReader excluded = part([&](CRTFWriter& file) {
        PLTreeReport::DoPrintSubsystemData(file, document, entry(ConveyorId, EmergencyStopSF), cable);
    });
    EXPECT_FALSE(excluded.text().contains(QStringLiteral("Channel 1"))) << "a fault-excluded subsystem has no channels";
}

TEST_F(PLTreeSFSummary, ChannelBlockAndElementRowsShowTheirValues)
{
    Subsistema& shown = contactors();
    shown.GetFirstChannel()->SetMTTFd(2.8);
    shown.GetTestChannel()->SetMTTFd(0);
    const RtfReader read = detail(shown);
    EXPECT_EQ(valueAfter(read, QStringLiteral("Channel 1")), std::make_pair(QStringLiteral("2.80 (MTTFd)"), 1));
    EXPECT_EQ(valueAfter(read, QStringLiteral("Test Channel")),
              std::make_pair(QStringLiteral("(MTTFd) Not applicable"), 0));

    const auto [block, blockIndex] = rowWithCell(read, QStringLiteral("K1"));
    ASSERT_EQ(blockIndex, 1);
    EXPECT_EQ(block.edges(), (std::vector<int>{567, 1701, 4536, 5670, 6520, 7370, 8787, 10204}));
    EXPECT_TRUE(block.cells[0].has("clcbpat2"));
    EXPECT_TRUE(block.cells[1].has("clcbpat3"));
    EXPECT_EQ(block.cells[5].text.trimmed(), QStringLiteral("-"));
    const auto [element, elementIndex] = rowWithCell(read, QStringLiteral("K1 coil"));
    ASSERT_EQ(elementIndex, 2);
    EXPECT_EQ(element.cells[3].text.trimmed(), QStringLiteral("100.00"));
    EXPECT_EQ(element.cells[4].text.trimmed(), QStringLiteral("90.00"));
    EXPECT_EQ(element.cells[5].text.trimmed(), QStringLiteral("-")) << "a direct MTTFd has no T10d";
    EXPECT_EQ(element.cells[6].text.trimmed(), QStringLiteral("-"));
    // The captions are emphasised, not bold.
    const auto [captions, captionIndex] = rowWithCell(read, QStringLiteral("MTTFd"));
    ASSERT_EQ(captionIndex, 1);
    const QString captionSource = QString::fromLatin1(captions.source);
    EXPECT_TRUE(captionSource.contains(QRegularExpression(QStringLiteral("\\\\i(?![a-z])"))))
        << captions.source.constData();
    EXPECT_FALSE(captionSource.contains(QRegularExpression(QStringLiteral("\\\\b(?![a-z0])"))));
}

// The operations go up to a whole count: one lower would read as a better MTTFd.
TEST_F(PLTreeSFSummary, AnElementFromB10dShowsItsT10dAndOperationsRoundedUp)
{
    struct Case
    {
        double nop;
        double b10d;
        const char* t10d;
        int t10dColour;
        const char* nopShown;
    };
    const Case cases[] = {
        {1234.5, 1234.5 * 15, "15.00", 1, "1235"},
        {1000, 1000 * 25, "25.00", 0, "1000"},
        {0, 1e6, "0.00", 1, "0"},
        {2.5, 100, "40.00", 0, "3"},
        {1000.2, 1000.2 * 25, "25.00", 0, "1001"},
    };
    Subsistema& shown = contactors();
    BElement* coil = shown.GetFirstChannel()->GetBlockLst().front().GetBlockElements(0).front();
    coil->SetMTTFdFrom(ElementMTTFdFromB10d);
    for (const Case& c : cases) {
        coil->SetProcCycles(c.nop - coil->GetSFNop());
        coil->SetB10d(c.b10d);
        const RtfReader read = detail(shown);
        const auto [row, index] = rowWithCell(read, coil->GetName());
        ASSERT_EQ(index, 2) << c.nop;
        EXPECT_EQ(row.cells[5].text.trimmed(), QString::fromLatin1(c.t10d)) << c.nop;
        EXPECT_EQ(colourOf(row.source, QString::fromLatin1(c.t10d)), c.t10dColour) << c.nop;
        EXPECT_EQ(row.cells[6].text.trimmed(), QString::fromLatin1(c.nopShown)) << c.nop;
    }
}

TEST_F(PLTreeSFSummary, FaultExclusionsShowFEBoldInTheirColour)
{
    Subsistema& shown = contactors();
    Bloque& block = shown.GetFirstChannel()->GetBlockLst().front();
    block.SetFaultExclusion(1);
    for (BElement* element : block.GetBlockElements(0))
        element->SetFaultExclusion(1);
    const RtfReader read = detail(shown);
    const int colour = document.GetColorAfterHRNIndex(3);
    const QRegularExpression boldFE(QStringLiteral("\\\\b\\\\cf%1(\\\\lang\\d+)? FE\\}").arg(colour));
    EXPECT_EQ(QString::fromLatin1(read.source()).count(boldFE), 2) << "the block and its element";
    EXPECT_EQ(read.colours().at(colour), qRgb(255, 180, 70));
}

TEST_F(PLTreeSFSummary, FunctionBlocksListTheirSubsystemsAndTheCalculatedPL)
{
    // The door interlock reaches its PLr d; the light curtain's category B motor holds it at b,
    // below its PLr e; the emergency stop, all of it excluded from faults, has no PFH. Each
    // function's PFH is the sum of its subsystems' when the summary is written, not the one it
    // held.
    function(RobotCellId, DoorInterlockSF).SetPFh(2e-7);
    subsystem(ConveyorId, EmergencyStopSF, QStringLiteral("E-stop button")).SetFaultExclusion(1);
    const RtfReader read = summary({QentarPrint::SFSummary, QentarPrint::PL}, false);
    const QString text = read.text();
    for (const char* name : {"Door interlock", "Light curtain", "Emergency stop", "Door switches", "Safety PLC",
                             "Contactors", "Curtain", "Motor", "E-stop button", "Cable"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(text.contains(QStringLiteral("SUBSYSTEM: "))) << "details need their option";
    const std::vector<RtfReader::Row> rows = read.rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().edges(), (std::vector<int>{3685, 10204}));
    EXPECT_EQ(rows.front().cells[0].text.trimmed(), QStringLiteral("A01.01 - Door interlock").replace(
                                                        QStringLiteral("A01"), point(RobotCellId).GetAccessPointTag()));
    EXPECT_TRUE(rows.front().cells[1].text.contains(QLatin1String(DoorInterlockReference)));

    std::vector<RtfReader::Row> calculated;
    for (const RtfReader::Row& row : rows)
        if (!row.cells.empty() && row.cells.front().text.trimmed() == QStringLiteral("PL CALCULATED:"))
            calculated.push_back(row);
    ASSERT_EQ(calculated.size(), 3u);
    for (const RtfReader::Row& row : calculated)
        EXPECT_EQ(row.edges(), (std::vector<int>{6804, 7512, 10204}));
    const struct
    {
        const char* shading;
        const char* level;
        const char* pfh;
    } expected[] = {{"clcbpat4", "d", "3.35e-07"}, {"clcbpat6", "b", "5.73e-06"}, {"clcbpat2", "", "0.00e+00"}};
    for (size_t i = 0; i < calculated.size(); ++i) {
        for (const RtfReader::Cell& cell : calculated[i].cells)
            EXPECT_TRUE(cell.has(expected[i].shading)) << i;
        EXPECT_EQ(calculated[i].cells[1].text.trimmed(), QString::fromLatin1(expected[i].level)) << i;
        EXPECT_EQ(calculated[i].cells[2].text.trimmed(), QString::fromLatin1(expected[i].pfh)) << i;
    }
    const auto [subsystemRow, nameIndex] = rowWithCell(read, QStringLiteral("Safety PLC"));
    ASSERT_EQ(nameIndex, 1);
    EXPECT_EQ(subsystemRow.edges(), (std::vector<int>{708, 3402, 6804, 10204}));
    EXPECT_EQ(subsystemRow.cells[3].text.trimmed(), QStringLiteral("e"));
}

// The door interlock's PL d reaches its PLr d; when its contactors fail their category the tree
// shows them red and their function without a PL, and so must a report written before the tree
// was ever opened.
TEST_F(PLTreeSFSummary, AFunctionIsShadedAsFailingWhenASubsystemFailsItsCategory)
{
    const struct
    {
        const char* name;
        std::function<void(Subsistema&)> change;
        const char* pl;
        bool passes;
    } cases[] = {
        {"as built", [](Subsistema&) {}, "d", true},
        {"CCF 64.9 points", [](Subsistema& s) { s.SetDirectCCF(64.9); }, "-", false},
        {"CCF 60 points from measures",
         [](Subsistema& s) {
             s.SetCCFFrom(CCFFromMeasures);
             s.SetMeasuresCCF(60);
         },
         "-", false},
        {"basic principles not confirmed", [](Subsistema& s) { s.SetRequeriment(BasicPrinciplesUsed, 0); }, "-", false},
        // Below 60 % category 2 has no PL at all.
        {"DCavg 55",
         [](Subsistema& s) {
             s.SetDCFrom(DCDirect);
             s.SetDirectDCAvg(55);
         },
         "-", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fillReportingPLData();
        c.change(contactors());
        const RtfReader read = part([&](CRTFWriter& file) {
            PLTreeReport::DoPrintSFDataBlock(file, document, entry(RobotCellId, DoorInterlockSF));
        });
        const auto [calculated, index] = rowWithCell(read, QStringLiteral("PL CALCULATED:"));
        ASSERT_EQ(index, 0);
        EXPECT_EQ(calculated.cells[1].text.trimmed(), QString::fromLatin1(c.pl));
        for (const RtfReader::Cell& cell : calculated.cells)
            EXPECT_TRUE(cell.has(c.passes ? "clcbpat4" : "clcbpat6"));
        const auto [failing, nameIndex] = rowWithCell(read, QStringLiteral("Contactors"));
        ASSERT_EQ(nameIndex, 1);
        EXPECT_EQ(colourOf(failing.source, failing.cells[3].text.trimmed()), c.passes ? 0 : 1);
        const auto [passing, plcIndex] = rowWithCell(read, QStringLiteral("Safety PLC"));
        ASSERT_EQ(plcIndex, 1);
        EXPECT_EQ(colourOf(passing.source, QStringLiteral("e")), 0);
    }
}

// In a project of IEC 62061 the door interlock's stored level is a SIL: its PL d is enough for
// SIL 2 (stored as b) but not for SIL 3 (stored as c), which needs PL e.
TEST_F(PLTreeSFSummary, UnderIEC62061AFunctionIsShadedByThePLItsSILNeeds)
{
    for (const auto& [stored, passes] : {std::pair{'b', true}, std::pair{'c', false}}) {
        SCOPED_TRACE(stored);
        fillReportingPLData();
        document.SetNormativeGraph(RisksAssessmentSpace::RiskGraph::IEC62061);
        function(RobotCellId, DoorInterlockSF).SetDirectPLr(stored);
        const RtfReader read = part([&](CRTFWriter& file) {
            PLTreeReport::DoPrintSFDataBlock(file, document, entry(RobotCellId, DoorInterlockSF));
        });
        const auto [calculated, index] = rowWithCell(read, QStringLiteral("PL CALCULATED:"));
        ASSERT_EQ(index, 0);
        EXPECT_EQ(calculated.cells[1].text.trimmed(), QStringLiteral("d"));
        for (const RtfReader::Cell& cell : calculated.cells)
            EXPECT_TRUE(cell.has(passes ? "clcbpat4" : "clcbpat6"));
    }
}

TEST_F(PLTreeSFSummary, AFunctionWithoutCodeIsTitledWithoutIt)
{
    const PLTreeReport::FuncionData curtainEntry = entry(RobotCellId, LightCurtainSF);
    curtainEntry.safetyFunction->SetCode(0);
    document.EnablePrintAdditionalHeadings(0);
    const RtfReader read = part([&](CRTFWriter& file) { PLTreeReport::DoPrintSFDataBlock(file, document, curtainEntry); });
    const std::vector<RtfReader::Row> rows = read.rows();
    ASSERT_FALSE(rows.empty());
    const QString tag = point(RobotCellId).GetAccessPointTag();
    ASSERT_EQ(rows.front().cells.size(), 2u);
    EXPECT_EQ(rows.front().cells[0].text.trimmed(), tag + QStringLiteral(" - Light curtain"));
    EXPECT_EQ(rows.front().cells[1].text.trimmed(), QStringLiteral("SF: %1 - Light curtain").arg(tag));
}

TEST_F(PLTreeSFSummary, HeadingsAndPageBreaksFollowTheOptions)
{
    const RtfReader plain = summary({QentarPrint::SFSummary}, false);
    EXPECT_TRUE(plain.headings().empty());
    const RtfReader headed = summary({QentarPrint::SFSummary}, true);
    QStringList headings;
    for (const RtfReader::Paragraph& heading : headed.headings())
        headings << heading.text;
    ASSERT_EQ(headings.size(), 5) << qPrintable(headings.join(QLatin1Char('|')));
    EXPECT_TRUE(headings[1].startsWith(QStringLiteral("SF: "))) << qPrintable(headings[1]);
    EXPECT_TRUE(headings[1].endsWith(QStringLiteral("Door interlock"))) << qPrintable(headings[1]);
    EXPECT_TRUE(headings[4].endsWith(QStringLiteral("Emergency stop"))) << qPrintable(headings[4]);
    EXPECT_EQ(headed.rows().front().edges(), (std::vector<int>{10204}));

    // Every function after an access point's first, and every function's details, start a page.
    const RtfReader details = summary({QentarPrint::SFSummary, QentarPrint::EN13894}, false);
    EXPECT_EQ(plain.count("page"), 1);
    EXPECT_EQ(details.count("page"), 4);
    EXPECT_EQ(details.text().count(QStringLiteral("SUBSYSTEM: ")), 7);
}

TEST_F(PLTreeSFSummary, TheSummaryAndTheDetailKeepTheirReviewedForm)
{
    EXPECT_TRUE(GoldenFile::Matches(goldenFragment(summary({QentarPrint::SFSummary, QentarPrint::PL}, false)),
                                    QStringLiteral("rtf/pltree-summary.rtf")));
    EXPECT_TRUE(GoldenFile::Matches(goldenFragment(detail(contactors())), QStringLiteral("rtf/pltree-sb-detail.rtf")));
}

} // namespace PLTreeSFSummaryTest
