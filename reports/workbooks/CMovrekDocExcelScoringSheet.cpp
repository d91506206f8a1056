#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "platform/Windows1252.h"
#include "reports/spreadsheets/CExcelRange.h"
#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/ExcelCellFormat.h"
#include "reports/spreadsheets/ExcelWriters.h"
#include "reports/workbooks/WorkbookUserLocale.h"
#include "riskdata/HRNFigure.h"
#include "riskdata/descAndFactor.h"
#include "riskdata/hrn_mat_value.h"
#include "riskdata/mapOfFactors.h"
#include "riskdata/min_max_range.h"
#include "riskdata/userDefHRN.h"

#include <algorithm>
#include <cmath>

using RisksAssessmentSpace::userDefHRN;

namespace {

constexpr int scoringTitleRow = 3;
constexpr int scoringFirstLevelRow = scoringTitleRow + 1;
// The HRN block's titles stand here unless a factor has more levels than fit above it.
constexpr int scoringHrnTitleRow = 21;
constexpr int scoringGroupWidth = 3;
constexpr quint32 scoringGrey = 0xC8C8C8;
constexpr quint32 scoringWhite = 0xFFFFFF;
constexpr quint32 scoringShade = 0xF5F5F5;

bool scoringIsFunctionFactor(const userDefHRN& scoring, int factorId)
{
    return scoring.HasFunctionFactor() && factorId == scoring.GetFunctionFactor();
}

// The row of the HRN block's titles: below the longest factor's last level, so that no level
// is written over.
int scoringHrnRow(const userDefHRN& scoring)
{
    int longest = 0;
    for (const auto& [id, factor] : scoring.GetFactorsMap())
        if (factor && !scoringIsFunctionFactor(scoring, id))
            longest = std::max(longest, factor->GetFactorCount());
    return std::max(scoringHrnTitleRow, scoringFirstLevelRow + longest);
}

// One table cell: wrapped, centred vertically, in the format; the column takes the width.
void scoringCell(const CExcelRange& cells, int row, int column, const QString& text, double width, short horizontal,
                 const ExcelCellFormat& format)
{
    const CExcelRange cell = ExcelGetCell(cells, row, column);
    cell.SetValue2(text);
    cell.SetWrapText(true);
    cell.SetColumnWidth(width);
    ExcelSetRangeAlignment(cell, Excel::xlCenter, horizontal);
    ExcelApplyCellFormat(cell, format);
}

// A band limit: a number the spreadsheet computes with, shown with its digits grouped in the
// user's way rather than in two decimals or as the spreadsheet's 1E+10.
void scoringLimitCell(const CExcelRange& cells, int row, int column, double limit, const ExcelCellFormat& format)
{
    scoringCell(cells, row, column, QString(), 8, Excel::xlCenter, format);
    const CExcelRange cell = ExcelGetCell(cells, row, column);
    cell.SetNumber(limit, RisksAssessmentSpace::HRNBandLimit(limit, WorkbookUserLocale()));
    cell.SetNumberFormat(
        QLatin1String(limit == std::trunc(limit) ? Excel::BandLimitNumberFormat : Excel::BandLimitFractionFormat));
}

} // namespace

void CMovrekDoc::GenHdrForScores(CExcelWs& sheet, const QString& title, std::optional<CExcelRange>& titles)
{
    GenTimeAndTitleHeaderForExcelSheet(sheet, title);
    ExcelCellFormat& format = m_excelFormat;
    format.flags = ExcelCellFormat::AllBorders | ExcelCellFormat::BorderAround | ExcelCellFormat::Fill |
                   ExcelCellFormat::Bold;
    format.rowHeight = 40.0;
    format.fillColor = scoringGrey;
    format.fontSize = 10.0;
    const QString factorTitle = IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("COL_FACTOR"), {});

    const userDefHRN& scoring = GetHRNFactorsObj();
    int column = 1;
    for (const auto& [id, factor] : scoring.GetFactorsMap()) {
        QString label;
        scoring.GetFactorLabel(id, label);
        const bool function = scoringIsFunctionFactor(scoring, id);
        titles = ExcelWriteCellAcross(sheet, scoringTitleRow, column,
                                      function ? QStringList{label} : QStringList{label, factorTitle}, true, true,
                                      Excel::xlCenter, Excel::xlCenter, format);
        if (function && titles)
            titles->SetColumnWidth(40);
        column += scoringGroupWidth;
    }

    QStringList hrnTitles{IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("COL_HRNR"),
                                                QStringLiteral("HRN Result"))};
    if (!scoring.HasFunctionFactor())
        hrnTitles << QStringLiteral("Min.") << QStringLiteral("Max");
    ExcelWriteCellAcross(sheet, scoringHrnRow(scoring), 1, hrnTitles, true, true,
                         Excel::xlCenter, Excel::xlCenter, format);
}

int CMovrekDoc::OutputScoringSheet(CExcelWs& sheet, const QString& title)
{
    const CExcelRange cells = sheet.Cells();
    std::optional<CExcelRange> titles;
    GenHdrForScores(sheet, title, titles);

    ExcelCellFormat& format = m_excelFormat;
    format.flags = ExcelCellFormat::AllBorders | ExcelCellFormat::BorderAround | ExcelCellFormat::Fill;
    const userDefHRN& scoring = GetHRNFactorsObj();
    int column = 1;
    for (const auto& [id, factor] : scoring.GetFactorsMap()) {
        if (scoringIsFunctionFactor(scoring, id)) {
            // Filled as the format stands: the factor before it decides its shade.
            const CExcelRange cell = ExcelGetCell(cells, scoringFirstLevelRow, column);
            cell.SetValue2(fromWindows1252(scoring.GetFunctionFactorFormula()));
            cell.SetWrapText(true);
            ExcelSetRangeAlignment(cell, Excel::xlCenter, Excel::xlLeft);
            ExcelApplyCellFormat(cell, format);
        } else if (factor) {
            int row = scoringFirstLevelRow;
            for (const auto& [valueId, level] : factor->GetMap()) {
                if (!level)
                    continue;
                format.fillColor = (row - scoringFirstLevelRow) % 2 ? scoringShade : scoringWhite;
                scoringCell(cells, row, column, level->GetDescription(), 20, Excel::xlLeft, format);
                scoringCell(cells, row, column + 1, WorkbookFigure(level->GetFactor()), 8, Excel::xlCenter,
                            format);
                ++row;
            }
        }
        column += scoringGroupWidth;
    }

    int row = scoringHrnRow(scoring) + 1;
    if (!scoring.HasFunctionFactor()) {
        format.fillColor = scoringWhite;
        for (const auto& [bandId, band] : scoring.GetHRNMap()) {
            if (!band)
                continue;
            scoringCell(cells, row, 1, band->GetDescription(), 40, Excel::xlLeft, format);
            scoringLimitCell(cells, row, 2, band->GetMin(), format);
            scoringLimitCell(cells, row, 3, band->GetMax(), format);
            ++row;
        }
    } else {
        for (const auto& [code, value] : scoring.GetHRNMatrixValues()) {
            if (!value)
                continue;
            format.fillColor = value->GetColor();
            scoringCell(cells, row, 1, value->GetDescription(), 40, Excel::xlLeft, format);
            ++row;
        }
    }
    format.fillColor = scoringWhite;
    return 1;
}
