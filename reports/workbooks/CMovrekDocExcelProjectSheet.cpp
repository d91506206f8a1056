#include "document/CMovrekDoc.h"

#include "document/ReportProjectFacts.h"
#include "reports/spreadsheets/CExcelRange.h"
#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/ExcelCellFormat.h"
#include "reports/spreadsheets/ExcelWriters.h"
#include "reports/workbooks/WorkbookLabels.h"

namespace {

constexpr quint32 projectSheetGrey = 0xC8C8C8;
constexpr quint32 projectSheetWhite = 0xFFFFFF;

// Labels and values: wrapped, centred vertically, left-aligned, columns fitted to them.
void projectSheetColumn(CExcelWs& sheet, int row, int column, const QStringList& texts, const ExcelCellFormat& format)
{
    ExcelWriteCell(sheet, row, column, texts, true, true, Excel::xlCenter, Excel::xlLeft, format);
}

} // namespace

int CMovrekDoc::OutputPrjInfoSheet(CExcelWs& sheet)
{
    ExcelCellFormat& format = m_excelFormat;
    format.flags = ExcelCellFormat::AllBorders | ExcelCellFormat::BorderAround | ExcelCellFormat::Fill;
    format.fillColor = projectSheetGrey;
    const QStringList labels = WorkbookLabelTexts({
        {"MOVREK_UI", "IDC_SPROJECTDATA", "Project Data:"},
        {"REPORT_MSG", "PRJNAME_LABEL", "Project Name:"},
        {"REPORT_MSG", "COMPANYPRJ_LABEL", "Company in charge of Project:"},
        {"REPORT_MSG", "AUTH_LABEL", "Project author:"},
        {"REPORT_MSG", "PRJDATE_LABEL", "Project Date:"},
        {"REPORT_MSG", "FILE_NAME", "File Name:"},
        {"REPORT_MSG", "LASTM_LABEL", "Last modification:"},
        {"REPORT_MSG", "PRINTDATE_LABEL", "Print Date:"},
        {"REPORT_MSG", "SOFTVER_LABEL", "Software Version:"},
        {"REPORT_MSG", "ISOVER_LABEL", "Standard Version:"},
        {"MOVREK_UI", "IDC_SMACHINEDATA", "Machine Data:"},
        {"REPORT_MSG", "MODSN_LABEL", "Model and Serial Num.:"},
        {"REPORT_MSG", "MDESC_LABEL", "Description:"},
        {"REPORT_MSG", "FABNAME_LABEL", "Manufacturer Name:"},
        {"MOVREK_UI", "IDC_SMACHINEBUILDDATE", "Build Date:"},
    });

    const CExcelRange cells = sheet.Cells();
    ExcelGetCell(cells, 1, 1).SetColumnWidth(32);
    const CExcelRange projectTitle = ExcelGetCell(cells, 1, 2);
    ExcelApplyCellFormat(projectTitle, format);
    projectTitle.SetColumnWidth(50);
    projectSheetColumn(sheet, 1, 1, labels, format);

    format.fillColor = projectSheetWhite;
    // Only the ISO 13849-1 set names its two standards alone; the other sets list the
    // American ones too.
    const QString standards = ReportStandardsText(GetNormativeGraph() == 0 ? 0 : 1);
    projectSheetColumn(sheet, 2, 2,
                       {GetPrjName(), GetPrjCompany(), GetPrjResponsible(),
                        ReportProjectFacts::DayMonthYear(GetPrjTime()), GetTitle(),
                        ReportProjectFacts::LastModification(GetPathName()),
                        // The day of the document's clock where the user is, never the UTC one,
                        // which is another day near midnight.
                        ReportProjectFacts::DayMonthYear(now().date()), ReportProjectFacts::ProgramVersion(),
                        standards},
                       format);

    const CExcelRange machineTitle = ExcelGetCell(cells, 11, 2);
    ExcelApplyCellFormat(machineTitle, format);
    ExcelSetInteriorColor(machineTitle, projectSheetGrey);
    projectSheetColumn(sheet, 12, 2,
                       {GetPrjMachineModel() + QLatin1Char('-') + GetPrjMachineSerial(), GetPrjMachineDesc(),
                        GetPrjManufacturer(), ReportProjectFacts::Year(GetPrjMachineBuildTime())},
                       format);

    format.flags |= ExcelCellFormat::Bold;
    ExcelApplyFontFormat(ExcelGetCell(cells, 1, 1), format);
    ExcelApplyFontFormat(ExcelGetCell(cells, 11, 1), format);
    format.flags &= ~quint32(ExcelCellFormat::Bold);
    return 1;
}
