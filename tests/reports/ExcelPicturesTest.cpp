#include "PictureSamples.h"
#include "reports/spreadsheets/ExcelPictures.h"
#include "reports/spreadsheets/ExcelSheetLink.h"
#include "reports/spreadsheets/ExcelWorkbook.h"
#include "serialization/CPicture.h"
#include "serialization/ImageUtils.h"

#include <gtest/gtest.h>

namespace {

class ExcelPictures : public testing::Test
{
protected:
    ExcelWorkbook workbook;
    CExcelWs& sheet = *ExcelAddSheet(ExcelGetSheets(workbook), 1, Excel::xlWorksheet);
    CExcelRange range(int row1, int column1, int row2, int column2)
    {
        return ExcelGetRange(sheet.Cells(), row1, column1, row2, column2);
    }
};

void expectPlacement(const CExcelWs::Picture& picture, int row, int column, QSizeF size, double top, double left)
{
    EXPECT_EQ(picture.row, row);
    EXPECT_EQ(picture.column, column);
    ASSERT_TRUE(picture.size);
    EXPECT_DOUBLE_EQ(picture.size->width(), size.width());
    EXPECT_DOUBLE_EQ(picture.size->height(), size.height());
    EXPECT_DOUBLE_EQ(picture.top, top);
    EXPECT_DOUBLE_EQ(picture.left, left);
    EXPECT_TRUE(samePixels(QImage::fromData(picture.png, "PNG"), testBitmap()));
}

TEST(FitPictureInRange, KeepsClearOfTheRangesEdges)
{
    const PicturePlacement placement = FitPictureInRange(3, 15.0, 100.0);
    EXPECT_DOUBLE_EQ(placement.width, 96.0);
    EXPECT_DOUBLE_EQ(placement.height, 43.8);
    EXPECT_DOUBLE_EQ(placement.top, 1.5);
    EXPECT_DOUBLE_EQ(placement.left, 1.5);
}

TEST_F(ExcelPictures, APictureInARangeFillsItsRowsAndColumns)
{
    const CPicture picture(testBitmap());
    // Two default columns of 48 points over three default rows of 15 points.
    ASSERT_EQ(ExcelInsertPictureInRange(sheet, range(4, 2, 6, 3), &picture, "hazard"), 1);
    // Rows of 10, 20 and 30 points hold 60.
    sheet.SetRowHeight(8, 10.0);
    sheet.SetRowHeight(9, 20.0);
    sheet.SetRowHeight(10, 30.0);
    sheet.SetColumnWidth(5, 25.0);
    ASSERT_EQ(ExcelInsertPictureInRange(sheet, range(8, 5, 10, 5), &picture, "hazard"), 1);
    ASSERT_EQ(sheet.Pictures().size(), 2u);
    expectPlacement(sheet.Pictures()[0], 4, 2, QSizeF(92.0, 43.8), 1.5, 1.5);
    expectPlacement(sheet.Pictures()[1], 8, 5, QSizeF(131.0, 58.8), 1.5, 1.5);
}

TEST_F(ExcelPictures, APictureInACellMakesItsColumnAndRowLargeEnough)
{
    const CPicture picture(testBitmap());
    ASSERT_EQ(ExcelInsertPictureInCell(sheet, range(3, 2, 3, 2), &picture, "safeguard", 130, 130, 25.7f, 3, 1), 1);
    EXPECT_EQ(sheet.ColumnWidth(2), 25.0);
    EXPECT_DOUBLE_EQ(sheet.RowHeight(3), 133.0);
    ASSERT_EQ(sheet.Pictures().size(), 1u);
    expectPlacement(sheet.Pictures()[0], 3, 2, QSizeF(130.0, 130.0), 3.0, 1.0);
}

TEST_F(ExcelPictures, NoPictureOrNoImagePlacesNothing)
{
    const CPicture empty;
    for (const CPicture* picture : {static_cast<const CPicture*>(nullptr), &empty}) {
        EXPECT_EQ(ExcelInsertPictureInRange(sheet, range(1, 1, 3, 2), picture, "p"), 0);
        EXPECT_EQ(ExcelInsertPictureInCell(sheet, range(1, 1, 1, 1), picture, "p", 130, 130, 25, 3, 1), 0);
    }
    EXPECT_TRUE(sheet.Pictures().empty());
    EXPECT_TRUE(sheet.ColumnWidths().empty());
    EXPECT_TRUE(sheet.RowHeights().empty());

    // An icon has an image but no PNG: the cell is sized before that shows.
    QByteArray ico;
    ASSERT_TRUE(SaveImageToBytes(testBitmap(16, 16), ico, "ICO"));
    const CPicture icon(reinterpret_cast<const unsigned char*>(ico.constData()), unsigned(ico.size()));
    ASSERT_TRUE(icon.GetHandle());
    EXPECT_EQ(ExcelInsertPictureInRange(sheet, range(1, 1, 3, 2), &icon, "p"), 0);
    EXPECT_EQ(ExcelInsertPictureInCell(sheet, range(2, 4, 2, 4), &icon, "p", 60, 40, 12, 2, 1), 0);
    EXPECT_TRUE(sheet.Pictures().empty());
    EXPECT_EQ(sheet.ColumnWidth(4), 12.0);
    EXPECT_DOUBLE_EQ(sheet.RowHeight(2), 42.0);
}

TEST_F(ExcelPictures, OnlyPngPicturesOfSomeSizeArePlaced)
{
    EXPECT_EQ(PngPixelSize(testPng()), QSize(4, 3));
    EXPECT_TRUE(PngPixelSize(testPng().left(20)).isEmpty());
    const PicturePlacement placement{50.0, 40.0, 1.0, 2.0};
    EXPECT_EQ(ExcelAddPicture("not a picture", sheet, range(1, 1, 1, 1), placement), 0);
    EXPECT_EQ(ExcelAddPicture(QByteArray("\x89PNG\r\n\x1A\n", 8), sheet, range(1, 1, 1, 1), placement), 0);
    // A range too small for the margins leaves no picture to see.
    EXPECT_EQ(ExcelAddPicture(testPng(), sheet, range(1, 1, 1, 1), FitPictureInRange(1, 1.0, 3.0)), 0);
    EXPECT_TRUE(sheet.Pictures().empty());
    EXPECT_EQ(ExcelAddPicture(testPng(), sheet, range(2, 3, 4, 5), placement), 1);
    ASSERT_EQ(sheet.Pictures().size(), 1u);
    expectPlacement(sheet.Pictures()[0], 2, 3, QSizeF(50.0, 40.0), 1.0, 2.0);
}

TEST_F(ExcelPictures, ColumnWidthsAreWholeCharactersOverTheRange)
{
    ExcelSetColumnWidth(range(1, 2, 5, 4), 40);
    EXPECT_EQ(sheet.ColumnWidths(), (std::map<int, double>{{2, 40.0}, {3, 40.0}, {4, 40.0}}));
}

TEST(ExcelSheetLink, QuotesTheSheetNameAndDoublesItsApostrophes)
{
    EXPECT_EQ(ExcelSheetLink("Safety Functions", 5), "'Safety Functions'!A5");
    EXPECT_EQ(ExcelSheetLink("Mesures d'urgence", 12), "'Mesures d''urgence'!A12");
    EXPECT_EQ(ExcelSheetLink("a''b", 1), "'a''''b'!A1");
}

} // namespace
