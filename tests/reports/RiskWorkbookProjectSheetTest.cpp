#include "WorkbookSheetFixture.h"
#include "document/ReportProjectFacts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

namespace {

class ProjectSheet : public WorkbookSheetFixture
{
protected:
    ProjectSheet() : WorkbookSheetFixture(QStringLiteral("Project Information"))
    {
        // Half past midnight an hour east of Greenwich: still the day before in UTC.
        clock.now = QDateTime(QDate(2026, 3, 15), QTime(0, 30), QTimeZone(3600));
        document.SetPrjName(QStringLiteral("Press line 4"));
        document.SetPrjCompany(QStringLiteral("Prensas SA"));
        document.SetPrjResponsible(QStringLiteral("Ana Ruiz"));
        // Noon in local time, so the day is the same in every time zone.
        document.SetPrjTime(QDateTime(QDate(2024, 3, 7), QTime(12, 0)));
        document.SetTitle(QStringLiteral("Line 4.zub"));
        document.GetMachineData().SetModel(QStringLiteral("PX-200"));
        document.GetMachineData().SetSerialNum(QStringLiteral("SN 42"));
        document.GetMachineData().SetDescription(QStringLiteral("Hydraulic press"));
        document.SetPrjManufacturer(QStringLiteral("Hidra GmbH"));
        document.GetMachineData().SetManufacturerDate(QDateTime(QDate(2019, 6, 1), QTime(12, 0)));
    }

    QStringList column(int column) const { return WorksheetTexts::Column(sheet, column, 1, 15); }
};

TEST_F(ProjectSheet, LabelsBesideTheProjectAndMachineData)
{
    app.texts[{"REPORT_MSG", "PRJNAME_LABEL"}] = QStringLiteral("Projektname:");
    ASSERT_EQ(document.OutputPrjInfoSheet(sheet), 1);

    EXPECT_EQ(column(1), (QStringList{"Project Data:", "Projektname:", "Company in charge of Project:",
                                      "Project author:", "Project Date:", "File Name:", "Last modification:",
                                      "Print Date:", "Software Version:", "Standard Version:", "Machine Data:",
                                      "Model and Serial Num.:", "Description:", "Manufacturer Name:", "Build Date:"}));
    EXPECT_EQ(column(2), (QStringList{"", "Press line 4", "Prensas SA", "Ana Ruiz", "07/03/2024", "Line 4.zub",
                                      // Never saved: no file to date.
                                      "", "15/03/2026", ReportProjectFacts::ProgramVersion(),
                                      "ISO 13849-1:2015; ISO 13849-2:2012; ISO 12100:2010", "", "PX-200-SN 42",
                                      "Hydraulic press", "Hidra GmbH", "2019"}));
}

TEST_F(ProjectSheet, PrintDateIsTheLocalDayOfTheDocumentsClock)
{
    // The same instant seen from the west is still the 14th there.
    const struct
    {
        QDateTime now;
        const char* shown;
    } cases[] = {
        {QDateTime(QDate(2026, 3, 15), QTime(0, 30), QTimeZone(3600)), "15/03/2026"},
        {QDateTime(QDate(2026, 3, 15), QTime(0, 30), QTimeZone(13 * 3600 + 45 * 60)), "15/03/2026"},
        {QDateTime(QDate(2026, 3, 14), QTime(23, 30), QTimeZone(-3600)), "14/03/2026"},
    };
    for (const auto& c : cases) {
        clock.now = c.now;
        ExcelSheets otherSheets;
        CExcelWs written(otherSheets, QStringLiteral("Project Information"));
        document.OutputPrjInfoSheet(written);
        EXPECT_EQ(written.CellsByPosition().at({8, 2}).text, c.shown) << c.now.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(ProjectSheet, StandardsOfTheNormSet)
{
    const QString iso = QStringLiteral("ISO 13849-1:2015; ISO 13849-2:2012; ISO 12100:2010");
    const QString ansi = QStringLiteral("ANSI/B11.0; ANSI/RIA TR15.306; ISO 13849-1:2015; ISO 13849-2:2012; ISO 12100:2010");
    const struct
    {
        int normSet;
        QString shown;
    } cases[] = {{0, iso}, {1, ansi}, {2, ansi}};
    for (const auto& c : cases) {
        document.SetNormativeGraph(c.normSet);
        ExcelSheets otherSheets;
        CExcelWs written(otherSheets, QStringLiteral("Project Information"));
        document.OutputPrjInfoSheet(written);
        EXPECT_EQ(written.CellsByPosition().at({10, 2}).text, c.shown) << c.normSet;
    }
}

TEST_F(ProjectSheet, MissingSerialAndTimesThatCannotBeConverted)
{
    document.GetMachineData().SetModel(QStringLiteral("X1"));
    document.GetMachineData().SetSerialNum(QString());
    document.GetMachineData().SetManufacturerDate(QDateTime());
    document.SetPrjTime(QDateTime());
    document.OutputPrjInfoSheet(sheet);
    EXPECT_EQ(text(12, 2), "X1-");
    EXPECT_EQ(text(15, 2), "0000");
    EXPECT_EQ(text(5, 2), "00/00/0000");
}

TEST_F(ProjectSheet, LastModificationOfTheSavedFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Line 4.zub"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("project");
    ASSERT_TRUE(file.flush());
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2025, 11, 30), QTime(12, 0)), QFileDevice::FileModificationTime));
    file.close();
    document.SetPathName(path);
    document.OutputPrjInfoSheet(sheet);
    EXPECT_EQ(text(7, 2), "30/11/2025");
}

TEST_F(ProjectSheet, GreyLabelsWhiteValuesBoldTitlesAndTheFormatLeftWithoutBold)
{
    document.m_excelFormat.flags = ExcelCellFormat::Bold | ExcelCellFormat::Italic;
    document.m_excelFormat.fontSize = 9.0;
    document.OutputPrjInfoSheet(sheet);

    const std::array<int, 4> framed{Excel::xlThin, Excel::xlThin, Excel::xlThin, Excel::xlThin};
    for (int row = 1; row <= 15; ++row) {
        const bool title = row == 1 || row == 11;
        for (int column = 1; column <= 2; ++column) {
            const ExcelCellStyle& cell = style(row, column);
            SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
            EXPECT_EQ(cell.fill, column == 1 || title ? 0xC8C8C8u : 0xFFFFFFu);
            EXPECT_EQ(cell.borders, framed);
            EXPECT_EQ(cell.bold, column == 1 && title);
            EXPECT_FALSE(cell.italic);
            EXPECT_EQ(cell.fontSize, 9.0);
            if (column == 2 && title)
                continue;
            EXPECT_TRUE(cell.wrap);
            EXPECT_EQ(cell.vertical, Excel::xlCenter);
            EXPECT_EQ(cell.horizontal, Excel::xlLeft);
        }
    }
    EXPECT_EQ(document.m_excelFormat.flags, 0x7u);
    EXPECT_EQ(document.m_excelFormat.fillColor, 0xFFFFFFu);
    // What the sheet does not set stays as the sheets before it left it.
    EXPECT_EQ(document.m_excelFormat.fontSize, 9.0);
}

} // namespace
