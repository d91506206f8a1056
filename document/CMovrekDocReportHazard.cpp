#include "document/CMovrekDoc.h"
#include "document/HazardEntryShowsFinal.h"

#include "reports/CRTFWriter.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskDataServices.h"
#include "riskdata/RiskGenData.h"
#include "riskdata/userDefHRN.h"
#include "serialization/SafeFormat.h"

#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <stdexcept>

using namespace RisksAssessmentSpace;

namespace {

// Measure options after which a collaborative hazard is shown again with its final values.
constexpr int HazardEntryCollabMeasureA = 254;
constexpr int HazardEntryCollabMeasureB = 272;

QString hazardEntryReference(const CRiskZone& point, int index)
{
    return QStringLiteral("%1.%2").arg(point.GetAccessPointTag()).arg(index + 1);
}

// The conversion letters of a printf-style text in order; "%%" is no conversion.
QString hazardEntryConversions(const QString& format)
{
    static const QRegularExpression conversion(QStringLiteral("%(?:%|[-+ #0-9.]*[hlLqjzt]*([sScCdiuoxXfFeEgG]))"));
    QString letters;
    for (auto it = conversion.globalMatch(format); it.hasNext();) {
        const QString letter = it.next().captured(1);
        // Integers and reals each take any of their own letters.
        letters += QStringLiteral("di").contains(letter) ? QStringLiteral("d")
                  : QStringLiteral("fFeEgG").contains(letter) ? QStringLiteral("f")
                                                               : letter;
    }
    return letters;
}

bool hazardEntryShowsCollabFinal(const RiskData& hazard)
{
    return hazard.IsMeasureApplied(HazardEntryCollabMeasureA) || hazard.IsMeasureApplied(HazardEntryCollabMeasureB);
}

} // namespace

// ---------------------------------------------------------------- shared pieces

int CMovrekDoc::GetReportHazardKind(const CRiskZone& point, int index) const
{
    const auto& entries = point.GetGenericRiskData();
    if (index < 0 || size_t(index) >= entries.size() || !entries[size_t(index)])
        throw std::out_of_range("hazard index outside the access point's hazards");
    const RiskGenData& entry = *entries[size_t(index)];
    int type = entry.GetType();
    if (const RiskDataServices* services = RiskDataServices::instance())
        services->GetRiskTypeByCode(entry.GetCode(), type);
    if (type == RiskGenData::ChemicalType && entry.GetCode() == RiskGenData::ChemicalContactCode)
        return ChemicalReportHazard;
    return type == 25 ? CollaborativeReportHazard : PlainReportHazard;
}

QString CMovrekDoc::GetReportModeText(const ModeData& mode) const
{
    QString text;
    if (mode.IsModeOther() || !ReportDescription(ReportModeTable, mode.GetMode(), text))
        return mode.GetDescription();
    return text;
}

CMovrekDoc::ReportHRNBand CMovrekDoc::GetReportHRNBand(const RiskData& hazard, int state) const
{
    ReportHRNBand band;
    const std::map<int, int>* chosen = hazard.GetFactorsIdMap(state);
    band.hrn = chosen ? m_hrnFactors.CalculateHRNFromIds(*chosen) : std::nan("");
    quint32 colour = userDefHRN::White;
    QString name;
    int level = -1;
    // The band the hazard table shows: a figure above the last band is in the last one.
    if (!std::isnan(band.hrn) && m_hrnFactors.GetNearestHRNDesc(band.hrn, level, colour, name)) {
        band.level = level;
        band.name = name;
        // A band colour the table lacks would shade in black; white keeps the text readable.
        const int index = GetHRNColorIndex(colour);
        band.colourIndex = index > 0 ? index : 3;
    }
    return band;
}

