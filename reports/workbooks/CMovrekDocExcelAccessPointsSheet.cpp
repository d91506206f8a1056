#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/ReportProjectFacts.h"
#include "reports/spreadsheets/CExcelRange.h"
#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/ExcelCellFormat.h"
#include "reports/spreadsheets/ExcelPictures.h"
#include "reports/spreadsheets/ExcelWriters.h"
#include "reports/workbooks/WorkbookLabels.h"
#include "riskdata/AccessPointTypes.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MachineData.h"

namespace {

constexpr int accessPointsTitleRow = 3;
constexpr quint32 accessPointsGrey = 0xC8C8C8;
constexpr quint32 accessPointsWhite = 0xFFFFFF;

// Code, type, description and the four texts of the access point's own machine, empty
// without one.
QStringList accessPointsRowTexts(const RisksAssessmentSpace::CRiskZone& point,
                                 const std::map<quint16, QString>& typeNames)
{
    const auto type = typeNames.find(point.GetAccessPointType());
    QStringList texts{point.GetAccessPointTag(), type == typeNames.end() ? QString() : type->second,
                      point.GetDescription()};
    RisksAssessmentSpace::MachineData machine;
    if (point.GetMachineInfo(machine))
        texts << machine.GetManufacturer() << machine.GetDescription()
              << machine.GetModel() + QLatin1Char('\n') + machine.GetSerialNum()
              << ReportProjectFacts::DayMonthYear(machine.GetManufactureDate());
    else
        texts << QString() << QString() << QString() << QString();
    return texts;
}

} // namespace

void CMovrekDoc::GenHdrForAccessPoints(CExcelWs& sheet, const QString& title, std::optional<CExcelRange>& titles,
                                       int withPictures)
{
    GenTimeAndTitleHeaderForExcelSheet(sheet, title);
    ExcelCellFormat& format = m_excelFormat;
    format.flags = ExcelCellFormat::AllBorders | ExcelCellFormat::BorderAround | ExcelCellFormat::Fill |
                   ExcelCellFormat::Bold;
    format.fillColor = accessPointsGrey;
    format.fontSize = 10.0;
    QStringList texts;
    if (withPictures)
        texts = WorkbookLabelTexts({{"REPORT_MSG", "LABEL_APOINTIMG", "ACCESS POINT IMAGE"}});
    texts << WorkbookLabelTexts({
        {"RODEDEZAV_UI", "COL_CODE", "Code"},
        {"RODEDEZAV_UI", "COL_TYPE", "Type"},
        {"RODEDEZAV_UI", "LABEL_FUNCDESC", "Functional Description"},
        {"MOVREK_UI", "IDC_SBUILDER", "Builder"},
        {"MOVREK_UI", "IDC_SMACHINEDESC", "Machine Description"},
        {"REPORT_MSG", "MODSN_LABEL", "Model and serial num.:"},
        {"MOVREK_UI", "IDC_SMACHINEBUILDDATE", "Manufacture date:"},
    });
    titles = ExcelWriteCellAcross(sheet, accessPointsTitleRow, 1, texts, true, true, Excel::xlCenter, Excel::xlLeft,
                                  format);
}

int CMovrekDoc::OutputAccessPointsSheet(CExcelWs& sheet, const QString& title, int withPictures)
{
    const RisksAssessmentSpace::CAccessPoints& points = GetAccessPointsArray();
    if (points.GetCount() == 0)
        return 0;
    const CExcelRange cells = sheet.Cells();
    std::optional<CExcelRange> titles;
    GenHdrForAccessPoints(sheet, title, titles, withPictures);

    ExcelCellFormat& format = m_excelFormat;
    format.flags = ExcelCellFormat::AllBorders | ExcelCellFormat::BorderAround | ExcelCellFormat::Fill;
    format.fillColor = accessPointsWhite;
    const std::map<quint16, QString> typeNames = RisksAssessmentSpace::AccessPointTypeNames(&IAppInterface::TextOf);
    // The picture takes column A and moves the texts one column to the right.
    const int firstTextColumn = withPictures ? 2 : 1;
    int row = (titles ? titles->Area().top() : accessPointsTitleRow) + 1;
    for (int index = 0; index < points.GetCount(); ++index) {
        const RisksAssessmentSpace::CRiskZone* point = points.GetAt(index);
        if (!point)
            continue;
        ExcelWriteCellAcross(sheet, row, firstTextColumn, accessPointsRowTexts(*point, typeNames), true, true,
                             Excel::xlCenter, Excel::xlLeft, format);
        if (withPictures)
            ExcelInsertPictureInCell(sheet, ExcelGetCell(cells, row, 1), point->GetPicture(), QString(), 130, 130, 25,
                                     3, 1);
        ++row;
    }

    // Fixed letters: these columns do not follow the picture column's shift.
    ExcelSetRangeAlignment(ExcelGetRange(cells, 1, 2, row, 2), Excel::xlCenter, Excel::xlCenter);
    const struct
    {
        int column;
        int width;
    } widths[] = {{5, 20}, {6, 14}, {7, 20}, {8, 20}};
    for (const auto& width : widths)
        ExcelSetColumnWidth(ExcelGetRange(cells, 1, width.column, row, width.column), width.width);
    return 1;
}
