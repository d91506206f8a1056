#include "document/CMovrekDoc.h"
#include "document/ReportTitleRow.h"

#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "reports/CRTFWriter.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskDataServices.h"
#include "serialization/SafeFormat.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>

using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::RiskData;

namespace {

const QString ReportSectionMC = QStringLiteral("REPORT_MSG");

// Where a measure row's cells end, by the number of its pictures: the text cell, then one cell
// a picture, each picture at most pictureWidth wide.
struct MeasureRowLayoutMC
{
    int textEdge;
    std::array<int, 3> pictureEdges;
    int pictureWidth;
};

const MeasureRowLayoutMC& measureRowLayoutMC(int pictures)
{
    static const std::array<MeasureRowLayoutMC, 4> layouts{{
        {10206, {0, 0, 0}, 0},
        {6520, {10206, 0, 0}, 2268},
        {6804, {8505, 10206, 0}, 1701},
        {5103, {6804, 8505, 10206}, 1701},
    }};
    return layouts[size_t(std::clamp(pictures, 0, 3))];
}

// Measures of these options show pictures of guards, which need more height.
bool hasTallPicturesMC(const MCData& measure)
{
    return measure.HasMCType(505) || measure.HasMCType(514);
}

void writeRunMC(CRTFWriter& file, const QString& text, bool bold)
{
    file.GetParagraphFormat().bold = bold;
    file.StartParagraph(text, false);
}

// The level line and the link to the safety function that carries the measure; the level
// shows "-" and no link is written for a function neither model holds.
void printMeasureFunctionMC(CMovrekDoc& document, CRTFWriter& file, unsigned functionId, const CRiskZone& point)
{
    RTF_PARAGRAPH_FORMAT& paragraph = file.GetParagraphFormat();
    paragraph.bold = true;
    const PerformanceLevelCalculation::CommonSFData* function = nullptr;
    unsigned functionNumber = functionId;
    if (document.GetPLCalculationModule() == CMovrekDoc::PLDiagramModel) {
        function = document.GetPLGfxData().GetSafetyFunctionById(long(functionId));
    } else {
        const PerformanceLevelCalculation::FuncData* standard = point.GetSFByCode(functionId);
        function = standard;
        functionNumber = standard ? standard->GetCode() : 0;
    }
    const QString levelFormat =
        document.ReportText(ReportSectionMC, QStringLiteral("PLR_LEVEL"), QStringLiteral("Assigned PLr = %c"));
    if (!function) {
        file.StartParagraph(SafeFormat(levelFormat, {QStringLiteral("-")}), true);
        paragraph.bold = false;
        return;
    }
    const QString level = document.GetRequiredLevelText(function->GetPLr());
    file.StartParagraph(document.GetNormativeGraph() == 0
                            ? SafeFormat(levelFormat, {level})
                            : SafeFormat(levelFormat, {level, int(function->GetCategory())}),
                        true);
    file.StartParagraph(QString(), true);
    file.StartParagraph(document.ReportText(QStringLiteral("PL_UI"), QStringLiteral("IDC_STATICFUNCNAME"),
                                            QStringLiteral("Safety Function Name:"))
                            + QLatin1Char(' '),
                        true);
    paragraph.bold = false;
    document.AddLinkToSafetyFuncBookMark(&file, point.GetAccessPointTag(), int(functionNumber), function->GetName(),
                                         document.SafetyFunctionTagOf(point, functionNumber) + QStringLiteral(" - ")
                                             + function->GetName());
}

// One measure's row: its text cell and a cell for each of its pictures.
void printMeasureRowMC(CMovrekDoc& document, CRTFWriter& file, const MCData& measure, int number,
                       const CRiskZone* point)
{
    RTF_PARAGRAPH_FORMAT& paragraph = file.GetParagraphFormat();
    RTF_TABLECELL_FORMAT& cell = file.GetTableCellFormat();
    RTF_TABLEROW_FORMAT& row = file.GetTableRowFormat();
    const int pictures = measure.GetPictureCount();
    const MeasureRowLayoutMC& layout = measureRowLayoutMC(pictures);

    // This row's paddings follow the row's right padding, without one at the bottom.
    const int padding = row.cellPaddingRight;
    row.cellPaddingLeft = padding;
    row.cellPaddingTop = padding;
    row.cellPaddingBottom = 0;
    paragraph.leftIndent = 0;
    file.StartTableRow();
    cell.cellPaddingA = 70;
    cell.cellPaddingB = 70;
    file.StartTableCell(layout.textEdge);
    cell.cellPaddingA = 0;
    cell.cellPaddingB = 0;
    for (int i = 0; i < pictures; ++i)
        file.StartTableCell(layout.pictureEdges[size_t(i)]);

    QString title = SafeFormat(document.ReportText(ReportSectionMC, QStringLiteral("MCNUM_LABEL"),
                                                   QStringLiteral("Corrective measure num. %d")),
                               {number});
    if (!measure.GetRefElement().isEmpty())
        title += QStringLiteral(", ") + measure.GetRefElement();
    writeRunMC(file, title + QStringLiteral(": "), true);
    paragraph.bold = false;
    const QString separator = QStringLiteral(", ");
    QString options;
    const auto describe = [&document](int id, QString& text) {
        return document.ReportDescription(QStringLiteral("MC_RIESGOS"), id, text);
    };
    if (measure.GetMCsAsString(options, &separator, 0, describe))
        document.SplitStringInCell(&file, options, true);
    else
        file.StartParagraph(
            document.ReportText(ReportSectionMC, QStringLiteral("NOAPPLY2_LABEL"), QStringLiteral("Not applied")),
            false);
    file.StartParagraph(QString(), true);
    if (!measure.GetResultStr().isEmpty()) {
        paragraph.bold = true;
        file.StartParagraph(
            document.ReportText(ReportSectionMC, QStringLiteral("MCRESULT_LABEL"), QStringLiteral("Result:")), true);
        paragraph.bold = false;
        document.SplitStringInCell(&file, measure.GetResultStr(), true);
    }
    if (point && measure.GetSFId() != 0)
        printMeasureFunctionMC(document, file, measure.GetSFId(), *point);
    paragraph.bold = false;
    file.EndTableCell();

    paragraph.alignment = 1;
    const unsigned height = hasTallPicturesMC(measure) ? 2551 : 1701;
    const std::array<std::pair<int, const CPicture*>, 3> shown{{{measure.HasFirstPicture(), measure.GetPicture1()},
                                                                {measure.HasSecondPicture(), measure.GetPicture2()},
                                                                {measure.HasThirdPicture(), measure.GetPicture3()}}};
    for (const auto& [present, picture] : shown) {
        if (!present)
            continue;
        paragraph.newParagraphFlagA = false;
        document.DoInsertImageLimitedHeight(&file, picture, unsigned(layout.pictureWidth), height);
        file.EndTableCell();
    }
    paragraph.alignment = 0;
    file.EndTableRow();
    row.cellPaddingLeft = padding;
    row.cellPaddingTop = padding;
    row.cellPaddingRight = padding;
    row.cellPaddingBottom = padding;
}

// The additional information of a measure as a row of its own; nothing without any.
void printMeasureInfoMC(CMovrekDoc& document, CRTFWriter& file, const MCData& measure)
{
    if (measure.GetInfoStr().isEmpty())
        return;
    file.StartTableRow();
    file.StartTableCell(10206);
    file.GetParagraphFormat().alignment = 0;
    writeRunMC(file,
               document.ReportText(ReportSectionMC, QStringLiteral("AINFO_LABEL"),
                                   QStringLiteral("Additional information:"))
                   + QLatin1Char(' '),
               true);
    file.GetParagraphFormat().bold = false;
    document.SplitStringInCell(&file, measure.GetInfoStr(), false);
    file.EndTableCell();
    file.EndTableRow();
}

// The norms the hazard's measures apply, after the basic safety norm and, for a hazard with a
// required level, the Performance Level norm; nothing unless the report asks for them.
void printAppliedNormsMC(CMovrekDoc& document, CRTFWriter& file, const RiskData& hazard)
{
    QStringList names;
    QStringList titles;
    if (!document.GetPrintStandardsForMC() || hazard.GetAppliedNorms(names, titles) == 0)
        return;
    if (hazard.GetHazardsPLrAsChar() != '-')
        names.prepend(document.GetSafetyStandardName());
    file.StartTableRow();
    file.StartTableCell(10206);
    writeRunMC(file,
               document.ReportText(ReportSectionMC, QStringLiteral("LABEL_APPNORMS"),
                                   QStringLiteral("Applied Normative/s:"))
                   + QLatin1Char(' '),
               true);
    writeRunMC(file, document.GetRiskStandardName(), false);
    for (const QString& name : names)
        file.StartParagraph(QStringLiteral(", ") + name, false);
    file.EndTableCell();
    file.EndTableRow();
}

} // namespace

