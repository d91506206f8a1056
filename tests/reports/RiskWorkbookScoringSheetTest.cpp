#include "WorkbookSheetFixture.h"
#include "riskdata/descAndFactor.h"
#include "riskdata/hrn_mat_value.h"
#include "riskdata/mapOfFactors.h"
#include "riskdata/min_max_range.h"
#include "riskdata/userDefHRN.h"

#include <gtest/gtest.h>

using namespace RisksAssessmentSpace;

namespace {

mapOfFactors scoringFactor(const QString& abbreviation, const QString& name, const std::vector<double>& values)
{
    mapOfFactors factor;
    factor.SetAbbreviation(abbreviation);
    factor.SetName(name);
    int id = 1;
    for (const double value : values) {
        factor.AddFactorValue(id, descAndFactor(QStringLiteral("%1 level %2").arg(abbreviation).arg(id), {}, value));
        ++id;
    }
    return factor;
}

std::vector<double> levels(int count)
{
    std::vector<double> values;
    for (int i = 1; i <= count; ++i)
        values.push_back(i);
    return values;
}

class ScoringSheet : public WorkbookSheetFixture
{
protected:
    ScoringSheet() : WorkbookSheetFixture(QStringLiteral("View HRN Scoring"))
    {
        app.userLocaleName = QStringLiteral("en_US");
        app.texts[{"MOVREK_UI", "COL_FACTOR"}] = QStringLiteral("Factor");
        scoring().ClearScoring(0);
    }

