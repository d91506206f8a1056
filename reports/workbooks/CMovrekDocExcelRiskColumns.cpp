#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "plcalc/CommonSFData.h"
#include "reports/workbooks/WorkbookLabels.h"
#include "reports/spreadsheets/CExcelRange.h"
#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/ExcelPictures.h"
#include "reports/spreadsheets/ExcelSheetLink.h"
#include "reports/spreadsheets/ExcelWriters.h"
#include "reports/workbooks/RiskDataSheet.h"
#include "reports/workbooks/RiskSheetColumns.h"
#include "reports/workbooks/WorkbookUserLocale.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskDataServices.h"
#include "riskdata/RiskGenData.h"
#include "riskdata/RiskGraph.h"

#include <cmath>
#include <functional>
#include <iterator>

using PerformanceLevelCalculation::CommonSFData;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::ModeData;
using RisksAssessmentSpace::RiskData;
using RisksAssessmentSpace::RiskGraph;
using RisksAssessmentSpace::userDefHRN;

namespace {

// COLORREF of RGB(255, 254, 197), the fill of the hazard's own description.
constexpr quint32 RiskColumnDescriptionFill = 0xC5FEFF;

void riskColumnAlign(const CExcelRange& cells, short horizontal)
{
    ExcelSetRangeAlignment(cells, Excel::xlCenter, horizontal);
}

// The value of the factor at that position of the template, in key order, that the hazard
// chose in the stage: "value - description", empty without a choice, "Not assigned" for a
// factor the template does not know.
QString riskColumnFactorText(const userDefHRN& scoring, const RiskData& hazard, int stage, long position)
{
    const auto& factors = scoring.GetFactorsMap();
    if (position < 0 || position >= long(factors.size()))
        return {};
    const int factor = std::next(factors.begin(), position)->first;
    // The label is looked up only when wanted: a sheet asks for every factor of every hazard.
    if (std::optional<QString> label = WorkbookFactorLabel(scoring, factor, hazard.GetFactorValue(stage, factor)))
        return *std::move(label);
    return RiskDataSheet::NotAssignedText();
}

// The band of the hazard's HRN in the stage: its name and colour, or an empty name and white
// for an HRN outside every band; the HRN and its text, empty only when it cannot be computed.
struct RiskColumnBand
{
    QString name;
    QString hrn;
    double value = 0.0;
    quint32 colour = userDefHRN::White;
};

RiskColumnBand riskColumnBand(const userDefHRN& scoring, const RiskData& hazard, int stage)
{
    RiskColumnBand band;
    const std::map<int, int>* chosen = hazard.GetFactorsIdMap(stage);
    if (!chosen)
        return band;
    const double hrn = scoring.CalculateHRNFromIds(*chosen);
    // Not a number, or the -1 of a matrix cell that holds no result: no figure at all.
    if (!(hrn >= 0.0))
        return band;
    // An HRN above the last band is in that band, as the hazard table shows it: it is often
    // the one that needs the engineer most.
    int code = 0;
    if (!scoring.GetNearestHRNDesc(hrn, code, band.colour, band.name))
        band = RiskColumnBand{};
    band.hrn = WorkbookFigure(hrn);
    band.value = hrn;
    return band;
}

// The measures an applied hazard shows, one line each; null when it shows none.
const RisksAssessmentSpace::MCList* riskColumnMeasures(const RiskData& hazard)
{
    const RisksAssessmentSpace::MCList* measures = hazard.GetMCData();
    return hazard.IsApplied() && measures && !measures->empty() ? measures : nullptr;
}

QStringList riskColumnLines(const RisksAssessmentSpace::MCList& measures,
                            const std::function<QString(const MCData&)>& line)
{
    QStringList lines;
    for (const auto& measure : measures)
        lines << line(*measure);
    return lines;
}

// The risk graph's answer as the language database names it for the norm's graph.
QString riskColumnGraphAnswer(int graph, int answer)
{
    static const char* const tables[] = {"PATH_CATEGORIAS", "PATH_CATEGORIAS_ANSI", "PATH_CATEGORIAS_SIL"};
    QString text;
    IAppInterface* app = IAppInterface::instance();
    if (answer == 0 || graph < 0 || graph > 2 || !app
        || !app->GetDescByID(QLatin1String(tables[graph]), QStringLiteral("ID"), answer, text))
        return {};
    return text;
}

// The safety function that carries the measure, in the model the project calculates with.
CommonSFData* riskColumnFunction(CMovrekDoc& document, const CRiskZone& point, const MCData& measure)
{
    if (measure.GetSFId() == 0)
        return nullptr;
    if (document.GetPLCalculationModule() == CMovrekDoc::PLDiagramModel)
        return document.GetPLGfxData().GetSafetyFunctionById(long(measure.GetSFId()));
    return point.GetSFByCode(measure.GetSFId());
}

} // namespace

