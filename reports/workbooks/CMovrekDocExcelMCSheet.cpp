#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/IDocumentFrame.h"
#include "reports/workbooks/WorkbookLabels.h"
#include "reports/spreadsheets/CExcelRange.h"
#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/ExcelPictures.h"
#include "reports/spreadsheets/ExcelSheetLink.h"
#include "reports/spreadsheets/ExcelWriters.h"
#include "reports/workbooks/WorkbookColumnTitles.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "serialization/SafeFormat.h"

#include <QStringList>

#include <numeric>

namespace {

constexpr int mcSheetTitleRow = 3;
constexpr quint32 mcSheetWhite = 0xFFFFFF;
// Points: a row with a measure picture is never lower than the picture placed on it.
constexpr double mcSheetPictureRowHeight = 120.0;
constexpr float mcSheetPictureSize = 100.0f;
// Pictures side by side stand this many points apart.
constexpr float mcSheetPictureStep = 102.0f;
constexpr float mcSheetSafeguardTop = 2.0f;

QString mcSheetText(const char* section, const char* key, const char* english)
{
    return IAppInterface::TextOf(QString::fromLatin1(section), QString::fromLatin1(key), QString::fromLatin1(english));
}


QString mcSheetCode(int position, const QString& tag, int hazardIndex)
{
    return QString::asprintf("MC%02d.%s.H%02d", position, qUtf8Printable(tag), hazardIndex + 1);
}

// A measure's cell: wrapped, centred from top to bottom.
void mcSheetSetCell(const CExcelRange& cell, const QString& text, double width, short horizontal)
{
    cell.SetValue2(text);
    cell.SetWrapText(true);
    cell.SetColumnWidth(width);
    ExcelSetRangeAlignment(cell, Excel::xlCenter, horizontal);
}

// The current safeguards' pictures side by side on the merged cells of a hazard's block. They
// need their height on the block as a whole: the rows keep the heights the measures gave
// them and only the last one grows when the block is lower than the pictures.
void mcSheetPlaceSafeguards(CExcelWs& sheet, const CExcelRange& block, const std::vector<CPicture*>& pictures,
                            const QString& name)
{
    block.Merge();
    if (pictures.empty())
        return;
    const float width = 20.0f * float(pictures.size());
    ExcelSetColumnWidth(block, int(width));
    const int top = block.Area().top();
    const int bottom = block.Area().bottom();
    std::vector<double> heights;
    for (int row = top; row <= bottom; ++row)
        heights.push_back(sheet.RowHeight(row));
    const float first = 2.0f;
    float left = first;
    for (const CPicture* picture : pictures)
        if (ExcelInsertPictureInCell(sheet, block, picture, name, mcSheetPictureSize, mcSheetPictureSize, width,
                                     mcSheetSafeguardTop, left))
            left += mcSheetPictureStep;
    const double needed = double(mcSheetPictureSize + mcSheetSafeguardTop);
    const double total = std::accumulate(heights.begin(), heights.end(), 0.0);
    if (left > first && total < needed)
        heights.back() += needed - total;
    for (int row = top; row <= bottom; ++row)
        sheet.SetRowHeight(row, heights[size_t(row - top)]);
}

} // namespace

void CMovrekDoc::GenHdrForMCSheet(CExcelWs& sheet, const QString& title, std::optional<CExcelRange>& titles,
                                  int withPictures)
{
    GenTimeAndTitleHeaderForExcelSheet(sheet, title);
    QStringList texts{mcSheetText("REPORT_MSG", "LABEL_REF", "Reference"),
                      QStringLiteral("#"),
                      QStringLiteral("SF"),
                      mcSheetText("MOVREK_UI", "COL_NAME_DESC", "Description"),
                      mcSheetText("MOVREK_UI", "IDC_STATICADDINFO", "Additional information"),
                      mcSheetText("MOVREK_UI", "IDC_INPUT_MANUALINFO", "Manual information"),
                      mcSheetText("REPORT_MSG", "CURSAFEG_LABEL", "Current safeguards")};
    if (withPictures)
        texts << mcSheetText("REPORT_MSG", "CURSAFEG_IMG", "Current safeguards images");
    titles = WriteWorkbookColumnTitles(sheet, mcSheetTitleRow, texts, m_excelFormat);
}

