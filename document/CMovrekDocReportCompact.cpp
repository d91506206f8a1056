#include "document/CMovrekDoc.h"
#include "document/HazardEntryShowsFinal.h"

#include "reports/CRTFWriter.h"
#include "riskdata/HRNFigure.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskDataServices.h"
#include "riskdata/RiskGenData.h"
#include "riskdata/userDefHRN.h"

#include <QByteArray>
#include <QString>

#include <cmath>
#include <utility>
#include <vector>

using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::HRNFigure;
using RisksAssessmentSpace::ModeData;
using RisksAssessmentSpace::RiskData;
using RisksAssessmentSpace::RiskGenData;
using RisksAssessmentSpace::userDefHRN;

namespace {

constexpr int compactTableWidth = 10206;
// State pictures are fitted into 4 cm x 4 cm.
constexpr unsigned compactPictureBox = 2268;
// Measure options whose collaborative contact is reported again with the final values.
constexpr int compactCollabPowerLimit = 254;
constexpr int compactCollabSpeedLimit = 272;
// Hazards of this type other than the chemical-substance ones print no preliminary result.
constexpr int compactSubstanceHazardType = 7;

// The columns of a compact HRN table: the hazard column, then one block per state with a
// column per factor and one for the HRN.
struct CompactGeometry
{
    bool gap = false;
    int first = 0;
    int block = 0;
    int column = 0;
    std::vector<int> states;

    CompactGeometry(bool withGap, int factors) : gap(withGap)
    {
        first = gap ? 2041 : 2551;
        block = gap ? 2721 : 3827;
        column = block / (factors + 1);
        states = gap ? std::vector<int>{userDefHRN::HRNInitial, userDefHRN::HRNGap, userDefHRN::HRNFinal}
                     : std::vector<int>{userDefHRN::HRNInitial, userDefHRN::HRNFinal};
    }
    int columns(int factors) const { return (factors + 1) * int(states.size()); }
};

void compactClearTableFlags(CRTFWriter& file)
{
    file.GetParagraphFormat().tableText = false;
    file.GetParagraphFormat().keepTogether = false;
}

void compactNarrowRun(CRTFWriter& file, const char* text)
{
    file.StartParagraph(QByteArray(text), false, -1, 0);
}

// A text in the band's colour when the HRN is a number, plain otherwise.
void compactBandRun(CRTFWriter& file, const QString& text, const CMovrekDoc::ReportHRNBand& band)
{
    RTF_PARAGRAPH_FORMAT& paragraph = file.GetParagraphFormat();
    if (!std::isnan(band.hrn)) {
        paragraph.colourOn = true;
        paragraph.colourIndex = band.colourIndex;
    }
    file.StartParagraph(text, false);
    paragraph.colourOn = false;
    paragraph.colourIndex = 3;
}

// Whether the measures of a collaborative hazard limit the robot, so that the contact is
// reported again with the final values.
bool compactCollabLimited(const RiskData& hazard)
{
    return hazard.IsMeasureApplied(compactCollabPowerLimit) || hazard.IsMeasureApplied(compactCollabSpeedLimit);
}

bool compactIsSubstanceType(const CRiskZone& point, int index)
{
    int type = -1;
    const auto* services = RisksAssessmentSpace::RiskDataServices::instance();
    return services && services->GetRiskTypeByCode(point.GetGenericRiskData().at(size_t(index))->GetCode(), type)
        && type == compactSubstanceHazardType;
}

// The block a collaborative or chemical hazard adds after its compact table; 1 when the hazard
// has one.
bool compactKindBlock(CMovrekDoc& document, CRTFWriter& file, int kind, const CRiskZone& point,
                      const RiskData& hazard, int index, const ModeData& mode)
{
    if (kind != CMovrekDoc::CollaborativeReportHazard && kind != CMovrekDoc::ChemicalReportHazard)
        return false;
    compactClearTableFlags(file);
    CMovrekDoc::ReportEmptyParagraph(&file);
    if (kind == CMovrekDoc::CollaborativeReportHazard)
        document.DoPrintCollaborativeHazard(&file, &point, &hazard, index, &mode, 1);
    else
        document.DoPrintSustancias(&file, hazard);
    return true;
}

} // namespace