QString CMovrekDoc::FuncPrintRiskRowCell(int, int, long columnIndex, int hazardIndex, CRiskZone& point, ModeData& mode,
                                         RiskData& hazard, CExcelRange& cells, CExcelWs& sheet, int withPictures)
{
    const auto& entries = point.GetGenericRiskData();
    const RisksAssessmentSpace::RiskGenData* entry =
        hazardIndex >= 0 && size_t(hazardIndex) < entries.size() ? entries[size_t(hazardIndex)].get() : nullptr;
    switch (columnIndex) {
    case 0:
        riskColumnAlign(cells, Excel::xlLeft);
        return point.GetAccessPointTag() + QStringLiteral(" - ") + point.GetDescription();
    case 1:
        riskColumnAlign(cells, Excel::xlCenter);
        return mode.DisplayText();
    case 2:
        riskColumnAlign(cells, Excel::xlLeft);
        return point.GetHazardTaskName(mode.GetTaskId());
    case 3: {
        riskColumnAlign(cells, Excel::xlLeft);
        if (hazardIndex == 0)
            ExcelSetColumnWidth(cells, 40);
        QString description;
        const auto* services = RisksAssessmentSpace::RiskDataServices::instance();
        if (!entry || !services || !services->GetRiskDescByCode(entry->GetCode(), description))
            return {};
        return QString::asprintf("%02d.%d - ", point.GetID(), hazardIndex + 1) + description;
    }
    case 4:
        riskColumnAlign(cells, Excel::xlLeft);
        m_excelFormat.fillColor = RiskColumnDescriptionFill;
        if (hazardIndex == 0)
            ExcelSetColumnWidth(cells, 60);
        return hazard.GetDescription();
    case 5:
        if (withPictures && entry)
            ExcelInsertPictureInRange(sheet, cells, entry->GetInitialImg(), QString::asprintf("HIMG%02d", hazardIndex));
        return {};
    default:
        return {};
    }
}

// ---------------------------------------------------------------- scoring

QString CMovrekDoc::FuncCellPrintHRNiFactors(int, int, long columnIndex, int, CRiskZone&, ModeData&, RiskData& hazard,
                                             CExcelRange& cells, CExcelWs&, int)
{
    riskColumnAlign(cells, Excel::xlCenter);
    return riskColumnFactorText(m_hrnFactors, hazard, userDefHRN::HRNInitial,
                                columnIndex - RiskSheetColumns::InitialFactors);
}

QString CMovrekDoc::FuncCellPrintHRNfFactors(int, int, long columnIndex, int, CRiskZone&, ModeData&, RiskData& hazard,
                                             CExcelRange& cells, CExcelWs&, int)
{
    riskColumnAlign(cells, Excel::xlCenter);
    const RiskSheetColumns columns{m_hrnFactors.GetFactorsCount(), false};
    return riskColumnFactorText(m_hrnFactors, hazard, userDefHRN::HRNFinal, columnIndex - columns.FinalFactors());
}

QString CMovrekDoc::FuncCellPrintHRNGapFactors(int, int, long columnIndex, int, CRiskZone&, ModeData&,
                                               RiskData& hazard, CExcelRange& cells, CExcelWs&, int)
{
    riskColumnAlign(cells, Excel::xlCenter);
    const RiskSheetColumns columns{m_hrnFactors.GetFactorsCount(), false};
    return riskColumnFactorText(m_hrnFactors, hazard, userDefHRN::HRNGap, columnIndex - columns.GapFactors());
}

