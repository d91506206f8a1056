#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/IDocumentFrame.h"
#include "reports/spreadsheets/CExcelRange.h"
#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/ExcelWriters.h"
#include "reports/workbooks/RiskSheetColumns.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "serialization/SafeFormat.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::ModeData;
using RisksAssessmentSpace::RiskData;

namespace {

using RiskSheetColumnMember = QString (CMovrekDoc::*)(int, int, long, int, CRiskZone&, ModeData&, RiskData&,
                                                      CExcelRange&, CExcelWs&, int);

constexpr quint32 RiskSheetWhite = 0xFFFFFF;
// COLORREF of RGB(96, 96, 96): the text of a hazard that does not apply.
constexpr quint32 RiskSheetGrey = 0x606060;
constexpr quint32 RiskSheetBandFill = 0xC8C8C8;

// Cells with borders on every edge, a frame around them and a fill.
constexpr quint32 RiskSheetCellFlags =
    ExcelCellFormat::AllBorders | ExcelCellFormat::BorderAround | ExcelCellFormat::Fill;

QString riskSheetText(const char* section, const char* key, const char* english)
{
    return IAppInterface::TextOf(QLatin1String(section), QLatin1String(key), QString::fromUtf8(english));
}

// 1-based first and last column of a group of the band above the titles, or of a framed block.
struct RiskSheetSpan
{
    int first;
    int last;
};

std::vector<std::pair<RiskSheetSpan, QString>> riskSheetGroups(const RiskSheetColumns& columns)
{
    // 1-based, as the sheet counts.
    const int first = columns.FirstMeasure() + 1;
    std::vector<std::pair<RiskSheetSpan, QString>> groups{
        {{7, columns.InitialHRN() + 1}, riskSheetText("REPORT_MSG", "IRISKV_LABEL", "Initial Hazard Assessment")},
        {{first, first + 1}, riskSheetText("REPORT_MSG", "MC_LABEL", "Corrective Measures")},
        {{columns.SFCode() + 1, columns.LastMeasure() + 1},
         riskSheetText("MOVREK_UI", "IDC_DLGSFEDIT", "Safety Functions")},
        {{columns.FinalFactors() + 1, columns.FinalHRN() + 1},
         riskSheetText("REPORT_MSG", "LABEL_FHANA", "Final Hazard Assessment")},
    };
    if (columns.gap)
        groups.push_back({{columns.GapFactors() + 1, columns.Count()}, QStringLiteral("Gap")});
    return groups;
}

// The blocks framed from the titles down to the last hazard row.
std::vector<RiskSheetSpan> riskSheetFrames(const RiskSheetColumns& columns)
{
    std::vector<RiskSheetSpan> frames{{1, 5},
                                      {6, columns.SFCode()},
                                      {columns.SFCode() + 1, columns.LastMeasure() + 1},
                                      {columns.FinalFactors() + 1, columns.FinalHRN() + 1}};
    if (columns.gap)
        frames.push_back({columns.GapFactors() + 1, columns.Count()});
    return frames;
}

} // namespace

unsigned CMovrekDoc::GenHdrForRiskAssessmentSheet(CExcelWs& sheet, const QString& title,
                                                  std::optional<CExcelRange>& titles)
{
    GenTimeAndTitleHeaderForExcelSheet(sheet, title);

    const RiskSheetColumns columns{m_hrnFactors.GetFactorsCount(), HasGapData() != 0};
    QStringList names;
    ColumnFuncs.clear();
    const auto bind = [&](const QString& name, RiskSheetColumnMember member) {
        ColumnFuncs[long(names.size())] = std::bind_front(member, this);
        names << name;
    };
    QStringList factorLabels;
    for (const auto& factor : m_hrnFactors.GetFactorsMap())
        factorLabels << factor.second->GetFactorLabel();
    const QString level = riskSheetText("REPORT_MSG", "LABEL_LVL", "Level");
    const QString hrn = riskSheetText("MOVREK_UI", "IDC_HRN", "HRN");
    const auto bindScoring = [&](RiskSheetColumnMember factorMember, RiskSheetColumnMember levelMember,
                                 RiskSheetColumnMember hrnMember) {
        for (const QString& label : factorLabels)
            bind(label, factorMember);
        bind(level, levelMember);
        bind(hrn, hrnMember);
    };

    for (const auto& [key, english] : {std::pair{"IDC_STATICZONE", "Access Point"}, {"LABEL_MODEORSTEP", "Mode/Step"},
                                       {"LABEL_TASK", "Task"}, {"COL_RISK", "Hazard"},
                                       {"COL_NAME_DESC", "Description"}, {"IDC_STATICIMG2", "Picture"}})
        bind(riskSheetText("MOVREK_UI", key, english), &CMovrekDoc::FuncPrintRiskRowCell);
    bindScoring(&CMovrekDoc::FuncCellPrintHRNiFactors, &CMovrekDoc::FuncPrintLevelHRNi, &CMovrekDoc::FuncPrintHRNi);
    bind(riskSheetText("REPORT_MSG", "LABEL_REF", "Reference"), &CMovrekDoc::FuncPrintMCReference);
    bind(QStringLiteral("PLr"), &CMovrekDoc::FuncPrintMCPLr);
    bind(riskSheetText("MOVREK_UI", "IDC_STATIC_CODE", "SF Code"), &CMovrekDoc::FuncPrintSFCode);
    bind(QStringLiteral("S"), &CMovrekDoc::FuncPrintSFLesion);
    bind(QStringLiteral("F"), &CMovrekDoc::FuncPrintSFFreq);
    bind(QStringLiteral("P"), &CMovrekDoc::FuncPrintSFProbability);
    bind(QStringLiteral("PL"), &CMovrekDoc::FuncPrintSFPerformenceLevel);
    bind(QStringLiteral("PFH"), &CMovrekDoc::FuncPrintSFPFH);
    bind(QStringLiteral("Cat."), &CMovrekDoc::FuncPrintSFCategory);
    bindScoring(&CMovrekDoc::FuncCellPrintHRNfFactors, &CMovrekDoc::FuncPrintLevelHRNf, &CMovrekDoc::FuncPrintHRNf);
    if (columns.gap) {
        bindScoring(&CMovrekDoc::FuncCellPrintHRNGapFactors, &CMovrekDoc::FuncPrintLevelHRNGap,
                    &CMovrekDoc::FuncPrintHRNGap);
        bind(riskSheetText("REPORT_MSG", "CURSAFEG_LABEL", "Current Safeguards"),
             &CMovrekDoc::FuncPrintGapSafeGuards);
    }

    m_excelFormat.flags = RiskSheetCellFlags | ExcelCellFormat::Bold;
    m_excelFormat.fontSize = 11;
    m_excelFormat.rowHeight = 41.0;
    m_excelFormat.fillColor = RiskSheetBandFill;
    m_excelFormat.borderWeight = Excel::xlMedium;

    const CExcelRange cells = sheet.Cells();
    for (const auto& [span, text] : riskSheetGroups(columns)) {
        const CExcelRange group = ExcelGetRange(cells, 3, span.first, 3, span.last);
        group.Merge();
        if (!text.isEmpty())
            group.Item(1, 1).SetValue2(text);
    }
    const CExcelRange band = ExcelGetRange(cells, 3, 7, 3, columns.Count());
    ExcelApplyCellFormat(band, m_excelFormat);
    ExcelSetRangeAlignment(band, Excel::xlCenter, Excel::xlCenter);

    m_excelFormat.fontSize = 10;
    titles = ExcelWriteCellAcross(sheet, 4, 1, names, true, true, Excel::xlCenter, Excel::xlCenter, m_excelFormat);
    // Data cells are drawn with thin lines; only the blocks' frames stay medium.
    m_excelFormat.borderWeight = Excel::xlThin;
    return unsigned(ColumnFuncs.size());
}

