#include "DocumentTestHost.h"
#include "ScopedUserLocale.h"
#include "document/CMovrekDoc.h"
#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/ExcelWorkbook.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace {

class TitleBlock : public testing::Test
{
protected:
    TitleBlock()
    {
        app.userLocaleName = QStringLiteral("en_US");
        // A minute before midnight an hour east of Greenwich: the day differs from UTC's.
        clock.now = QDateTime(QDate(2026, 3, 5), QTime(23, 59, 59), QTimeZone(3600));
    }

    CExcelWs& addSheet() { return *ExcelAddSheet(ExcelGetSheets(workbook), 1, Excel::xlWorksheet); }
    static QString text(const CExcelWs& sheet, int row, int column)
    {
        const auto found = sheet.CellsByPosition().find({row, column});
        return found == sheet.CellsByPosition().end() ? QString() : found->second.text;
    }
    // The cells that hold a text.
    static std::map<std::pair<int, int>, QString> texts(const CExcelWs& sheet)
    {
        std::map<std::pair<int, int>, QString> written;
        for (const auto& [position, cell] : sheet.CellsByPosition()) {
            if (!cell.text.isEmpty())
                written[position] = cell.text;
        }
        return written;
    }

    DocumentTestHost::DocumentApp app;
    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    ExcelWorkbook workbook;
};

TEST_F(TitleBlock, LabelsTitleAndTimeInFourMergedAreas)
{
    app.texts[{"REPORT_MSG", "LABEL_TITLE"}] = QStringLiteral("Project title:");
    CExcelWs& sheet = addSheet();
    document.GenTimeAndTitleHeaderForExcelSheet(sheet, QStringLiteral("Safety Functions"));
    EXPECT_EQ(sheet.MergedAreas(), (std::vector<QRect>{QRect(QPoint(1, 1), QPoint(2, 1)),
                                                       QRect(QPoint(3, 1), QPoint(13, 1)),
                                                       QRect(QPoint(1, 2), QPoint(2, 2)),
                                                       QRect(QPoint(3, 2), QPoint(13, 2))}));
    EXPECT_EQ(texts(sheet), (std::map<std::pair<int, int>, QString>{{{1, 1}, "Project title:"},
                                                                    {{1, 3}, "Safety Functions"},
                                                                    {{2, 1}, "Generated On"},
                                                                    {{2, 3}, "Thu Mar 05 23:59:59 2026"}}));
    // Only the title is set in a font of its own.
    const ExcelCellStyle& title = sheet.Cell(1, 3).style;
    EXPECT_TRUE(title.bold);
    EXPECT_EQ(title.fontSize, 12.0);
    EXPECT_EQ(sheet.Cell(1, 13).style, title) << "the whole merged title";
    for (const auto& [row, column] : {std::pair{1, 1}, {2, 1}, {2, 3}})
        EXPECT_EQ(sheet.Cell(row, column).style, ExcelCellStyle()) << row << ", " << column;
    EXPECT_TRUE(sheet.ColumnWidths().empty());
    EXPECT_TRUE(sheet.RowHeights().empty());
}

TEST_F(TitleBlock, AnEmptyTitleStillGetsItsMergedBoldCells)
{
    CExcelWs& sheet = addSheet();
    document.GenTimeAndTitleHeaderForExcelSheet(sheet, QString());
    EXPECT_EQ(sheet.MergedAreas().size(), 4u);
    EXPECT_EQ(sheet.MergedAreas()[1], QRect(QPoint(3, 1), QPoint(13, 1)));
    EXPECT_EQ(text(sheet, 1, 3), "");
    EXPECT_TRUE(sheet.Cell(1, 3).style.bold);
    EXPECT_EQ(sheet.Cell(1, 3).style.fontSize, 12.0);
    EXPECT_EQ(text(sheet, 1, 1), "Title:");
    EXPECT_EQ(text(sheet, 2, 1), "Generated On");
}

TEST_F(TitleBlock, EachSheetShowsTheTimeOfItsOwnWriting)
{
    CExcelWs& first = addSheet();
    document.GenTimeAndTitleHeaderForExcelSheet(first, QStringLiteral("View HRN Scoring"));
    clock.now = clock.now.addSecs(1);
    CExcelWs& second = addSheet();
    document.GenTimeAndTitleHeaderForExcelSheet(second, QStringLiteral("Safety Functions"));
    EXPECT_EQ(text(first, 2, 3), "Thu Mar 05 23:59:59 2026");
    EXPECT_EQ(text(second, 2, 3), "Fri Mar 06 00:00:00 2026");
}

TEST_F(TitleBlock, DayAndMonthNamesAreTheUsersNotTheProcesss)
{
    // The process speaks German while the user reads English ...
    const ScopedUserLocale process("de_DE.UTF-8");
    CExcelWs& english = addSheet();
    document.GenTimeAndTitleHeaderForExcelSheet(english, QStringLiteral("Access Points"));
    EXPECT_EQ(text(english, 2, 3), "Thu Mar 05 23:59:59 2026");
    // ... and the other way round.
    app.userLocaleName = QStringLiteral("de_DE");
    const ScopedUserLocale englishProcess("C");
    CExcelWs& german = addSheet();
    document.GenTimeAndTitleHeaderForExcelSheet(german, QStringLiteral("Access Points"));
    const QString time = text(german, 2, 3);
    EXPECT_TRUE(time.startsWith(QStringLiteral("Do"))) << time.toStdString();
    EXPECT_TRUE(time.contains(QStringLiteral("März 05 23:59:59 2026"))) << time.toStdString();
}

} // namespace