namespace {

// The band's name or the HRN of an applied hazard, the cell filled in the band's colour. The
// HRN is stored as a number the spreadsheet can sort and compute with. A hazard left out of
// the gap analysis has no gap result: its gap factors only follow the initial ones.
QString riskColumnBandCell(CMovrekDoc& document, const RiskData& hazard, int stage, const CExcelRange& cells,
                           bool name)
{
    if (!hazard.IsApplied() || (stage == userDefHRN::HRNGap && !hazard.GetGapData().IsApplied()))
        return {};
    const RiskColumnBand band = riskColumnBand(document.GetHRNFactorsObj(), hazard, stage);
    document.m_excelFormat.fillColor = band.colour;
    riskColumnAlign(cells, Excel::xlCenter);
    if (name)
        return band.name;
    if (!band.hrn.isEmpty()) {
        cells.Item(1, 1).SetNumber(band.value, band.hrn);
        cells.SetNumberFormat(QLatin1String(Excel::HRNNumberFormat));
    }
    return band.hrn;
}

} // namespace

QString CMovrekDoc::FuncPrintLevelHRNi(int, int, long, int, CRiskZone&, ModeData&, RiskData& hazard,
                                       CExcelRange& cells, CExcelWs&, int)
{
    return riskColumnBandCell(*this, hazard, userDefHRN::HRNInitial, cells, true);
}

QString CMovrekDoc::FuncPrintLevelHRNf(int, int, long, int, CRiskZone&, ModeData&, RiskData& hazard,
                                       CExcelRange& cells, CExcelWs&, int)
{
    return riskColumnBandCell(*this, hazard, userDefHRN::HRNFinal, cells, true);
}

QString CMovrekDoc::FuncPrintLevelHRNGap(int, int, long, int, CRiskZone&, ModeData&, RiskData& hazard,
                                         CExcelRange& cells, CExcelWs&, int)
{
    return riskColumnBandCell(*this, hazard, userDefHRN::HRNGap, cells, true);
}

QString CMovrekDoc::FuncPrintHRNi(int, int, long, int, CRiskZone&, ModeData&, RiskData& hazard, CExcelRange& cells,
                                  CExcelWs&, int)
{
    return riskColumnBandCell(*this, hazard, userDefHRN::HRNInitial, cells, false);
}

QString CMovrekDoc::FuncPrintHRNf(int, int, long, int, CRiskZone&, ModeData&, RiskData& hazard, CExcelRange& cells,
                                  CExcelWs&, int)
{
    return riskColumnBandCell(*this, hazard, userDefHRN::HRNFinal, cells, false);
}

QString CMovrekDoc::FuncPrintHRNGap(int, int, long, int, CRiskZone&, ModeData&, RiskData& hazard, CExcelRange& cells,
                                    CExcelWs&, int)
{
    return riskColumnBandCell(*this, hazard, userDefHRN::HRNGap, cells, false);
}

QString CMovrekDoc::FuncPrintGapSafeGuards(int, int, long, int, CRiskZone&, ModeData&, RiskData& hazard,
                                           CExcelRange& cells, CExcelWs&, int)
{
    if (!hazard.IsApplied() || !hazard.HasGapData())
        return {};
    QString text;
    hazard.GetGapData().GetAllStatusAsString(text);
    riskColumnAlign(cells, Excel::xlLeft);
    return text;
}

// ---------------------------------------------------------------- measures and safety functions

namespace {

// One line per measure of an applied hazard down the column from the hazard's first row; the
// written cells, none for a hazard without measures.
std::optional<CExcelRange> riskColumnWriteLines(CMovrekDoc& document, CExcelWs& sheet, int row, int column,
                                                       const RiskData& hazard,
                                                       const std::function<QString(const MCData&)>& line)
{
    const RisksAssessmentSpace::MCList* measures = riskColumnMeasures(hazard);
    if (!measures)
        return std::nullopt;
    return ExcelWriteCell(sheet, row, column, riskColumnLines(*measures, line), true, true, Excel::xlCenter,
                          Excel::xlCenter, document.m_excelFormat);
}

} // namespace

