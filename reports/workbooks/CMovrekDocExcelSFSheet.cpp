#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "plcalc/CommonSFData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "reports/spreadsheets/CExcelRange.h"
#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/ExcelPictures.h"
#include "reports/spreadsheets/ExcelWriters.h"
#include "reports/workbooks/WorkbookColumnTitles.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/SafetyFunctionTag.h"
#include "reports/workbooks/WorkbookUserLocale.h"

#include <QStringList>

namespace {

constexpr int sfSheetTitleRow = 3;
constexpr quint32 sfSheetEvenShade = 0xFFFFFF;
constexpr quint32 sfSheetOddShade = 0xF5F5F5;

using SFSheetData = PerformanceLevelCalculation::CommonSFData;

// A column after the code: the title's text key, its section and English text, its width,
// its horizontal alignment and what a safety function shows in it.
struct SFSheetColumn
{
    const char* section;
    const char* key;
    const char* english;
    double width;
    short horizontal;
    QString (*text)(const SFSheetData&, const CMovrekDoc&, const CMovrekDoc::AchievedLevel&);
};

// "PLr", "PL", "PFH" and "Cat." are the same in every language, so they have no key.
const SFSheetColumn sfSheetColumns[] = {
    {nullptr, nullptr, "PLr", 4, Excel::xlCenter,
     [](const SFSheetData& function, const CMovrekDoc& document, const CMovrekDoc::AchievedLevel&) {
         return document.GetRequiredLevelText(function.GetPLr());
     }},
    {nullptr, nullptr, "PL", 4, Excel::xlCenter,
     [](const SFSheetData&, const CMovrekDoc&, const CMovrekDoc::AchievedLevel& achieved) {
         return QString(QLatin1Char(achieved.pl));
     }},
    {nullptr, nullptr, "PFH", 10, Excel::xlCenter,
     [](const SFSheetData&, const CMovrekDoc&, const CMovrekDoc::AchievedLevel& achieved) {
         return WorkbookPFH(achieved.pfh);
     }},
    {nullptr, nullptr, "Cat.", 4, Excel::xlCenter,
     [](const SFSheetData&, const CMovrekDoc&, const CMovrekDoc::AchievedLevel& achieved) {
         return WorkbookCategory(achieved.category);
     }},
    {"RODEDEZAV_UI", "LABEL_FUNCDESC", "Functional Description", 40, Excel::xlLeft,
     [](const SFSheetData& function, const CMovrekDoc&, const CMovrekDoc::AchievedLevel&) { return function.GetName(); }},
    {"RODEDEZAV_UI", "COL_TYPE", "Type", 16, Excel::xlLeft,
     [](const SFSheetData& function, const CMovrekDoc&, const CMovrekDoc::AchievedLevel&) { return function.GetType(); }},
    {"REPORT_MSG", "EVENT_LABEL", "Triggering event", 16, Excel::xlLeft,
     [](const SFSheetData& function, const CMovrekDoc&, const CMovrekDoc::AchievedLevel&) { return function.GetEvent(); }},
    {"REPORT_MSG", "REACT_LABEL", "Reaction", 16, Excel::xlLeft,
     [](const SFSheetData& function, const CMovrekDoc&, const CMovrekDoc::AchievedLevel&) { return function.GetReaction(); }},
    {"REPORT_MSG", "SSTATE_LABEL", "Safe state", 16, Excel::xlLeft,
     [](const SFSheetData& function, const CMovrekDoc&, const CMovrekDoc::AchievedLevel&) { return function.GetSState(); }},
    {"REPORT_MSG", "DOC_LABEL", "Documentation", 32, Excel::xlLeft,
     [](const SFSheetData& function, const CMovrekDoc&, const CMovrekDoc::AchievedLevel&) { return function.GetDocumentation(); }},
    {"MOVREK_UI", "LABEL_REQPROC", "Process requirements", 20, Excel::xlLeft,
     [](const SFSheetData& function, const CMovrekDoc&, const CMovrekDoc::AchievedLevel&) { return function.GetProcReq(); }},
    {"MOVREK_UI", "LABEL_REQFUNC", "Safety function requirements", 20, Excel::xlLeft,
     [](const SFSheetData& function, const CMovrekDoc&, const CMovrekDoc::AchievedLevel&) { return function.GetRequeriments(); }},
};

} // namespace

