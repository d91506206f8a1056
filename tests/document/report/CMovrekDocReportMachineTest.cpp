#include "ReportRowTexts.h"
#include "ReportTestSupport.h"

#include "riskdata/MachineData.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>

using namespace RisksAssessmentSpace;

namespace {

// Access point 7 ("Infeed") with a machine and access point 8 without one.
class MachineTableTest : public ReportTest::ReportPartTest
{
protected:
    void SetUp() override
    {
        withMachine = &addZone(7);
        withMachine->SetMachineInfo(machine());
        addZone(8).SetDescription(QStringLiteral("Outfeed"));
        open();
    }
    static MachineData machine()
    {
        MachineData data;
        data.SetModel(QStringLiteral("M-1"));
        data.SetSerialNum(QStringLiteral("S-9"));
        data.SetManufacturer(QStringLiteral("Acme"));
        data.SetDescription(QStringLiteral("Press\r\nwith feeder"));
        data.SetManufacturerDate(QDateTime(QDate(2021, 3, 15), QTime(12, 0)));
        return data;
    }

    CRiskZone* withMachine = nullptr;
};

TEST_F(MachineTableTest, OneTableOfTheAccessPointsWithMachines)
{
    document.DoPrintMachineInfoTableResum(&file);
    const RtfReader part = closed();
    const std::vector<RtfReader::Row> rows = part.rows();
    // Header, model row, description, manufacturer and build date; no limit group.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(ReportTest::cellTexts(rows[0]), (QStringList{QStringLiteral("ACCESS POINT IMAGE"), QStringLiteral("MACHINE INFORMATION")}));
    EXPECT_EQ(rows[0].edges(), (std::vector<int>{2551, 10206}));
    EXPECT_EQ(rows[1].edges(), (std::vector<int>{2551, 5102, 10206}));
    EXPECT_EQ(ReportTest::cellTexts(rows[1]).mid(1), (QStringList{QStringLiteral("Model and serial num.:"), QStringLiteral("M-1 - S-9")}));
    EXPECT_EQ(ReportTest::cellTexts(rows[2]).mid(1), (QStringList{QStringLiteral("Description.:"), QStringLiteral("Press\nwith feeder")}));
    EXPECT_EQ(ReportTest::cellTexts(rows[3]).mid(1), (QStringList{QStringLiteral("Manufacturer name:"), QStringLiteral("Acme")}));
    EXPECT_EQ(ReportTest::cellTexts(rows[4]).mid(1), (QStringList{QStringLiteral("Build Date:"), QStringLiteral("03, 2021")}));
    // The picture column is one cell merged down over the access point's rows.
    EXPECT_TRUE(rows[1].cells[0].has("clvmgf"));
    for (size_t r = 2; r < rows.size(); ++r)
        EXPECT_TRUE(rows[r].cells[0].has("clvmrg")) << r;
    const QString link = QStringLiteral("\"%1-Infeed\"").arg(withMachine->GetAccessPointTag());
    EXPECT_TRUE(part.source().contains(link.toLatin1())) << "the picture links to the access point's summary";
    EXPECT_FALSE(part.text().contains(QStringLiteral("Outfeed")));
}

TEST_F(MachineTableTest, NoTableWithoutMachines)
{
    withMachine->ClearMachineInfo();
    document.DoPrintMachineInfoTableResum(&file);
    document.DoPrintMachineInfo(&file, withMachine, 2551);
    document.DoPrintMachineInfo(&file, nullptr, 2551);
    const RtfReader part = closed();
    EXPECT_TRUE(part.rows().empty());
    EXPECT_TRUE(part.text().trimmed().isEmpty());
}

TEST(MachineInfoRows, LimitGroupsAreWrittenWhenTheyHoldText)
{
    struct Case
    {
        const char* name;
        std::function<void(MachineData&)> fill;
        QStringList addedRows; // title rows and limit rows after the fixed rows
    } cases[] = {
        {"nothing", [](MachineData&) {}, {}},
        {"temperature",
         [](MachineData& m) { m.SetELTemperature(QStringLiteral("5 to 40 C")); },
         {QStringLiteral("Environmental Limits"), QStringLiteral("Temperature:|5 to 40 C")}},
        // The cleaning methods count for the group but have no row of their own.
        {"cleaning only",
         [](MachineData& m) { m.SetELCleaningMethMat(QStringLiteral("Water")); },
         {QStringLiteral("Environmental Limits")}},
        {"two groups",
         [](MachineData& m) {
             m.SetConfinedSpaces(QStringLiteral("Tank"));
             m.SetMMAStartup(QStringLiteral("Key switch"));
             m.SetESVacuum(QStringLiteral("0.8 bar"));
         },
         {QStringLiteral("Modes of Machine Assessment"), QStringLiteral("Startup:|Key switch"),
          QStringLiteral("Energy Sources"), QStringLiteral("Vacuum:|0.8 bar"), QStringLiteral("Confined Spaces"),
          QStringLiteral("Confined Spaces:|Tank")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportTest::ReportPart part;
        CRiskZone& point = part.addZone(7);
        MachineData data;
        c.fill(data);
        point.SetMachineInfo(data);
        part.open();
        part.document.DoPrintMachineInfo(&part.file, &point, 2551);
        const std::vector<RtfReader::Row> rows = part.closed().rows();
        ASSERT_EQ(rows.size(), 4u + size_t(c.addedRows.size()));
        for (qsizetype i = 0; i < c.addedRows.size(); ++i) {
            const RtfReader::Row& row = rows[4 + size_t(i)];
            const bool title = !c.addedRows[i].contains(QLatin1Char('|'));
            EXPECT_EQ(row.cells.back().text.trimmed(), c.addedRows[i].section(QLatin1Char('|'), -1)) << i;
            if (title) {
                EXPECT_EQ(row.edges(), (std::vector<int>{2551, 10206})) << i;
                EXPECT_TRUE(row.cells[1].has("clcbpat2")) << "title rows are grey";
            } else {
                EXPECT_EQ(row.cells[1].text.trimmed(), c.addedRows[i].section(QLatin1Char('|'), 0, 0)) << i;
            }
        }
    }
}

TEST_F(MachineTableTest, ABuildDateThatCannotBeReadPrintsZeros)
{
    MachineData data = machine();
    data.SetManufacturerDate(QDateTime());
    withMachine->SetMachineInfo(data);
    document.DoPrintMachineInfo(&file, withMachine, 2551);
    const std::vector<RtfReader::Row> rows = closed().rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3].cells.back().text.trimmed(), QStringLiteral("00, 0000"));
}

} // namespace