QString CMovrekDoc::ReportFormat(const QString& section, const QString& key, const QString& englishDefault,
                                 std::initializer_list<QVariant> arguments) const
{
    const QString translated = ReportText(section, key, englishDefault);
    const bool fits = hazardEntryConversions(englishDefault).startsWith(hazardEntryConversions(translated));
    return SafeFormat(fits ? translated : englishDefault, arguments);
}

int CMovrekDoc::IsReportedHazard(const RiskData& hazard) const
{
    return hazard.IsApplied() && (!GetPrintResidualHazardsOnly() || hazard.HasResidualRisk(m_hrnFactors)) ? 1 : 0;
}

unsigned CMovrekDoc::ReportedHazardCount(const CRiskZone& point, int type) const
{
    return point.GetAppliedRiskByAsTypeCount(RisksAssessmentSpace::assessmentType(type),
                                             GetPrintResidualHazardsOnly() ? &m_hrnFactors : nullptr);
}

void CMovrekDoc::ReportPageBreak(CRTFWriter* file)
{
    file->GetParagraphFormat().paragraphBreak = 1;
    file->StartParagraph(QString(), false);
    file->GetParagraphFormat().paragraphBreak = 0;
    file->StartParagraph(QString(), true);
}

void CMovrekDoc::ReportEmptyParagraph(CRTFWriter* file)
{
    file->StartParagraph(QString(), true);
}

void CMovrekDoc::ReportLinesAsParagraphs(CRTFWriter* file, const QString& text)
{
    static const QRegularExpression lineBreaks(QStringLiteral("[\r\n]"));
    for (const QString& line : text.split(lineBreaks, Qt::SkipEmptyParts))
        file->StartParagraph(line, true);
}

void CMovrekDoc::ReportBoxedCellFormat(CRTFWriter* file, int background)
{
    RTF_TABLECELL_FORMAT& cell = file->GetTableCellFormat();
    cell.cellFlag = 1;
    cell.cellShading = 0;
    for (RTF_CELL_BORDER* border : {&cell.top, &cell.left, &cell.bottom, &cell.right}) {
        border->on = true;
        border->colour = 0;
        border->width = 5;
    }
    cell.cellWrap = true;
    cell.cellColourIndex = background;
}

void CMovrekDoc::StartReportSection(CRTFWriter* file, int pageBreak, const QString& title)
{
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    paragraph.fontNumber = 1;
    paragraph.fontSize = 2 * GetReportGlobalFontsize();
    if (pageBreak)
        ReportPageBreak(file);
    if (!GetHeadingIsInTemplate())
        DoPrintTableHeader(file, title, GetPrintHeadingStartingLevel(), nullptr, 0);
}

void CMovrekDoc::StartBoxedReportTable(CRTFWriter* file) const
{
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    paragraph.fontNumber = 1;
    paragraph.fontSize = 2 * GetReportGlobalFontsize();
    paragraph.tableText = true;
    paragraph.keepTogether = false;
    ReportBoxedCellFormat(file, 2);
}

// ---------------------------------------------------------------- header and preliminary result