    userDefHRN& scoring() { return document.GetHRNFactorsObj(); }
    void addFactor(int id, const QString& abbreviation, const QString& name, const std::vector<double>& values)
    {
        ASSERT_EQ(scoring().AddFactorMap(id, scoringFactor(abbreviation, name, values)), 1);
    }
    void addBand(const QString& name, double min, double max)
    {
        int id = 0;
        min_max_range* band = scoring().AddHRNRange(name, id);
        ASSERT_NE(band, nullptr);
        band->SetMin(min);
        band->SetMax(max);
    }
    // Three ordinary factors and two bands.
    void productTemplate()
    {
        addFactor(1, QStringLiteral("FE"), QStringLiteral("Frequency"), {0.5, 1, 2.25});
        addFactor(2, QStringLiteral("PR"), QStringLiteral("Probability"), {1, 2});
        addFactor(3, QStringLiteral("NP"), QStringLiteral("Persons"), {1, 2, 4, 8});
        addBand(QStringLiteral("Low"), 0, 10.5);
        addBand(QStringLiteral("High"), 10.5, 1000);
    }
    int write() { return document.OutputScoringSheet(sheet, QStringLiteral("View HRN Scoring")); }


};

TEST_F(ScoringSheet, FactorTitlesInGroupsOfThreeColumnsAndTheHRNTitlesBelow)
{
    productTemplate();
    ASSERT_EQ(write(), 1);
    EXPECT_EQ(text(1, 3), "View HRN Scoring");
    EXPECT_EQ(texts(3, 1, 9), (QStringList{"FE - Frequency", "Factor", "", "PR - Probability", "Factor", "",
                                           "NP - Persons", "Factor", ""}));
    EXPECT_EQ(texts(21, 1, 4), (QStringList{"HRN Result", "Min.", "Max", ""}));
    for (const auto& [row, column] : {std::pair{3, 1}, {3, 2}, {3, 4}, {3, 8}, {21, 1}, {21, 3}}) {
        SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
        const ExcelCellStyle& title = style(row, column);
        EXPECT_TRUE(title.bold);
        EXPECT_EQ(title.fill, 0xC8C8C8u);
        EXPECT_EQ(title.fontSize, 10.0);
        EXPECT_EQ(title.vertical, Excel::xlCenter);
        EXPECT_EQ(title.horizontal, Excel::xlCenter);
        EXPECT_TRUE(title.wrap);
        EXPECT_EQ(title.borders[ExcelCellStyle::Top], Excel::xlThin);
    }
    EXPECT_EQ(sheet.CellsByPosition().count({3, 3}), 0u);
    EXPECT_EQ(sheet.CellsByPosition().count({3, 6}), 0u);
}

TEST_F(ScoringSheet, LevelsShadedInTurnWithTwoDecimalsOfTheUsersLocale)
{
    productTemplate();
    const struct
    {
        const char* locale;
        QStringList values;
    } cases[] = {{"en_US", {"0.50", "1.00", "2.25"}}, {"de_DE", {"0,50", "1,00", "2,25"}}};
    for (const auto& c : cases) {
        app.userLocaleName = QString::fromLatin1(c.locale);
        ExcelSheets otherSheets;
        CExcelWs written(otherSheets, QStringLiteral("View HRN Scoring"));
        document.OutputScoringSheet(written, QStringLiteral("View HRN Scoring"));
        for (int level = 0; level < 3; ++level) {
            EXPECT_EQ(written.CellsByPosition().at({4 + level, 2}).text, c.values[level]) << c.locale;
            EXPECT_EQ(written.CellsByPosition().at({4 + level, 1}).text, QStringLiteral("FE level %1").arg(level + 1));
        }
    }
    write();
    for (int row = 4; row <= 7; ++row)
        for (const int column : {4, 5, 7, 8}) {
            if (row > 5 && column < 7)
                continue;
            SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
            const ExcelCellStyle& level = style(row, column);
            EXPECT_EQ(level.fill, row % 2 ? 0xF5F5F5u : 0xFFFFFFu);
            EXPECT_FALSE(level.bold);
            EXPECT_TRUE(level.wrap);
            EXPECT_EQ(level.vertical, Excel::xlCenter);
            EXPECT_EQ(level.horizontal, column % 3 == 1 ? Excel::xlLeft : Excel::xlCenter);
            EXPECT_EQ(level.borders[ExcelCellStyle::Bottom], Excel::xlThin);
        }
    EXPECT_EQ(texts(6, 4, 5), (QStringList{"", ""}));
    EXPECT_EQ(sheet.ColumnWidth(4), 20.0);
    EXPECT_EQ(sheet.ColumnWidth(5), 8.0);
    EXPECT_EQ(sheet.ColumnWidth(8), 8.0);
}

TEST_F(ScoringSheet, CoefficientsAndLimitsKeepTheDecimalsTheyHave)
{
    addFactor(1, QStringLiteral("LO"), QStringLiteral("Likelihood"), {0.033, 0.5, 1234567.8, 0.1 + 0.2});
    addBand(QStringLiteral("Negligible"), 0.0165, 5);
    addBand(QStringLiteral("Extreme"), 500, 1e10);
    const struct
    {
        const char* locale;
        QStringList levels;
        QStringList limits;
    } cases[] = {{"en_US", {"0.033", "0.50", "1234567.80", "0.30"}, {"0.0165", "5", "500", "10,000,000,000"}},
                 {"de_DE", {"0,033", "0,50", "1234567,80", "0,30"}, {"0,0165", "5", "500", "10.000.000.000"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        app.userLocaleName = QString::fromLatin1(c.locale);
        ExcelSheets otherSheets;
        CExcelWs written(otherSheets, QStringLiteral("View HRN Scoring"));
        document.OutputScoringSheet(written, QStringLiteral("View HRN Scoring"));
        for (int level = 0; level < int(c.levels.size()); ++level)
            EXPECT_EQ(written.CellsByPosition().at({4 + level, 2}).text, c.levels[level]);
        EXPECT_EQ(written.CellsByPosition().at({22, 2}).text, c.limits[0]);
        EXPECT_EQ(written.CellsByPosition().at({22, 3}).text, c.limits[1]);
        EXPECT_EQ(written.CellsByPosition().at({23, 2}).text, c.limits[2]);
        EXPECT_EQ(written.CellsByPosition().at({23, 3}).text, c.limits[3]);
        // A number the spreadsheet computes with, grouped by the spreadsheet's own format.
        EXPECT_EQ(written.CellsByPosition().at({23, 3}).number, std::optional<double>(1e10));
        EXPECT_EQ(written.CellsByPosition().at({23, 3}).style.numberFormat, QStringLiteral("#,##0"));
        EXPECT_EQ(written.CellsByPosition().at({22, 2}).style.numberFormat, QStringLiteral("#,##0.00####"));
    }
}

TEST_F(ScoringSheet, BandsWithTheirLimitsBelowTheHRNTitles)
{
    productTemplate();
    write();
    EXPECT_EQ(texts(22, 1, 3), (QStringList{"Low", "0", "10.50"}));
    EXPECT_EQ(texts(23, 1, 3), (QStringList{"High", "10.50", "1,000"}));
    EXPECT_EQ(texts(24, 1, 3), (QStringList{"", "", ""}));
    EXPECT_EQ(style(23, 1).fill, 0xFFFFFFu);
    EXPECT_EQ(style(23, 1).horizontal, Excel::xlLeft);
    EXPECT_EQ(style(23, 3).horizontal, Excel::xlCenter);
    EXPECT_EQ(sheet.ColumnWidth(1), 40.0);
    EXPECT_EQ(sheet.ColumnWidth(3), 8.0);
    EXPECT_EQ(document.m_excelFormat.fillColor, 0xFFFFFFu);
    EXPECT_EQ(document.m_excelFormat.flags, 0x7u);
    EXPECT_EQ(document.m_excelFormat.rowHeight, 40.0);
}

TEST_F(ScoringSheet, FunctionFactorShowsItsFormulaAndTheMatrixCodesInTheirColours)
{
    addFactor(1, QStringLiteral("FE"), QStringLiteral("Frequency"), {1, 2});
    addFactor(2, QStringLiteral("SE"), QStringLiteral("Severity"), {1, 2, 3});
    addFactor(3, QStringLiteral("RN"), QStringLiteral("Risk number"), {1});
    ASSERT_EQ(scoring().SetSeverityFactor(2), 1);
    ASSERT_EQ(scoring().SetFunctionFactor(3, QStringLiteral("FE*SE")), 1);
    addBand(QStringLiteral("Unused band"), 0, 10);
    int code = 0;
    ASSERT_NE(scoring().AddHRNMatrixValue(QStringLiteral("Tolerable"), code, 0x00FFFF), nullptr);
    ASSERT_NE(scoring().AddHRNMatrixValue(QStringLiteral("Intolerable"), code, 0x0000FF), nullptr);
    write();

    EXPECT_EQ(texts(3, 1, 9), (QStringList{"FE - Frequency", "Factor", "", "SE - Severity", "Factor", "",
                                           "RN - Risk number", "", ""}));
    EXPECT_EQ(sheet.ColumnWidth(7), 40.0);
    EXPECT_EQ(text(4, 7), "FE*SE");
    // The formula takes the shade of the previous factor's last level.
    EXPECT_EQ(style(4, 7).fill, 0xFFFFFFu);
    EXPECT_EQ(style(4, 7).horizontal, Excel::xlLeft);
    EXPECT_EQ(texts(21, 1, 3), (QStringList{"HRN Result", "", ""}));
    EXPECT_EQ(texts(22, 1, 3), (QStringList{"Tolerable", "", ""}));
    EXPECT_EQ(texts(23, 1, 3), (QStringList{"Intolerable", "", ""}));
    EXPECT_EQ(style(22, 1).fill, 0x00FFFFu);
    EXPECT_EQ(style(23, 1).fill, 0x0000FFu);
    EXPECT_EQ(document.m_excelFormat.fillColor, 0xFFFFFFu);
}

TEST_F(ScoringSheet, LongFactorsMoveTheHRNBlockBelowTheirLastLevel)
{
    const struct
    {
        int levels;
        int hrnRow;
    } cases[] = {{3, 21}, {17, 21}, {18, 22}, {20, 24}};
    for (const auto& c : cases) {
        scoring().ClearScoring(0);
        addFactor(1, QStringLiteral("FE"), QStringLiteral("Frequency"), {1, 2});
        addFactor(2, QStringLiteral("LO"), QStringLiteral("Loss"), levels(c.levels));
        addBand(QStringLiteral("Low"), 0, 5);
        addBand(QStringLiteral("High"), 5, 50);
        addBand(QStringLiteral("Extreme"), 50, 100);
        ExcelSheets otherSheets;
        CExcelWs written(otherSheets, QStringLiteral("View HRN Scoring"));
        document.OutputScoringSheet(written, QStringLiteral("View HRN Scoring"));
        const auto at = [&](int row, int column) { return WorksheetTexts::Cell(written, row, column); };
        SCOPED_TRACE(testing::Message() << c.levels << " levels");
        for (int level = 1; level <= c.levels; ++level) {
            EXPECT_EQ(at(3 + level, 4), QStringLiteral("LO level %1").arg(level));
            EXPECT_EQ(at(3 + level, 5), QStringLiteral("%1.00").arg(level));
        }
        EXPECT_EQ(at(c.hrnRow, 1), "HRN Result");
        EXPECT_EQ(at(c.hrnRow + 1, 1), "Low");
        EXPECT_EQ(at(c.hrnRow + 3, 1), "Extreme");
        EXPECT_EQ(at(c.hrnRow + 3, 3), "100");
        EXPECT_EQ(at(4, 1), "FE level 1");
        EXPECT_EQ(at(5, 1), "FE level 2");
    }
}

TEST_F(ScoringSheet, TemplateWithoutFactorsShowsTheBandsAlone)
{
    addBand(QStringLiteral("Low"), 0, 5);
    EXPECT_EQ(write(), 1);
    EXPECT_EQ(texts(3, 1, 3), (QStringList{"", "", ""}));
    EXPECT_EQ(texts(21, 1, 3), (QStringList{"HRN Result", "Min.", "Max"}));
    EXPECT_EQ(texts(22, 1, 3), (QStringList{"Low", "0", "5"}));
}

} // namespace
