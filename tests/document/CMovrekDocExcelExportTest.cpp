#include "../riskdata/ZoneTestSupport.h"
#include "WorkbookApp.h"
#include "XlsxSheetReader.h"

#include "document/CMovrekDoc.h"
#include "riskdata/userDefHRN.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace RisksAssessmentSpace;

namespace {

// A project of one access point ("Infeed": hazards 7, 3 and 1 in the modes "Normal" and
// "Setting" and in the step "Step 1" of the task "Cleaning") whose scoring has one red band.
class AssessmentWorkbook : public ::testing::Test
{
protected:
    AssessmentWorkbook()
    {
        document.SetPrjName(QStringLiteral("Press line"));
        userDefHRN& scoring = document.GetHRNFactorsObj();
        scoring.AddHRNRange(QStringLiteral("High risk"), band);
        scoring.SetHRNColor(band, 0x0000FF);
        zone = ZoneTest::makeZone().release();
        document.GetAccessPointsArray().Add(std::unique_ptr<CRiskZone>(zone));
    }

    QString Cell(const XlsxCells& cells, quint32 row, quint32 column) const
    {
        const auto found = cells.find({row, column});
        return found == cells.end() ? QString() : found->second.text;
    }

    WorkbookApp app;
    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    CRiskZone* zone = nullptr;
    int band = 0;
};

} // namespace

TEST_F(AssessmentWorkbook, EveryHazardOfEveryModeAndStepIsARowWithItsBands)
{
    RiskData& scored = *ZoneTest::modeNamed(*zone, QStringLiteral("Setting"))->GetAt(1);
    scored.SetHRNi(band);
    ASSERT_EQ(document.OnExcelExport(), 1);
    ASSERT_EQ(app.opened.size(), 1u);
    EXPECT_TRUE(app.opened[0].startsWith(QDir(app.tempFolder).filePath(QStringLiteral("Press line-"))));
    const XlsxCells cells = readXlsxSheet(app.opened[0]);
    EXPECT_EQ(Cell(cells, 0, 0), QStringLiteral("Access point"));
    EXPECT_EQ(Cell(cells, 0, 10), QStringLiteral("Gap HRN"));
    // Three modes or steps of three hazards each, in the project's order.
    EXPECT_EQ(Cell(cells, 9, 4), QStringLiteral("1@Step 1"));
    EXPECT_EQ(Cell(cells, 10, 0), QString()) << "no row beyond the last hazard";
    EXPECT_EQ(Cell(cells, 1, 0), QStringLiteral("Infeed"));
    EXPECT_EQ(Cell(cells, 1, 1), QStringLiteral("Normal"));
    EXPECT_EQ(Cell(cells, 1, 2), QStringLiteral("7"));
    EXPECT_EQ(Cell(cells, 1, 5), QStringLiteral("Yes"));
    EXPECT_EQ(Cell(cells, 1, 7), QStringLiteral("1")) << "the hazards of Normal carry one measure";
    EXPECT_EQ(Cell(cells, 7, 1), QStringLiteral("Cleaning / Step 1"));
    // The scored hazard's initial band, in the band's colour; the others have none.
    EXPECT_EQ(Cell(cells, 5, 4), QStringLiteral("3@Setting"));
    EXPECT_EQ(Cell(cells, 5, 6), QStringLiteral("High risk"));
    const std::vector<XlsxStyle> styles = readXlsxStyles(app.opened[0]);
    ASSERT_LT(size_t(cells.at({5, 6}).style), styles.size());
    EXPECT_EQ(styles[size_t(cells.at({5, 6}).style)].fill, QStringLiteral("FF0000"));
    EXPECT_EQ(Cell(cells, 4, 6), QString());
}

TEST_F(AssessmentWorkbook, AWorkbookTheDesktopDoesNotTakeIsNotLeftBehind)
{
    app.openAnswer = 0;
    EXPECT_EQ(document.OnExcelExport(), 0);
    EXPECT_TRUE(QDir(app.tempFolder).entryList(QDir::Files).isEmpty());
    app.tempFolder = QDir(app.tempFolder).filePath(QStringLiteral("missing"));
    app.openAnswer = 1;
    EXPECT_EQ(document.OnExcelExport(), 0);
    EXPECT_EQ(app.opened.size(), 1u) << "nothing handed over without a folder to write to";
}