void CMovrekDoc::DoPrintAPHeader(CRTFWriter* file, const CRiskZone& point, const ModeData& mode)
{
    if (!file)
        return;
    const QString tag = point.GetAccessPointTag();
    const QString zoneLabel = ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("ZONE_LABEL"),
                                         QStringLiteral("Access Point"));
    ReportBoxedCellFormat(file, 2);
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    paragraph.paragraphBreak = 0;
    paragraph.fontSize = 2 * GetReportGlobalFontsize();
    paragraph.tableText = true;
    paragraph.keepTogether = true;
    paragraph.alignment = 1;
    paragraph.bold = true;

    file->StartTableRow();
    const bool byTasks = GetAssessmentType() == 1;
    file->StartTableCell(1000);
    if (!byTasks)
        file->StartTableCell(4000);
    file->StartTableCell(10206);
    file->StartParagraph(tag, false);
    file->EndTableCell();
    QString text;
    if (!byTasks) {
        QString modeLabel;
        GetLabelModeOrStep(modeLabel);
        file->StartParagraph(modeLabel + QLatin1Char(' ') + GetReportModeText(mode), false);
        file->EndTableCell();
        paragraph.leftIndent = 170;
        paragraph.alignment = 0;
        text = QStringLiteral("%1: %2 - %3").arg(zoneLabel, tag, point.GetDescription());
    } else {
        paragraph.leftIndent = 170;
        text = QStringLiteral("%1: %2 %3").arg(zoneLabel, tag, point.GetDescription());
    }
    file->StartParagraph(text, false);
    paragraph.colourOn = false;
    paragraph.bold = false;
    file->GetTableCellFormat().cellColourIndex = 3;
    file->EndTableCell();
    file->EndTableRow();
    paragraph.leftIndent = 0;
    paragraph.tableText = false;
    paragraph.keepTogether = false;
    if (GetRptStyle() == 0)
        file->StartParagraph(QString(), true);
}

void CMovrekDoc::DoPrintPreResult(CRTFWriter* file, const RiskData* hazard)
{
    if (!file || !hazard || hazard->GetPreResultStr().isEmpty())
        return;
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    paragraph.tableText = true;
    paragraph.keepTogether = true;
    file->StartTableRow();
    file->StartTableCell(10206);
    paragraph.alignment = 0;
    paragraph.leftIndent = 170;
    paragraph.bold = true;
    file->StartParagraph(QString(), false);
    file->StartParagraph(ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("PRERESULT_LABEL"),
                                    QStringLiteral("Preliminary result: ")),
                         true);
    paragraph.bold = false;
    ReportLinesAsParagraphs(file, hazard->GetPreResultStr());
    paragraph.leftIndent = 0;
    file->StartParagraph(QString(), true);
    file->EndTableCell();
    file->EndTableRow();
    paragraph.tableText = false;
    paragraph.keepTogether = false;
    if (GetRptStyle() == 0)
        file->StartParagraph(QString(), true);
}

// ---------------------------------------------------------------- entries

void CMovrekDoc::DoPrintRisk(CRTFWriter* file, const CRiskZone& point, const RiskData& hazard, int index,
                             const ModeData& mode, int pageBreak)
{
    if (!file)
        return;
    const int kind = GetReportHazardKind(point, index);
    const QString tag = point.GetAccessPointTag();
    const QString modeText = GetReportModeText(mode);
    const QString measuresLabel = ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("MC_LABEL"),
                                             QStringLiteral("Proposed Corrective Measures"));
    if (pageBreak)
        ReportPageBreak(file);
    AddRTFTOCEntryForHazard(file, &hazard);
    BeginHazardBookMark(file, tag, mode.GetDescription(), index);
    if (!GetPrintAdditionalHeadings())
        DoPrintAPHeader(file, point, mode);
    if (kind == ChemicalReportHazard) {
        if (DoPrintSustancias(file, hazard))
            ReportEmptyParagraph(file);
    } else if (kind == CollaborativeReportHazard) {
        ReportEmptyParagraph(file);
        DoPrintCollaborativeHazard(file, &point, &hazard, index, &mode, 1);
    }
    const bool mainAnalysis = GetPrintMainAnalisys() != 0;
    if (mainAnalysis) {
        DoTableStatus(file, point, index, mode, hazard, 1);
        if (kind != CollaborativeReportHazard)
            DoPrintPreResult(file, &hazard);
    }
    if (mainAnalysis && HazardEntryShowsFinal(m_hrnFactors, hazard)) {
        if (kind == CollaborativeReportHazard && hazardEntryShowsCollabFinal(hazard)) {
            ReportEmptyParagraph(file);
            DoPrintCollaborativeHazard(file, &point, &hazard, index, &mode, 0);
        }
        if (hazard.HasMCApplied()) {
            if (GetPrintAdditionalHeadings())
                DoPrintTableHeader(file,
                                   QStringLiteral("%1: %2").arg(measuresLabel, hazardEntryReference(point, index)),
                                   GetPrintHeadingStartingLevel() + 4, nullptr, 0);
            else
                file->StartParagraph(QString(), true);
            DoPrintMC(file, &hazard, &point, 0, 0);
        }
        DoTableStatus(file, point, index, mode, hazard, 0);
    }
    if (GetPrintHRNGap() && hazard.GetGapData().IsApplied()) {
        DoPrintGapData(file, point, index, mode, hazard);
        DoPrintGapStatus(file, hazardEntryReference(point, index), &hazard, 1);
    }
    EndHazardBookMark(file, tag, mode.GetDescription(), index);
}