int CMovrekDoc::OutputMCSheet(CExcelWs& sheet, const QString& title, int withPictures)
{
    std::optional<CExcelRange> titles;
    GenHdrForMCSheet(sheet, title, titles, withPictures);
    long row = (titles ? titles->Area().top() : mcSheetTitleRow) + 1;
    const QString progress = mcSheetText("REPORT_MSG", "LABEL_GENERATINGCM",
                                         "Generating CM for AP %d of %d, mode/step %d of %d, hazard %d of %d");
    MCSheetRows.clear();
    const RisksAssessmentSpace::CAccessPoints& points = GetAccessPointsArray();
    for (int p = 0; p < points.GetSize(); ++p) {
        RisksAssessmentSpace::CRiskZone* point = points.GetAt(p);
        if (!point)
            continue;
        const auto& modes = point->GetModesLst();
        for (size_t m = 0; m < modes.size(); ++m) {
            for (unsigned h = 0; h < point->GetRiskCount(); ++h) {
                if (m_frame)
                    m_frame->SetStatusBarText(SafeFormat(progress, {p + 1, points.GetSize(), int(m) + 1,
                                                                    int(modes.size()), int(h) + 1,
                                                                    int(point->GetRiskCount())}));
                const RisksAssessmentSpace::RiskData* hazard = modes[m] ? modes[m]->GetAt(int(h)) : nullptr;
                if (!hazard || !hazard->IsApplied() || !hazard->GetMCData() || hazard->IsClone())
                    continue;
                QString safeguards;
                hazard->GetGapData().GetAllStatusAsString(safeguards);
                std::vector<CPicture*> pictures;
                hazard->GetGapData().GetAllStatusPictures(pictures);
                MCSheetRows.emplace(hazard->GetMCData(), MCSheetRow{int(h), row});
                row += GenMCListInSheet(hazard->GetMCData(), int(h), point->GetID(), sheet, row, 1, safeguards,
                                        pictures, withPictures);
            }
        }
    }
    return 1;
}

long CMovrekDoc::GenMCListInSheet(const MeasureList* measures, int hazardIndex, long accessPointId, CExcelWs& sheet,
                                  long firstRow, long firstColumn, const QString& safeguards,
                                  const std::vector<CPicture*>& safeguardPictures, int withPictures)
{
    if (!measures || measures->empty())
        return 0;
    m_excelFormat.flags = ExcelCellFormat::AllBorders | ExcelCellFormat::BorderAround | ExcelCellFormat::Fill;
    m_excelFormat.fillColor = mcSheetWhite;
    const RisksAssessmentSpace::CRiskZone* point = GetAccessPointsArray().GetById(int(accessPointId));
    const QString tag = point ? point->GetAccessPointTag() : QString();
    const QString sfSheet = SafetyFunctionsSheetName();
    const CExcelRange cells = sheet.Cells();
    const int c = int(firstColumn);
    const long count = long(measures->size());
    for (long k = 1; k <= count; ++k) {
        const int r = int(firstRow + k - 1);
        if (!(*measures)[size_t(k - 1)])
            continue;
        const RisksAssessmentSpace::MCData& measure = *(*measures)[size_t(k - 1)];
        const QString code = mcSheetCode(int(k), tag, hazardIndex);
        const CExcelRange codeCell = ExcelGetCell(cells, r, c);
        codeCell.SetWrapText(true);
        bool placed = false;
        if (withPictures) {
            ExcelSetRangeAlignment(codeCell, Excel::xlTop, Excel::xlCenter);
            float left = measure.HasSecondPicture() || measure.HasThirdPicture() ? 2.0f : 61.0f;
            const CPicture* second = measure.HasSecondPicture() ? measure.GetPicture2() : measure.GetPicture3();
            for (const CPicture* picture : {static_cast<const CPicture*>(measure.GetPicture1()), second}) {
                if (ExcelInsertPictureInCell(sheet, codeCell, picture, code, mcSheetPictureSize, mcSheetPictureSize,
                                             40, 20, left)) {
                    placed = true;
                    left += mcSheetPictureStep;
                }
            }
        } else {
            ExcelSetRangeAlignment(codeCell, Excel::xlCenter, Excel::xlCenter);
            codeCell.SetColumnWidth(10);
        }
        codeCell.SetValue2(code);

        mcSheetSetCell(ExcelGetCell(cells, r, c + 1), QString::number(k), 2, Excel::xlCenter);
        const QString function = point ? SafetyFunctionTagOf(*point, measure.GetSFId()) : QString();
        if (const auto found = SFSheetRows.find(function); !function.isEmpty() && found != SFSheetRows.end())
            sheet.AddHyperlink(r, c + 2, ExcelSheetLink(sfSheet, found->second));
        mcSheetSetCell(ExcelGetCell(cells, r, c + 2), function, 6, Excel::xlCenter);
        if (QString text; measure.GetMCsAsString(text, nullptr, 1))
            mcSheetSetCell(ExcelGetCell(cells, r, c + 3), text, 80, Excel::xlLeft);
        mcSheetSetCell(ExcelGetCell(cells, r, c + 4), measure.GetInfoStr(), 80, Excel::xlLeft);
        mcSheetSetCell(ExcelGetCell(cells, r, c + 5), measure.GetManualInfoStr(), 64, Excel::xlLeft);

        sheet.AutoFitRow(r);
        if (sheet.RowHeight(r) < mcSheetPictureRowHeight && (measure.HasFirstPicture() || placed))
            sheet.SetRowHeight(r, mcSheetPictureRowHeight);
    }

    const int lastRow = int(firstRow + count - 1);
    const CExcelRange safeguardCells = ExcelGetRange(cells, int(firstRow), c + 6, lastRow, c + 6);
    safeguardCells.Merge();
    safeguardCells.SetColumnWidth(64);
    ExcelSetRangeAlignment(safeguardCells, Excel::xlCenter, Excel::xlLeft);
    if (!safeguards.isEmpty())
        safeguardCells.Item(1, 1).SetValue2(safeguards);
    if (withPictures)
        mcSheetPlaceSafeguards(sheet, ExcelGetRange(cells, int(firstRow), c + 7, lastRow, c + 7), safeguardPictures,
                               QString::asprintf("G%02d.Z%02d.H%02d", int(count) + 1, int(accessPointId),
                                                 hazardIndex + 1));
    ExcelApplyCellFormat(ExcelGetRange(cells, int(firstRow), c, lastRow, c + (withPictures ? 7 : 6)),
                         m_excelFormat);
    return count;
}

