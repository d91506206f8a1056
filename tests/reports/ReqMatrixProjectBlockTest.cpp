#include "RecordingApp.h"
#include "document/CMovrekDoc.h"
#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/XlsWorkbook.h"
#include "reports/workbooks/ReqMatrix.h"

#include <gtest/gtest.h>

#include <QTimeZone>

using namespace LayoutMatrixSpace;

namespace {

struct BlockMatrix : ReqMatrix
{
    using ReqMatrix::EmitProjectInformation;

    BlockMatrix(CMovrekDoc& document, XlsWorkbook& workbook)
    {
        m_pDoc = &document;
        PrepareFonts(workbook);
    }
    const XlsFormat* boldLeftNoBorder() const { return m_xfBoldLeftNoBorder; }
};

class ProjectBlock : public testing::Test
{
protected:
    ProjectBlock()
    {
        document.SetPrjResponsible(QStringLiteral("Ana Ruiz"));
        document.SetPrjCompany(QStringLiteral("Prensas SA"));
        // Noon in local time, so the day is the same in every time zone.
        document.SetPrjTime(QDateTime(QDate(2024, 3, 7), QTime(12, 0)));
        document.GetDefaultRespVal().setName(QStringLiteral("Jon Val"));
        document.GetDefaultRespVal().setCompany(QStringLiteral("Checks Ltd"));
        document.SetValidationTime(QDateTime(QDate(2025, 11, 30), QTime(12, 0)));
        document.GetMachineData().SetModel(QStringLiteral("PX-200"));
        document.GetMachineData().SetSerialNum(QStringLiteral("SN 42"));
        document.SetProjectDescription(QStringLiteral("Press line"));
    }

    // The texts of the block's rows at (2, 1), column by column from the block's first.
    std::vector<QStringList> rows() const
    {
        std::vector<QStringList> texts;
        for (int row = 2; row < 5; ++row) {
            QStringList line;
            for (int column = 1; column < 8; ++column)
                line << sheet->Text(row, column);
            texts.push_back(line);
        }
        return texts;
    }