void CMovrekDoc::DoPrintRiskGroup(CRTFWriter* file, const CRiskZone& point, const std::vector<sortRiskPair>& group,
                                  int first, int last, const ModeData& mode, int pageBreak)
{
    if (!file)
        return;
    if (first < 0 || last < first || size_t(last) >= group.size() || !group[size_t(first)].second)
        throw std::out_of_range("group positions outside the group");
    const auto [index0, h0] = group[size_t(first)];
    const int kind = GetReportHazardKind(point, index0);
    const QString tag = point.GetAccessPointTag();
    const QString modeText = GetReportModeText(mode);
    const bool mainAnalysis = GetPrintMainAnalisys() != 0;
    const QString measuresLabel = ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("MC_LABEL"),
                                             QStringLiteral("Proposed Corrective Measures"));
    // Members from last down to first: ascending index, as the group is sorted descending.
    std::vector<std::pair<int, RiskData*>> members;
    for (int position = last; position >= first; --position) {
        const auto& [index, hazard] = group[size_t(position)];
        if (hazard && IsReportedHazard(*hazard))
            members.emplace_back(index, hazard);
    }

    if (pageBreak)
        ReportPageBreak(file);
    if (!GetPrintAdditionalHeadings())
        DoPrintAPHeader(file, point, mode);
    if (kind == ChemicalReportHazard) {
        if (DoPrintSustancias(file, *h0))
            ReportEmptyParagraph(file);
    } else if (kind == CollaborativeReportHazard) {
        DoPrintCollaborativeHazard(file, &point, h0, index0, &mode, 1);
    }
    if (mainAnalysis) {
        for (const auto& [index, hazard] : members) {
            AddRTFTOCEntryForHazard(file, hazard);
            BeginHazardBookMark(file, tag, mode.GetDescription(), index);
            DoTableStatus(file, point, index, mode, *hazard, 1);
            if (kind != CollaborativeReportHazard)
                DoPrintPreResult(file, hazard);
            EndHazardBookMark(file, tag, mode.GetDescription(), index);
        }
        if (kind == CollaborativeReportHazard && hazardEntryShowsCollabFinal(*h0))
            DoPrintCollaborativeHazard(file, &point, h0, index0, &mode, 0);
        if (GetPrintAdditionalHeadings())
            DoPrintTableHeader(
                file, QStringLiteral("%1: %2").arg(measuresLabel, GetHazardsNames(&point, group, first, last, 0)),
                GetPrintHeadingStartingLevel() + 4, nullptr, 0);
        DoPrintMC(file, h0, &point, 0, 0);
        for (const auto& [index, hazard] : members) {
            if (HazardEntryShowsFinal(m_hrnFactors, *hazard))
                DoTableStatus(file, point, index, mode, *hazard, 0);
        }
    }
    if (GetPrintHRNGap()) {
        for (const auto& [index, hazard] : members) {
            if (!hazard->GetGapData().IsApplied())
                continue;
            DoPrintGapData(file, point, index, mode, *hazard);
            DoPrintGapStatus(file, hazardEntryReference(point, index), hazard, 1);
        }
    }
}
