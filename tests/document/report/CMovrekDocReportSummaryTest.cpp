#include "CompactReportFixture.h"
#include "ReportRowTexts.h"

#include "plcalc/FuncDataPLGfx.h"
#include "riskdata/MachineData.h"

#include <QDateTime>

namespace {

class ReportSummary : public CompactReportFixture
{
protected:
    ReportSummary()
    {
        point->SetPictureAsBmp(picture(400, 100), 1);
        point->SetUsesImg(1);
    }
    void giveMachineData(const QString& description)
    {
        RisksAssessmentSpace::MachineData machine;
        machine.SetModel(QStringLiteral("PX-2"));
        machine.SetSerialNum(QStringLiteral("0042"));
        machine.SetDescription(description);
        machine.SetManufacturer(QStringLiteral("Presswerk"));
        machine.SetManufacturerDate(QDateTime(QDate(2019, 3, 14), QTime(12, 0)));
        point->SetMachineInfo(machine);
    }
    CRiskZone& secondPoint()
    {
        auto made = ZoneTest::makeZone({{HazardCode, 2}, {HazardCode, 2}});
        made->SetID(8);
        made->SetDescription(QStringLiteral("Outfeed"));
        CRiskZone& added = *made;
        document.GetAccessPointsArray().Add(std::move(made));
        return added;
    }
};

} // namespace

TEST_F(ReportSummary, TheAccessPointSummaryTableCountsHazardsAndSafetyFunctions)
{
    CRiskZone& outfeed = secondPoint();
    for (const auto& mode : outfeed.GetModesLst())
        score(*mode->GetAt(1), userDefHRN::HRNFinal, Significant);
    const struct
    {
        std::initializer_list<int> options;
        QString outfeedHazards;
    } cases[] = {
        {{}, QStringLiteral("4")},    // two hazards in each of the two modes of operation
        {{111}, QStringLiteral("2")}, // residual only: the second hazard with its final band 2
    };
    for (const auto& c : cases) {
        options(c.options);
        open();
        EXPECT_EQ(document.DoPrintSumTableAP(&file), 2);
        const RtfReader rtf = closed();
        const std::vector<RtfReader::Row> rows = rtf.rows();
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_TRUE(rows[0].has("trhdr")) << "the header repeats on every page";
        for (const RtfReader::Row& row : rows)
            EXPECT_EQ(row.edges(), (std::vector<int>{6804, 8505, 10206}));
        EXPECT_EQ(ReportTest::cellTexts(rows[0]),
                  (QStringList{QStringLiteral("Access Point"), QStringLiteral("Number. Hazards"), QStringLiteral("#SF")}));
        EXPECT_EQ(rows[2].cells[0].text, outfeed.GetAccessPointTag() + QStringLiteral(" - Outfeed"));
        EXPECT_EQ(rows[2].cells[1].text, c.outfeedHazards );
        EXPECT_EQ(rows[2].cells[2].text, QStringLiteral("0"));
        ASSERT_TRUE(QFile::remove(path));
    }
}

TEST_F(ReportSummary, TheDistributionCountsTheSafetyFunctionsOfTheActiveModel)
{
    CRiskZone& outfeed = secondPoint();
    outfeed.AddSF(1, CRiskZone::FuncData());
    for (const auto& [id, pointId] : {std::pair{1L, 8}, {2L, 8}, {3L, point->GetID()}}) {
        PerformanceLevelCalculation::FuncDataPLGfx function;
        function.SetName(QStringLiteral("SF%1").arg(id));
        function.SetAccessPointId(pointId);
        document.GetPLGfxData().AddSafetyFunction(id, function);
    }
    const std::pair<int, const char*> cases[] = {
        {CMovrekDoc::PLDiagramModel, "2"}, // the graphic model's two functions of the outfeed
        {CMovrekDoc::StandardPLModel, "1"}, // the outfeed's own list
    };
    for (const auto& [model, outfeedFunctions] : cases) {
        document.SetPLCalculationModule(model);
        open();
        document.DoPrintAPDistribution(&file, 0, 0);
        const std::vector<RtfReader::Row> rows = closed().rows();
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(rows.back().cells[0].text, outfeed.GetAccessPointTag() + QStringLiteral(" - Outfeed")) << model;
        EXPECT_EQ(rows.back().cells[2].text, QString::fromLatin1(outfeedFunctions)) << model;
        ASSERT_TRUE(QFile::remove(path));
    }
}

TEST_F(ReportSummary, MachineDataStandsBesideThePicture)
{
    giveMachineData(QStringLiteral("Press\r\nwith feeder"));
    document.EnablePrintAdditionalHeadings(0);
    open();
    document.DoPrintAPResum(&file, point, 0, 0);
    const RtfReader rtf = closed();
    const std::vector<RtfReader::Row> rows = rtf.rows();
    ASSERT_EQ(rows.size(), 2u);
    const QString tag = point->GetAccessPointTag();
    EXPECT_EQ(rows[0].cells[0].text, tag + QStringLiteral(" Infeed Hazards Summary"));
    EXPECT_EQ(rows[1].edges(), (std::vector<int>{3969, 10206}));
    EXPECT_EQ(rows[1].cells[1].text, QStringLiteral("Machine Data:\n\nModel and serial num.: PX-2 - 0042\n"
                                                    "Description:Press\nwith feeder\n\nManufacturer name: Presswerk\n"
                                                    "Build Date: 03, 2019"))
        << rows[1].cells[1].text.toStdString();
    const std::vector<RtfReader::Picture> pictures = rtf.pictures();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].widthGoal, 3969);
    EXPECT_EQ(rtf.count("bkmkstart"), 1);
    EXPECT_EQ(rtf.count("bkmkend"), 1);
    EXPECT_EQ(int(rtf.source().count("\\v TC ")), 1) << "a table-of-contents entry instead of a heading";
    EXPECT_EQ(rtf.count("outlinelevel"), 0);
}

TEST_F(ReportSummary, WithoutMachineDataThePictureFillsTheRow)
{
    document.EnablePrintAdditionalHeadings(1);
    open();
    document.DoPrintAPResum(&file, point, 0, 0);
    const RtfReader rtf = closed();
    const std::vector<RtfReader::Row> rows = rtf.rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].edges(), std::vector<int>{10206});
    const std::vector<RtfReader::Picture> pictures = rtf.pictures();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].widthGoal, 9072) << "limited to 2268 high";
    EXPECT_EQ(pictures[0].heightGoal, 2268);
    EXPECT_EQ(int(rtf.source().count("\\v TC ")), 0);
    EXPECT_EQ(rtf.value("outlinelevel"), document.GetPrintHeadingStartingLevel()) << "a heading one level down";
}

TEST_F(ReportSummary, TheRiskSummaryHoldsOnlyTheTitleWithoutAppliedHazards)
{
    for (const auto& mode : point->GetModesLst())
        mode->GetAt(0)->SetApplied(0);
    open();
    EXPECT_EQ(document.DoPrintRiskSumTable(&file, 0), 0);
    const RtfReader rtf = closed();
    EXPECT_TRUE(rtf.rows().empty());
    EXPECT_EQ(rtf.text().trimmed(), QStringLiteral("Risk summary table"));
}