void CMovrekDoc::GenHdrForSFSheet(CExcelWs& sheet, const QString& title, std::optional<CExcelRange>& titles)
{
    GenTimeAndTitleHeaderForExcelSheet(sheet, title);
    QStringList texts{IAppInterface::TextOf(QStringLiteral("RODEDEZAV_UI"), QStringLiteral("COL_CODE"),
                                            QStringLiteral("Code"))};
    for (const SFSheetColumn& column : sfSheetColumns) {
        const QString english = QString::fromLatin1(column.english);
        texts << (column.key ? IAppInterface::TextOf(QString::fromLatin1(column.section),
                                                     QString::fromLatin1(column.key), english)
                             : english);
    }
    titles = WriteWorkbookColumnTitles(sheet, sfSheetTitleRow, texts, m_excelFormat);
}

int CMovrekDoc::OutputSFSheet(CExcelWs& sheet, const QString& title, int withPictures)
{
    std::optional<CExcelRange> titles;
    GenHdrForSFSheet(sheet, title, titles);
    long row = (titles ? titles->Area().top() : sfSheetTitleRow) + 1;
    m_excelFormat.flags = ExcelCellFormat::AllBorders | ExcelCellFormat::BorderAround | ExcelCellFormat::Fill;
    SFSheetRows.clear();
    // The first function of a code keeps its row, so every link to that code lands on it.
    const auto addRow = [&](PerformanceLevelCalculation::CommonSFData& function, int code,
                            const RisksAssessmentSpace::CRiskZone* point) {
        SFSheetRows.emplace(RisksAssessmentSpace::SafetyFunctionTag(point, code), int(row));
        row += GenSFRowInSheet(&function, code, point, sheet, row, 1, withPictures);
    };
    if (GetPLCalculationModule() == PLDiagramModel) {
        for (auto& [id, function] : GetPLGfxData().GetSafetyFunctionMap())
            addRow(function, int(id), GetAccessPointsArray().GetById(function.GetAccessPointId()));
    } else {
        for (const auto& point : GetAccessPointsArray()) {
            if (!point)
                continue;
            for (const auto& function : point->GetSFList())
                if (function)
                    addRow(*function, int(function->GetCode()), point.get());
        }
    }
    return 1;
}

int CMovrekDoc::GenSFRowInSheet(PerformanceLevelCalculation::CommonSFData* function, int code,
                                const RisksAssessmentSpace::CRiskZone* accessPoint, CExcelWs& sheet, long row,
                                long firstColumn, int withPictures)
{
    if (!function)
        return 0;
    const QString tag = RisksAssessmentSpace::SafetyFunctionTag(accessPoint, code);
    const AchievedLevel achieved = AchievedLevelOf(*function);
    const quint32 flags = m_excelFormat.flags;
    m_excelFormat.fillColor = row % 2 == 0 ? sfSheetEvenShade : sfSheetOddShade;
    m_excelFormat.flags |= ExcelCellFormat::Bold;
    const CExcelRange cells = sheet.Cells();
    const CExcelRange codeCell = ExcelGetCell(cells, int(row), int(firstColumn));
    ExcelApplyCellFormat(codeCell, m_excelFormat);
    bool placed = false;
    if (withPictures) {
        placed = ExcelInsertPictureInCell(sheet, codeCell, function->GetPicture(),
                                          QString(tag).replace(QLatin1Char('.'), QLatin1Char('_')), 100, 100, 19,
                                          20, 2) != 0;
        if (placed)
            ExcelSetRangeAlignment(codeCell, Excel::xlTop, Excel::xlCenter);
    } else {
        ExcelSetRangeAlignment(codeCell, Excel::xlCenter, Excel::xlCenter);
        codeCell.SetColumnWidth(9);
    }
    codeCell.SetValue2(tag);
    codeCell.SetWrapText(true);
    m_excelFormat.flags = flags;

    int column = int(firstColumn) + 1;
    for (const SFSheetColumn& table : sfSheetColumns) {
        const CExcelRange cell = ExcelGetCell(cells, int(row), column++);
        const QString text = table.text(*function, *this, achieved);
        if (!text.isEmpty())
            cell.SetValue2(text);
        cell.SetWrapText(true);
        cell.SetColumnWidth(table.width);
        ExcelSetRangeAlignment(cell, Excel::xlCenter, table.horizontal);
        ExcelApplyCellFormat(cell, m_excelFormat);
    }
    // A row that holds a picture keeps the height made for it; any other grows to its
    // wrapped texts, as the spreadsheet program does for rows nobody sized.
    if (!placed)
        sheet.AutoFitRow(int(row));
    return 1;
}