QString CMovrekDoc::FuncPrintMCReference(int row, int firstColumn, long columnIndex, int hazardIndex,
                                         RisksAssessmentSpace::CRiskZone& point, RisksAssessmentSpace::ModeData&,
                                         RisksAssessmentSpace::RiskData& hazard, CExcelRange& cells, CExcelWs& sheet,
                                         int)
{
    if (!hazard.IsApplied() || !hazard.GetMCData())
        return {};
    const auto entry = MCSheetRows.find(hazard.GetMCData());
    if (entry == MCSheetRows.end())
        return {};
    // A clone shares its key's measures, so its codes and links are those of the key's block.
    QStringList codes;
    for (size_t k = 1; k <= hazard.GetMCData()->size(); ++k)
        codes << mcSheetCode(int(k), point.GetAccessPointTag(), entry->second.hazardIndex);
    const int column = firstColumn + int(columnIndex);
    if (!ExcelWriteCell(sheet, row, column, codes, true, true, Excel::xlCenter, Excel::xlCenter, m_excelFormat))
        return {};
    const QString name = CorrectiveMeasuresSheetName();
    for (int k = 0; k < int(codes.size()); ++k)
        sheet.AddHyperlink(row + k, column, ExcelSheetLink(name, int(entry->second.firstRow) + k));
    if (hazardIndex == 0)
        cells.SetColumnWidth(19);
    return {};
}

QString CMovrekDoc::FuncPrintMCPLr(int row, int firstColumn, long columnIndex, int hazardIndex,
                                   RisksAssessmentSpace::CRiskZone&, RisksAssessmentSpace::ModeData&,
                                   RisksAssessmentSpace::RiskData& hazard, CExcelRange& cells, CExcelWs& sheet, int)
{
    if (!hazard.IsApplied() || !hazard.GetMCData())
        return {};
    m_excelFormat.flags |= ExcelCellFormat::Bold;
    QStringList levels;
    for (const auto& measure : *hazard.GetMCData())
        levels << GetMeasureLevelText(measure->GetPLr());
    if (!ExcelWriteCell(sheet, row, firstColumn + int(columnIndex), levels, true, true, Excel::xlCenter,
                        Excel::xlCenter, m_excelFormat))
        return {};
    if (hazardIndex == 0)
        cells.SetColumnWidth(4);
    return {};
}