int CMovrekDoc::DoPrintMC(CRTFWriter* file, const RiskData* hazard, const CRiskZone* point, int onlyOneFunction,
                          unsigned functionId)
{
    const RisksAssessmentSpace::MCList* measures = hazard ? hazard->GetMCData() : nullptr;
    if (!file || !measures || measures->empty())
        return 0;
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    paragraph.fontSize = 2 * GetReportGlobalFontsize();
    paragraph.paragraphBreak = 0;
    paragraph.tableText = true;
    paragraph.keepTogether = true;
    paragraph.leftIndent = 0;
    ReportBoxedCellFormat(file, 2);
    file->GetTableRowFormat().rowAlignment = 0;

    ReportTitleRow(file,
                   ReportText(ReportSectionMC, QStringLiteral("MC_LABEL"), QStringLiteral("Corrective Measures")));

    int number = 0;
    for (const auto& measure : *measures) {
        ++number;
        if (onlyOneFunction && measure->GetSFId() != functionId)
            continue;
        printMeasureRowMC(*this, *file, *measure, number, point);
        printMeasureInfoMC(*this, *file, *measure);
    }
    printAppliedNormsMC(*this, *file, *hazard);
    paragraph.leftIndent = 170;
    paragraph.tableText = false;
    paragraph.keepTogether = false;
    return number;
}