QString CMovrekDoc::FuncPrintSFCode(int row, int firstColumn, long columnIndex, int, CRiskZone& point, ModeData&,
                                    RiskData& hazard, CExcelRange&, CExcelWs& sheet, int)
{
    const int column = firstColumn + int(columnIndex);
    const auto code = [&](const MCData& measure) { return SafetyFunctionTagOf(point, measure.GetSFId()); };
    if (!riskColumnWriteLines(*this, sheet, row, column, hazard, code))
        return {};
    const QString functionsSheet = SafetyFunctionsSheetName();
    int line = row;
    for (const auto& measure : *hazard.GetMCData()) {
        const QString text = code(*measure);
        const auto found = text.isEmpty() ? SFSheetRows.end() : SFSheetRows.find(text);
        if (found != SFSheetRows.end())
            sheet.AddHyperlink(line, column, ExcelSheetLink(functionsSheet, found->second));
        ++line;
    }
    return {};
}

namespace {

// The risk graph's answer of each measure that carries a safety function.
QString riskColumnGraphLines(CMovrekDoc& document, int row, int column, const RiskData& hazard,
                                    CExcelWs& sheet, int (MCData::*answer)() const)
{
    const int graph = document.GetNormativeGraph();
    riskColumnWriteLines(document, sheet, row, column, hazard, [graph, answer](const MCData& measure) {
        return measure.GetSFId() == 0 ? QString() : riskColumnGraphAnswer(graph, (measure.*answer)());
    });
    return {};
}

} // namespace

QString CMovrekDoc::FuncPrintSFLesion(int row, int firstColumn, long columnIndex, int, CRiskZone&, ModeData&,
                                      RiskData& hazard, CExcelRange&, CExcelWs& sheet, int)
{
    return riskColumnGraphLines(*this, row, firstColumn + int(columnIndex), hazard, sheet, &MCData::GetLesion);
}

QString CMovrekDoc::FuncPrintSFFreq(int row, int firstColumn, long columnIndex, int, CRiskZone&, ModeData&,
                                    RiskData& hazard, CExcelRange&, CExcelWs& sheet, int)
{
    return riskColumnGraphLines(*this, row, firstColumn + int(columnIndex), hazard, sheet, &MCData::GetFreq);
}

QString CMovrekDoc::FuncPrintSFProbability(int row, int firstColumn, long columnIndex, int, CRiskZone&, ModeData&,
                                           RiskData& hazard, CExcelRange&, CExcelWs& sheet, int)
{
    return riskColumnGraphLines(*this, row, firstColumn + int(columnIndex), hazard, sheet, &MCData::GetProbability);
}

QString CMovrekDoc::FuncPrintSFPerformenceLevel(int row, int firstColumn, long columnIndex, int, CRiskZone& point,
                                                ModeData&, RiskData& hazard, CExcelRange&, CExcelWs& sheet, int)
{
    m_excelFormat.flags |= ExcelCellFormat::Bold;
    riskColumnWriteLines(*this, sheet, row, firstColumn + int(columnIndex), hazard, [&](const MCData& measure) {
        CommonSFData* function = riskColumnFunction(*this, point, measure);
        return function ? QString(QLatin1Char(AchievedLevelOf(*function).pl)) : QString();
    });
    return {};
}

QString CMovrekDoc::FuncPrintSFPFH(int row, int firstColumn, long columnIndex, int, CRiskZone& point, ModeData&,
                                   RiskData& hazard, CExcelRange&, CExcelWs& sheet, int)
{
    riskColumnWriteLines(*this, sheet, row, firstColumn + int(columnIndex), hazard, [&](const MCData& measure) {
        CommonSFData* function = riskColumnFunction(*this, point, measure);
        return function ? WorkbookPFH(AchievedLevelOf(*function).pfh) : QString();
    });
    return {};
}

QString CMovrekDoc::FuncPrintSFCategory(int row, int firstColumn, long columnIndex, int, CRiskZone& point, ModeData&,
                                        RiskData& hazard, CExcelRange&, CExcelWs& sheet, int)
{
    // The ANSI/RIA graph asks for a category as other graphs ask for a PLr; under the other
    // norms the column shows the category the function's subsystems reach.
    const bool required = GetNormativeGraph() == RiskGraph::ANSIRIA;
    riskColumnWriteLines(*this, sheet, row, firstColumn + int(columnIndex), hazard, [&](const MCData& measure) {
        CommonSFData* function = riskColumnFunction(*this, point, measure);
        if (!function)
            return QStringLiteral("-");
        return required ? QString::number(int(function->GetCategory()))
                        : WorkbookCategory(AchievedLevelOf(*function).category);
    });
    return {};
}