int CMovrekDoc::OutputRiskAssessmentSheet(CExcelWs& sheet, const QString& title, int withPictures,
                                          int withNonApplicable)
{
    std::optional<CExcelRange> titles;
    GenHdrForRiskAssessmentSheet(sheet, title, titles);
    const int titlesRow = titles ? titles->Area().top() : 4;
    const int firstColumn = titles ? titles->Area().left() : 1;

    long next = titlesRow + 1;
    for (const auto& point : AccessPoints) {
        if (point)
            next += GenAPRiskAssessmentInSheet(point.get(), sheet, next, firstColumn, withNonApplicable, withPictures);
    }

    const RiskSheetColumns columns{m_hrnFactors.GetFactorsCount(), HasGapData() != 0};
    const CExcelRange cells = sheet.Cells();
    for (const RiskSheetSpan& frame : riskSheetFrames(columns))
        ExcelGetRange(cells, titlesRow, frame.first, int(next - 1), frame.last).BorderAround(Excel::xlMedium);
    // Nothing written after the sheet may inherit the grey of a hazard that does not apply.
    m_excelFormat.fontColor = 0;
    return next > titlesRow + 1 ? 1 : 0;
}

long CMovrekDoc::GenAPRiskAssessmentInSheet(CRiskZone* point, CExcelWs& sheet, long row, long firstColumn,
                                            int withNonApplicable, int withPictures)
{
    if (!point)
        return 0;
    const QString status = riskSheetText("REPORT_MSG", "LABEL_PROCAPMODE", "Processing AP '%s' mode/step '%s'");
    m_excelFormat.flags = RiskSheetCellFlags;
    const RiskSheetColumns columns{m_hrnFactors.GetFactorsCount(), HasGapData() != 0};
    const CExcelRange cells = sheet.Cells();

    long written = 0;
    for (const auto& mode : point->GetModesLst()) {
        if (mode->GetCount() == 0)
            continue;
        const QString modeText = mode->DisplayText();
        for (unsigned i = 0; i < point->GetRiskCount(); ++i) {
            RiskData* hazard = mode->GetAt(int(i));
            if (!hazard || (!hazard->IsApplied() && !withNonApplicable))
                continue;
            const auto* measures = hazard->GetMCData();
            const int extraRows = measures ? std::max(0, int(measures->size()) - 1) : 0;
            if (m_frame)
                m_frame->SetStatusBarText(SafeFormat(status, {point->GetDescription(), modeText}));

            for (long k = 0; k < long(ColumnFuncs.size()); ++k) {
                const int column = int(firstColumn + k);
                CExcelRange range = ExcelGetRange(cells, int(row), column, int(row) + extraRows, column);
                if (extraRows > 0 && !columns.IsMeasureColumn(k))
                    range.Merge();
                m_excelFormat.fillColor = RiskSheetWhite;
                m_excelFormat.flags = RiskSheetCellFlags;
                m_excelFormat.fontColor = hazard->IsApplied() ? 0 : RiskSheetGrey;
                const auto function = ColumnFuncs.find(k);
                const QString text = function == ColumnFuncs.end()
                                         ? QString()
                                         : function->second(int(row), int(firstColumn), k, int(i), *point, *mode,
                                                            *hazard, range, sheet, withPictures);
                // A column that stored its value as a number keeps it: the text is what it shows.
                if (!text.isEmpty() && !range.Item(1, 1).HoldsNumber())
                    range.Item(1, 1).SetValue2(text);
                range.SetWrapText(true);
                ExcelApplyCellFormat(range, m_excelFormat);
            }
            row += extraRows + 1;
            written += extraRows + 1;
        }
    }
    return written;
}