int CMovrekDoc::DoPrintMCResum(CRTFWriter& file, const QString& baseName, int first, int last,
                               const std::set<long>& hazardTypes, QString& outputFile)
{
    outputFile = baseName + QStringLiteral("_MCResum.rtf");
    // A range outside the access points would stop the run half way: nothing is written.
    if (first < 1 || last > GetAccessPointCount())
        return 0;
    if (!OpenReportPart(file, outputFile))
        return 0;
    RTF_PARAGRAPH_FORMAT& paragraph = file.GetParagraphFormat();
    paragraph.fontSize = 2 * GetReportGlobalFontsize();
    paragraph.fontNumber = 1;
    paragraph.bold = false;
    paragraph.tableText = true;
    paragraph.keepTogether = true;
    ReportBoxedCellFormat(&file, 2);
    RTF_TABLEROW_FORMAT& row = file.GetTableRowFormat();
    row.cellPaddingLeft = row.cellPaddingTop = row.cellPaddingRight = row.cellPaddingBottom = 70;

    const RisksAssessmentSpace::RiskDataServices* services = RisksAssessmentSpace::RiskDataServices::instance();
    for (int position = first; position <= last; ++position) {
        CRiskZone* point = AccessPoints.GetAt(position - 1);
        DoPrintAPResum(&file, point, 0, 0);
        const auto& entries = point->GetGenericRiskData();
        for (size_t j = 0; j < entries.size(); ++j) {
            int type = 0;
            if (!services || !services->GetRiskTypeByCode(entries[j]->GetCode(), type) || !hazardTypes.count(type))
                continue;
            for (const auto& mode : point->GetModesLst()) {
                if (mode->GetCount() <= int(j))
                    continue;
                const RiskData* hazard = mode->GetAt(int(j));
                if (hazard->IsApplied() && hazard->GetMCData())
                    DoPrintMC(&file, hazard, point, 0, 0);
            }
        }
    }
    paragraph.tableText = false;
    paragraph.keepTogether = false;
    return CloseReportPart(file) ? 1 : 0;
}