    RecordingApp app;
    CMovrekDoc document;
    XlsWorkbook book;
    XlsWorksheet* sheet = book.AddSheet(QStringLiteral("Matrix"));
    BlockMatrix matrix{document, book};
};

TEST_F(ProjectBlock, LabelsAndValuesByWhoseDataTheSheetShows)
{
    const QStringList right0{"Machine Model:", "PX-200", "", ""};
    const QStringList right1{"Serial Number:", "SN 42", "", ""};
    const QStringList right2{"Project Description:", "Press line", "", ""};
    const auto block = [&](QStringList left0, QStringList left1, QStringList left2) {
        return std::vector<QStringList>{left0 + right0, left1 + right1, left2 + right2};
    };
    const struct
    {
        int printing;
        std::vector<QStringList> rows;
    } cases[] = {
        {ReqMatrix::XLS_PRINT_MATRIX,
         block({"Responsible:", "Ana Ruiz", ""}, {"Company:", "Prensas SA", ""}, {"Date:", "07/03/2024", ""})},
        {ReqMatrix::XLS_PRINT_VALIDATION,
         block({"Responsible:", "Jon Val", ""}, {"Company:", "Checks Ltd", ""}, {"Date:", "30/11/2025", ""})},
        {ReqMatrix::XLS_PRINT_PLMATRIX,
         block({"Responsible:", "Ana Ruiz", ""}, {"Company:", "Prensas SA", ""}, {"Date:", "07/03/2024", ""})},
        {3, block({"", "", ""}, {"", "", ""}, {"", "", ""})},
    };
    for (const auto& c : cases) {
        XlsWorkbook book;
        sheet = book.AddSheet(QStringLiteral("Matrix"));
        BlockMatrix matrix(document, book);
        EXPECT_EQ(matrix.EmitProjectInformation(sheet, ReqMatrix::XLSPrinting(c.printing), 2, 1), 1);
        EXPECT_EQ(rows(), c.rows) << "printing " << c.printing;
        const std::vector<QRect> values = sheet->Model().MergedAreas();
        // Model areas count from 1: the right-hand values over columns 6 to 8 (c + 4 to c + 6).
        std::vector<QRect> expected;
        if (c.printing != 3) {
            for (int row = 3; row < 6; ++row)
                expected.push_back(QRect(QPoint(3, row), QPoint(4, row)));
        }
        for (int row = 3; row < 6; ++row)
            expected.push_back(QRect(QPoint(6, row), QPoint(8, row)));
        EXPECT_EQ(values, expected) << "printing " << c.printing;
    }
}

TEST_F(ProjectBlock, EveryCellIsBoxedMediumAndTheLabelColumnsAreGrey)
{
    ASSERT_EQ(matrix.EmitProjectInformation(sheet, ReqMatrix::XLS_PRINT_MATRIX, 2, 1), 1);
    const int medium = Excel::xlMedium;
    const ExcelCellStyle written = book.StyleOf(matrix.boldLeftNoBorder());
    EXPECT_TRUE(written.bold);
    EXPECT_EQ(written.fontName, "Calibri");
    for (int row = 2; row < 5; ++row) {
        for (int column = 1; column < 8; ++column) {
            const ExcelCellStyle& style = sheet->Model().Cell(row + 1, column + 1).style;
            EXPECT_EQ(style.borders, (std::array<int, 4>{medium, medium, medium, medium})) << row << "," << column;
            const bool label = column == 1 || column == 4;
            EXPECT_EQ(style.fill, label ? std::optional(book.ColorRef(Xls::ColorGrey25)) : std::nullopt)
                << row << "," << column;
            // The cells under a merge are blanks the box made, in the sheet's default look.
            const bool merged = column == 3 || column == 6 || column == 7;
            EXPECT_EQ(style.bold, !merged) << row << "," << column;
            EXPECT_EQ(style.horizontal, merged ? Excel::xlGeneral : written.horizontal) << row << "," << column;
        }
    }
    // Nothing outside the block.
    EXPECT_EQ(sheet->Model().CellsByPosition().size(), 21u);
}

TEST_F(ProjectBlock, LabelsComeFromTheLanguageTexts)
{
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("IDC_SRESPONSABLE")}] = QStringLiteral("Responsable:");
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_PRJDESC")}] = QStringLiteral("Descripción:");
    ASSERT_EQ(matrix.EmitProjectInformation(sheet, ReqMatrix::XLS_PRINT_MATRIX, 0, 0), 1);
    EXPECT_EQ(sheet->Text(0, 0), "Responsable:");
    EXPECT_EQ(sheet->Text(2, 3), "Descripción:");
    EXPECT_EQ(sheet->Text(1, 0), "Company:");
}

TEST_F(ProjectBlock, ATimeThatCannotBeConvertedGivesZerosAndEmptyTextsStillMerge)
{
    document.SetPrjTime(QDateTime());
    document.SetPrjResponsible(QString());
    document.SetProjectDescription(QString());
    ASSERT_EQ(matrix.EmitProjectInformation(sheet, ReqMatrix::XLS_PRINT_MATRIX, 0, 0), 1);
    EXPECT_EQ(sheet->Text(2, 1), "00/00/0000");
    EXPECT_EQ(sheet->Text(0, 1), "");
    EXPECT_EQ(sheet->Model().CellsByPosition().count({1, 2}), 1u);
    EXPECT_EQ(sheet->Model().MergedAreas().size(), 6u);
}

TEST_F(ProjectBlock, TheDateIsTheLocalDayOfTheTime)
{
    // The last minute of a day in UTC is a day earlier or later in most zones; the block
    // shows the day where the user is.
    const QDateTime utc(QDate(2024, 12, 31), QTime(23, 59), QTimeZone::utc());
    document.SetPrjTime(utc);
    ASSERT_EQ(matrix.EmitProjectInformation(sheet, ReqMatrix::XLS_PRINT_MATRIX, 0, 0), 1);
    const QDate local = utc.toLocalTime().date();
    EXPECT_EQ(sheet->Text(2, 1), QString::asprintf("%02d/%02d/%04d", local.day(), local.month(), local.year()));
}

TEST_F(ProjectBlock, ANullSheetWritesNothing)
{
    EXPECT_EQ(matrix.EmitProjectInformation(nullptr, ReqMatrix::XLS_PRINT_MATRIX, 0, 0), 0);
    EXPECT_TRUE(sheet->Model().CellsByPosition().empty());
}

} // namespace