int CMovrekDoc::DoPrintHRNsCompactTable(CRTFWriter* file, int lastOfGroup, const CRiskZone& point,
                                        const RiskData& hazard, int index, const ModeData& mode)
{
    const RiskGenData& entry = *point.GetGenericRiskData().at(size_t(index));
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    RTF_TABLECELL_FORMAT& cell = file->GetTableCellFormat();
    RTF_TABLEROW_FORMAT& row = file->GetTableRowFormat();
    const int fontSize = 2 * GetReportGlobalFontsize();
    paragraph.tableText = true;
    paragraph.keepTogether = true;
    paragraph.leftIndent = 0;
    paragraph.rightIndent = 0;
    cell.cellWrap = true;

    const userDefHRN& scoring = m_hrnFactors;
    const int factors = scoring.GetFactorsCount();
    const RisksAssessmentSpace::HRNGapData& gapData = hazard.GetGapData();
    const CompactGeometry geometry(GetPrintHRNGap() && gapData.IsApplied() && gapData.IsComputed(), factors);
    QString modeLabel;
    GetLabelModeOrStep(modeLabel);
    modeLabel += QLatin1Char(' ');
    const QString tag = point.GetAccessPointTag();
    const int number = index + 1;

    const auto labelRow = [&](const QString& label) {
        file->StartTableRow();
        cell.cellColourIndex = 2;
        file->StartTableCell(geometry.first);
        cell.cellColourIndex = 3;
        file->StartTableCell(compactTableWidth);
        paragraph.bold = true;
        paragraph.alignment = 1;
        file->StartParagraph(label, false);
        paragraph.bold = false;
        file->EndTableCell();
        paragraph.underline = true;
    };
    const auto endLabelRow = [&] {
        paragraph.underline = false;
        file->EndTableCell();
        file->EndTableRow();
    };

    // Row A: the task of the step.
    QString taskName;
    QString taskDescription;
    QString taskBodyPart;
    if (GetAssessmentType() == RisksAssessmentSpace::TaskSteps
        && point.GetTaskData(mode.GetTaskId(), taskName, taskDescription, taskBodyPart)) {
        paragraph.alignment = 0;
        labelRow(ReportText(QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_TASK"), QStringLiteral("Task:")));
        file->StartParagraph(taskName, false);
        if (!taskDescription.isEmpty()) {
            file->StartParagraph(QStringLiteral(": "), false);
            file->StartParagraph(taskDescription, false);
        }
        endLabelRow();
    }
    // Row B: the mode.
    labelRow(modeLabel);
    file->StartParagraph(GetReportModeText(mode), false);
    endLabelRow();

    // Row C: the hazard and the band of each state.
    std::vector<ReportHRNBand> bands;
    for (const int state : geometry.states)
        bands.push_back(GetReportHRNBand(hazard, state));
    file->StartTableRow();
    cell.cellColourIndex = 3;
    cell.cellFlag = 0;
    file->StartTableCellMerge(geometry.first, CRTFWriter::MergeFirst);
    cell.cellFlag = 1;
    for (size_t k = 1; k < geometry.states.size(); ++k)
        file->StartTableCell(geometry.first + int(k) * geometry.block);
    file->StartTableCell(compactTableWidth);
    paragraph.bold = true;
    paragraph.alignment = 0;
    compactNarrowRun(*file, "");
    QString hazardType;
    if (const auto* services = RisksAssessmentSpace::RiskDataServices::instance())
        services->GetRiskDescByCode(entry.GetCode(), hazardType);
    file->StartParagraph(QStringLiteral("%1.%2 - %3").arg(tag).arg(number).arg(hazardType), true);
    paragraph.bold = false;
    file->StartParagraph(QString(), true);
    SplitStringInCell(file, hazard.GetDescription(), true);
    file->EndTableCell();
    for (size_t k = 0; k < geometry.states.size(); ++k) {
        const int state = geometry.states[k];
        paragraph.alignment = 1;
        paragraph.bold = true;
        if (state == userDefHRN::HRNInitial)
            compactNarrowRun(*file, "HRNi: ");
        else
            file->StartParagraph(state == userDefHRN::HRNGap ? QStringLiteral("HRNg: ") : QStringLiteral("HRNf: "),
                                 false);
        compactBandRun(*file, bands[k].level < 0 ? QStringLiteral("-") : bands[k].name, bands[k]);
        paragraph.bold = false;
        file->EndTableCell();
    }
    file->EndTableRow();
    paragraph.bold = false;

    // Rows D and E: the factors' abbreviations, then the state's values and HRN.
    const int columns = geometry.columns(factors);
    const auto factorRow = [&](bool bareFirstCell) {
        file->StartTableRow();
        cell.cellFlag = bareFirstCell ? 0 : 1;
        file->StartTableCellMerge(geometry.first, CRTFWriter::MergeNext);
        cell.cellFlag = 1;
        for (int k = 1; k <= columns; ++k)
            file->StartTableCell(geometry.first + k * geometry.column);
        file->EndTableCell();
    };
    paragraph.alignment = 1;
    factorRow(false);
    paragraph.bold = true;
    paragraph.fontSize = fontSize - 2;
    const QStringList abbreviations = scoring.GetAbbreviations();
    for (size_t k = 0; k < geometry.states.size(); ++k) {
        for (int f = 0; f < factors; ++f) {
            file->StartParagraph(abbreviations.value(f), false);
            file->EndTableCell();
        }
        compactNarrowRun(*file, "HRN");
        file->EndTableCell();
    }
    paragraph.bold = false;
    paragraph.fontSize = fontSize;
    file->EndTableRow();

    factorRow(true);
    paragraph.alignment = 1;
    paragraph.fontSize = fontSize - 2;
    for (size_t k = 0; k < geometry.states.size(); ++k) {
        const bool failed = DoPrintHRNFactorsValuesCompact(file, geometry.states[k], hazard) != 0;
        paragraph.alignment = 1;
        paragraph.bold = true;
        if (failed)
            compactNarrowRun(*file, "-");
        else if (std::isnan(bands[k].hrn))
            file->StartParagraph(QStringLiteral("-"), false);
        else
            compactBandRun(*file, HRNFigure(bands[k].hrn), bands[k]);
        paragraph.bold = false;
        cell.cellColourIndex = 3;
        file->EndTableCell();
    }
    file->EndTableRow();

    // Row F: the state pictures, or the access point's where a state has none.
    const int keptPadding = row.cellPaddingLeft;
    row.cellPaddingLeft = 0;
    row.cellPaddingTop = 0;
    paragraph.leftIndent = 0;
    paragraph.rightIndent = 0;
    paragraph.bold = true;
    paragraph.alignment = 1;
    cell.cellFlag = 1;
    const CPicture* initial = entry.GetInitialImg();
    const CPicture* final = entry.GetFinalImg();
    const CPicture* gap = entry.GetGapImage();
    enum class Shown { Initial, Final, Gap };
    std::vector<std::pair<int, Shown>> pictureCells;
    const int secondEdge = geometry.first + geometry.block;
    const int thirdEdge = geometry.first + 2 * geometry.block;
    const bool finalIsInitial = entry.GetUseInitialImg() != 0;
    if (!initial && !final && !gap) {
        pictureCells = {{compactTableWidth, Shown::Initial}};
    } else if (geometry.gap && entry.GetUseGapInitialImg()) {
        if (finalIsInitial)
            pictureCells = {{compactTableWidth, Shown::Initial}};
        else
            pictureCells = {{thirdEdge, Shown::Initial}, {compactTableWidth, Shown::Final}};
    } else if (geometry.gap) {
        pictureCells = {{secondEdge, Shown::Initial},
                        {thirdEdge, Shown::Gap},
                        {compactTableWidth, finalIsInitial ? Shown::Initial : Shown::Final}};
    } else if (finalIsInitial) {
        pictureCells = {{compactTableWidth, Shown::Initial}};
    } else {
        pictureCells = {{secondEdge, Shown::Initial}, {compactTableWidth, Shown::Final}};
    }
    file->StartTableRow();
    file->StartTableCellMerge(geometry.first, CRTFWriter::MergeNext);
    for (const auto& [edge, shown] : pictureCells)
        file->StartTableCell(edge);
    file->EndTableCell();
    paragraph.newParagraphFlagA = false;
    for (const auto& [edge, shown] : pictureCells) {
        const CPicture* picture = shown == Shown::Initial ? initial : shown == Shown::Final ? final : gap;
        if (picture)
            DoInsertImageLimitedHeight(file, picture, compactPictureBox, compactPictureBox);
        else if (shown != Shown::Gap)
            DoPrintImageAPFixedWidth(file, compactPictureBox, &point);
        file->EndTableCell();
    }
    file->EndTableRow();

    row.cellPaddingLeft = keptPadding;
    row.cellPaddingTop = keptPadding;
    row.cellPaddingRight = keptPadding;
    row.cellPaddingBottom = keptPadding;
    if (!GetPrintScoringDefinition() && lastOfGroup)
        DoPrintHRNFactors(file, compactTableWidth, fontSize - 4, fontSize - 5, 1);
    paragraph.leftIndent = 70;
    paragraph.rightIndent = 70;
    paragraph.bold = false;
    compactClearTableFlags(*file);
    paragraph.fontSize = fontSize;
    if (geometry.gap)
        DoPrintGapStatus(file, QStringLiteral("%1.%2").arg(tag).arg(number), &hazard, 0);
    return bands.front().level;
}

void CMovrekDoc::DoPrintRiskModeCompact(CRTFWriter* file, const CRiskZone& point, RiskData& hazard, int index,
                                        const ModeData& mode, int pageBreak)
{
    const QString tag = point.GetAccessPointTag();
    const int number = index + 1;
    const int kind = GetReportHazardKind(point, index);
    if (pageBreak) {
        compactClearTableFlags(*file);
        ReportPageBreak(file);
    }
    AddRTFTOCEntryForHazard(file, &hazard);
    BeginHazardBookMark(file, tag, mode.GetDescription(), index);
    if (GetPrintAdditionalHeadings())
        DoPrintTableHeader(file,
                           QStringLiteral("%1: %2.%3")
                               .arg(ReportText(QStringLiteral("MOVREK_UI"), QStringLiteral("IDC_RPTOPT2"),
                                               QStringLiteral("Hazard Analysis")),
                                    tag)
                               .arg(number),
                           GetPrintHeadingStartingLevel() + 3, nullptr, 0);
    DoPrintAPHeader(file, point, mode);
    DoPrintHRNsCompactTable(file, 1, point, hazard, index, mode);
    if (!compactKindBlock(*this, *file, kind, point, hazard, index, mode) && !compactIsSubstanceType(point, index))
        DoPrintPreResult(file, &hazard);
    if (HazardEntryShowsFinal(m_hrnFactors, hazard) && GetPrintMainAnalisys()) {
        if (hazard.HasMCApplied()) {
            compactClearTableFlags(*file);
            ReportEmptyParagraph(file);
            RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
            if (GetPrintAdditionalHeadings()) {
                paragraph.keepTogether = true;
                DoPrintTableHeader(file,
                                   QStringLiteral("%1: %2.%3")
                                       .arg(ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("MC_LABEL"),
                                                       QStringLiteral("Proposed Corrective Measures")),
                                            tag)
                                       .arg(number),
                                   GetPrintHeadingStartingLevel() + 4, nullptr, 0);
                paragraph.tableText = true;
            } else {
                paragraph.keepTogether = false;
                file->StartParagraph(QString(), true);
            }
            DoPrintMC(file, &hazard, &point, 0, 0);
        }
        if (kind == CollaborativeReportHazard && compactCollabLimited(hazard)) {
            compactClearTableFlags(*file);
            ReportEmptyParagraph(file);
            DoPrintCollaborativeHazard(file, &point, &hazard, index, &mode, 0);
        }
    }
    EndHazardBookMark(file, tag, mode.GetDescription(), index);
}

void CMovrekDoc::DoPrintRiskGroupCompact(CRTFWriter* file, const CRiskZone& point,
                                         const std::vector<std::pair<int, RiskData*>>& group, int first, int last,
                                         const ModeData& mode, int pageBreak)
{
    const auto& [firstIndex, representative] = group.at(size_t(first));
    const QString tag = point.GetAccessPointTag();
    const QString members = GetHazardsNames(&point, group, first, last, 0);
    if (pageBreak) {
        compactClearTableFlags(*file);
        ReportPageBreak(file);
    }
    if (GetPrintAdditionalHeadings())
        DoPrintTableHeader(file,
                           QStringLiteral("%1: %2").arg(ReportText(QStringLiteral("MOVREK_UI"),
                                                                   QStringLiteral("IDC_RPTOPT2"),
                                                                   QStringLiteral("Hazard Analysis")),
                                                        members),
                           GetPrintHeadingStartingLevel() + 3, nullptr, 0);
    DoPrintAPHeader(file, point, mode);
    if (!GetPrintMainAnalisys())
        return;
    int lastKind = PlainReportHazard;
    for (int position = last; position >= first; --position) {
        const auto& [index, hazard] = group.at(size_t(position));
        if (!IsReportedHazard(*hazard))
            continue;
        lastKind = GetReportHazardKind(point, index);
        AddRTFTOCEntryForHazard(file, hazard);
        BeginHazardBookMark(file, tag, mode.GetDescription(), index);
        DoPrintHRNsCompactTable(file, position == first, point, *hazard, index, mode);
        compactKindBlock(*this, *file, lastKind, point, *hazard, index, mode);
        EndHazardBookMark(file, tag, mode.GetDescription(), index);
        compactClearTableFlags(*file);
        ReportEmptyParagraph(file);
    }
    if (representative->HasMCApplied()) {
        compactClearTableFlags(*file);
        ReportEmptyParagraph(file);
        if (GetPrintAdditionalHeadings()) {
            file->GetParagraphFormat().keepTogether = true;
            DoPrintTableHeader(file,
                               QStringLiteral("%1: %2").arg(ReportText(QStringLiteral("REPORT_MSG"),
                                                                       QStringLiteral("MC_LABEL"),
                                                                       QStringLiteral("Proposed Corrective Measures")),
                                                            members),
                               GetPrintHeadingStartingLevel() + 4, nullptr, 0);
            file->GetParagraphFormat().tableText = true;
        }
        DoPrintMC(file, representative, &point, 0, 0);
    }
    if (lastKind == CollaborativeReportHazard && compactCollabLimited(*representative))
        DoPrintCollaborativeHazard(file, &point, representative, firstIndex, &mode, 0);
}
