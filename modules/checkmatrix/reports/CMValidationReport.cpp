#include "modules/checkmatrix/reports/CMValidationReport.h"

#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/reports/CValidationReport.h"
#include "modules/checkmatrix/reports/ReportPartFlags.h"
#include "modules/checkmatrix/reports/StatusMarking.h"

#include "document/CMovrekDoc.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/HRNFigure.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "serialization/PathUtils.h"

#include <cmath>

using namespace RisksAssessmentSpace;
using CheckMatrixModule::Text;

namespace {

constexpr int CellMargin = 43;
// HRN stages of a hazard's factors.
constexpr int InitialStage = 0;
constexpr int FinalStage = 1;
constexpr int GapStage = 2;

QString accessPointLine(const CRiskZone& accessPoint)
{
    return QStringLiteral("%1: %2 - %3")
        .arg(Text(CheckMatrixModule::ReportMsg, QStringLiteral("ZONE_LABEL"), QStringLiteral("Access Point")),
             accessPoint.GetAccessPointTag(), accessPoint.GetDescription());
}

QStringList hazardHeaders()
{
    return {Text(CheckMatrixModule::ReportMsg, QStringLiteral("RISK_LABEL"), QStringLiteral("Risk")),
            Text(CheckMatrixModule::MovrekUi, QStringLiteral("LABEL_MODEORSTEP"), QStringLiteral("Mode or Step")),
            Text(CheckMatrixModule::ReportMsg, QStringLiteral("DESC_LABEL"), QStringLiteral("Description"))};
}

} // namespace

CMValidationReport::CMValidationReport(CValidationReport& report) : m_report(report) {}

CMovrekDoc& CMValidationReport::document() const
{
    return m_report.Document();
}

// ---- the report

void CMValidationReport::WriteCMValidationReport(const QString& target, const std::set<long>& accessPoints,
                                                 bool perMeasureOption, int& flags, bool compact)
{
    StatusMarking::SetMarked(true);
    if (!m_report.IsValid())
        return;
    m_report.SetProgress(0);
    const CAccessPoints& all = document().GetAccessPointsArray();
    bool perMeasure = perMeasureOption;
    for (long id : accessPoints) {
        const CRiskZone* accessPoint = all.GetById(int(id));
        perMeasure = perMeasure || (accessPoint && !accessPoint->IsAllMCResponsiblesDefault());
    }
    QString project = document().GetProjectName();
    SanitizeFileName(project, false);
    const long last = lastWritingAccessPoint(accessPoints);
    QStringList parts;
    // The part written last, with the flags it began with, in case the one meant to close the
    // report cannot be written.
    CRiskZone* previous = nullptr;
    int previousFlags = flags;
    bool closed = false;
    int done = 0;
    for (long id : accessPoints) {
        CRiskZone* accessPoint = all.GetById(int(id));
        if (accessPoint) {
            const QString file = m_report.PartPath(
                QStringLiteral("%1_MC_RPT_%2.rtf").arg(project, accessPoint->GetAccessPointTag()));
            const int before = flags;
            if (WriteAccessPointCMPart(file, accessPoint, compact, id == last, perMeasure, flags)) {
                parts << file;
                previous = accessPoint;
                previousFlags = before;
                closed = id == last;
            }
        }
        m_report.SetProgress(int(++done * 100 / accessPoints.size()));
    }
    if (!closed && previous)
        WriteAccessPointCMPart(parts.back(), previous, compact, true, perMeasure, previousFlags);
    m_report.SetProgress(100);
    m_report.Join(parts, target);
    m_report.SetProgress(0);
}

bool CMValidationReport::writesPart(const CRiskZone* accessPoint)
{
    return accessPoint && !accessPoint->GetModesLst().empty() && accessPoint->GetRiskCount() > 0
        && accessPoint->HasMCs();
}

long CMValidationReport::lastWritingAccessPoint(const std::set<long>& accessPoints) const
{
    // The default responsibles close the last part written, not the last one asked for.
    const CAccessPoints& all = document().GetAccessPointsArray();
    for (auto id = accessPoints.rbegin(); id != accessPoints.rend(); ++id)
        if (writesPart(all.GetById(int(*id))))
            return *id;
    return -1;
}

bool CMValidationReport::WriteAccessPointCMPart(const QString& file, CRiskZone* accessPoint, bool compact,
                                                bool isLast, bool perMeasureResponsibles, int& flags)
{
    if (!writesPart(accessPoint))
        return false;
    CMovrekDoc& doc = document();
    CRTFWriter rtf;
    const int width = m_report.OpenReportPart(rtf, file, false);
    if (width == 0)
        return false;
    doc.GenerateListTable(&rtf, doc.GetAddTabulationOnHeadings(), doc.GetAddNumberingOnHeadings());
    if (flags & ReportPartFlags::PageHeaderFooter)
        m_report.WritePageHeaderFooter(rtf, width);
    const bool ownResponsibles = !accessPoint->IsAllMCResponsiblesDefault();
    if (flags & ReportPartFlags::TitlesAsHeadings)
        writeAccessPointHeadings(rtf, *accessPoint, flags);

    for (const auto& mode : accessPoint->GetModesLst()) {
        for (int index = 0; index < mode->GetCount(); ++index) {
            const HazardSet set = hazardSetOf(*accessPoint, mode.get(), mode->GetAt(index), false);
            RiskData* first = set.hazards.empty() ? nullptr : set.hazards.front();
            if (!first || !first->IsApplied() || !first->HasMCApplied() || !first->GetMCData()
                || first->GetMCData()->empty())
                continue;
            const bool gap = hasGap(*mode->GetAt(index));
            int k = 0;
            for (const auto& measure : *first->GetMCData()) {
                if (!measure)
                    continue;
                if (doc.GetPrintPageBreakBefore()) {
                    CMovrekDoc::ReportPageBreak(&rtf);
                    doc.SetPrintPageBreakBefore(0);
                }
                if (compact) {
                    WriteCMCodeRow(rtf, accessPoint, k, measure.get(), index);
                    CMovrekDoc::ReportEmptyParagraph(&rtf);
                    WriteCMBlockCompact(rtf, measure.get(), accessPoint, k, gap);
                    CMovrekDoc::ReportEmptyParagraph(&rtf);
                    WriteCMHazardList(rtf, accessPoint, set.hazards, set.modes);
                } else {
                    WriteCMHazardTable(rtf, accessPoint, set.hazards, set.modes);
                    CMovrekDoc::ReportEmptyParagraph(&rtf);
                    WriteCMBlockFull(rtf, measure.get(), accessPoint, k, gap);
                }
                CMovrekDoc::ReportEmptyParagraph(&rtf);
                if (ownResponsibles || perMeasureResponsibles)
                    writeMeasureResponsibles(rtf, *measure);
                doc.SetPrintPageBreakBefore(1);
                ++k;
            }
        }
    }
    if (!ownResponsibles && !perMeasureResponsibles && isLast)
        WriteCMResponsibles(rtf, doc.GetDefaultRespVal(), doc.GetDefaultRespImpl());
    doc.SetPrintPageBreakBefore(0);
    return rtf.Close() == CRTFWriter::Success;
}

void CMValidationReport::writeAccessPointHeadings(CRTFWriter& rtf, const CRiskZone& accessPoint, int& flags) const
{
    CMovrekDoc& doc = document();
    if (doc.GetPrintPageBreakBefore()) {
        CMovrekDoc::ReportPageBreak(&rtf);
        doc.SetPrintPageBreakBefore(0);
    }
    const int level = doc.GetPrintHeadingStartingLevel();
    if (flags & ReportPartFlags::ReportHeadingPending) {
        if (!doc.GetHeadingIsInTemplate())
            doc.DoPrintTableHeader(&rtf,
                                   Text(CheckMatrixModule::CheckMatrixUi, QStringLiteral("DLG_CAPMCVAL"),
                                        QStringLiteral("Corrective Measures Validation")),
                                   level, nullptr, 0);
        flags &= ~ReportPartFlags::ReportHeadingPending;
    }
    doc.DoPrintTableHeader(&rtf, accessPoint.GetAccessPointTag() + QStringLiteral(" - ") + accessPoint.GetDescription(),
                           level + 1, nullptr, 0);
}

bool CMValidationReport::WriteSingleCMPart(const QString& file, CRiskZone* accessPoint, ModeData* mode,
                                           int hazardIndex, MCData* measure)
{
    if (!accessPoint || accessPoint->GetModesLst().empty() || !mode || !measure)
        return false;
    CRTFWriter rtf;
    if (m_report.OpenReportPart(rtf, file, false) == 0)
        return false;
    const HazardSet set = hazardSetOf(*accessPoint, mode, mode->GetAt(hazardIndex), true);
    RiskData* first = set.hazards.empty() ? nullptr : set.hazards.front();
    if (first && first->GetMCData()
        && (first->IsApplied() || first->HasMCApplied() || !first->GetMCData()->empty())) {
        const bool gap = hasGap(*first);
        bool written = false;
        for (size_t k = 0; k < first->GetMCData()->size(); ++k) {
            if ((*first->GetMCData())[k].get() != measure)
                continue;
            if (written)
                CMovrekDoc::ReportPageBreak(&rtf);
            WriteCMHazardTable(rtf, accessPoint, set.hazards, set.modes);
            CMovrekDoc::ReportEmptyParagraph(&rtf);
            WriteCMBlockFull(rtf, measure, accessPoint, int(k), gap);
            CMovrekDoc::ReportEmptyParagraph(&rtf);
            writeMeasureResponsibles(rtf, *measure);
            written = true;
        }
    }
    return rtf.Close() == CRTFWriter::Success;
}

CMValidationReport::HazardSet CMValidationReport::hazardSetOf(const CRiskZone& accessPoint, ModeData* mode,
                                                              RiskData* hazard, bool clonesToo) const
{
    HazardSet set;
    if (!hazard)
        return set;
    if (hazard->IsClone() && !clonesToo)
        return set;
    if (!hazard->IsKey() && !hazard->IsClone()) {
        set.hazards.push_back(hazard);
        set.modes.push_back(mode);
        return set;
    }
    RiskGroup group;
    accessPoint.GetRisksByGroup(hazard->GetKeyGroup() + hazard->GetGroup(), group);
    if (!group.KeyRisk)
        return set;
    set.hazards.push_back(group.KeyRisk);
    // Walking the key, the block names the mode walked; from a clone, the key's own.
    set.modes.push_back(hazard->IsKey() ? mode : group.KeyMode);
    set.hazards.insert(set.hazards.end(), group.CloneRisks.begin(), group.CloneRisks.end());
    set.modes.insert(set.modes.end(), group.CloneModes.begin(), group.CloneModes.end());
    return set;
}

bool CMValidationReport::hasGap(const RiskData& hazard)
{
    return hazard.GetGapData().IsApplied() && hazard.GetGapData().GetStatusCount() > 0;
}

void CMValidationReport::writeMeasureResponsibles(CRTFWriter& rtf, MCData& measure)
{
    CMovrekDoc& doc = document();
    MCValidationData* validation = measure.GetMCValData();
    MCValidationData* implementation = measure.GetMCImplData();
    WriteCMResponsibles(rtf, validation->isValInfoIsOwn() ? doc.GetDefaultRespVal() : *validation->getResponsible(),
                        implementation->isValInfoIsOwn() ? doc.GetDefaultRespImpl()
                                                         : *implementation->getResponsible());
}

// ---- hazard table, hazard list and code row

QString CMValidationReport::hazardCode(const CRiskZone& accessPoint, const ModeData* mode,
                                       const RiskData* hazard) const
{
    const unsigned index = mode ? mode->FindHazardIndex(hazard) : ModeData::NotFound;
    return QString::asprintf("%s.%02d", qPrintable(accessPoint.GetAccessPointTag()),
                             index == ModeData::NotFound ? 0 : int(index) + 1);
}

void CMValidationReport::writeHRNCell(CRTFWriter& rtf, const RiskData& hazard, int state, bool shown) const
{
    const CMovrekDoc::ReportHRNBand band = document().GetReportHRNBand(hazard, state);
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    paragraph.alignment = 1;
    if (!shown || std::isnan(band.hrn)) {
        rtf.StartParagraph(QStringLiteral("-"), true);
    } else {
        paragraph.colourOn = true;
        paragraph.colourIndex = band.colourIndex;
        rtf.StartParagraph(RisksAssessmentSpace::HRNFigure(band.hrn), true);
        paragraph.colourOn = false;
    }
    rtf.EndTableCell();
}

void CMValidationReport::WriteCMHazardTable(CRTFWriter& rtf, CRiskZone* accessPoint,
                                            const std::vector<RiskData*>& hazards, const std::vector<ModeData*>& modes)
{
    if (!accessPoint)
        return;
    startTable(rtf, 1);
    textRow(rtf, {850, RightEdge}, {accessPoint->GetAccessPointTag(), accessPointLine(*accessPoint)}, 2, 1);
    const std::vector<int> edges{850, 3118, 7654, 8505, 9355, RightEdge};
    textRow(rtf, edges, hazardHeaders() << QStringLiteral("HRNi") << QStringLiteral("HRNg") << QStringLiteral("HRNf"),
            2, 1);
    hazardRows(rtf, *accessPoint, hazards, modes, edges, [&](const RiskData& hazard, const ModeData* mode) {
        textCell(rtf, mode ? document().GetReportModeText(*mode) : QString(), 1);
        linesCell(rtf, hazard.GetDescription(), 0);
        writeHRNCell(rtf, hazard, InitialStage, true);
        writeHRNCell(rtf, hazard, GapStage, hazard.GetGapData().IsApplied() && hazard.GetGapData().IsComputed());
        writeHRNCell(rtf, hazard, FinalStage, true);
    });
    endTable(rtf);
}

void CMValidationReport::WriteCMHazardList(CRTFWriter& rtf, CRiskZone* accessPoint,
                                           const std::vector<RiskData*>& hazards, const std::vector<ModeData*>& modes)
{
    if (!accessPoint)
        return;
    startTable(rtf, 1);
    const std::vector<int> edges{992, 3685, RightEdge};
    textRow(rtf, edges, hazardHeaders(), 2, 1);
    hazardRows(rtf, *accessPoint, hazards, modes, edges, [&](const RiskData& hazard, const ModeData* mode) {
        linesCell(rtf, mode ? mode->GetDescription() : QString(), 1);
        textCell(rtf, hazard.GetDescription(), 0);
    });
    endTable(rtf);
}

void CMValidationReport::WriteCMCodeRow(CRTFWriter& rtf, CRiskZone* accessPoint, int measureIndex, MCData* measure,
                                        int hazardIndex)
{
    if (!accessPoint)
        return;
    startTable(rtf, 1);
    rtf.StartTableRow();
    declareCell(rtf, 1701, 2);
    declareCell(rtf, 9072, 2);
    if (measure)
        declareStateCell(rtf, *measure, RightEdge);
    else
        declareCell(rtf, RightEdge, 3);
    textCell(rtf,
             QString::asprintf("CM%02d.%s.H%02d", measureIndex + 1, qPrintable(accessPoint->GetAccessPointTag()),
                               hazardIndex + 1),
             1);
    textCell(rtf, accessPointLine(*accessPoint), 1);
    textCell(rtf, measure ? stateText(*measure) : QString(), 1);
    rtf.EndTableRow();
    endTable(rtf);
}

void CMValidationReport::hazardRows(CRTFWriter& rtf, const CRiskZone& accessPoint, const std::vector<RiskData*>& hazards,
                                    const std::vector<ModeData*>& modes, const std::vector<int>& rightEdges,
                                    const std::function<void(const RiskData&, const ModeData*)>& cells) const
{
    for (size_t i = 0; i < hazards.size(); ++i) {
        const RiskData* hazard = hazards[i];
        if (!hazard)
            continue;
        const ModeData* mode = i < modes.size() ? modes[i] : nullptr;
        rtf.StartTableRow();
        for (int edge : rightEdges)
            declareCell(rtf, edge, 3);
        textCell(rtf, hazardCode(accessPoint, mode, hazard), 1);
        cells(*hazard, mode);
        rtf.EndTableRow();
    }
}

// ---- table cells

void CMValidationReport::startTable(CRTFWriter& rtf, int verticalAlignment)
{
    rtf.GetTableCellFormat().verticalAlignment = verticalAlignment;
    RTF_TABLEROW_FORMAT& row = rtf.GetTableRowFormat();
    row.cellPaddingLeft = row.cellPaddingTop = row.cellPaddingRight = row.cellPaddingBottom = CellMargin;
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    paragraph.spaceBefore = paragraph.spaceAfter = 0;
    paragraph.keepTogether = true;
}

void CMValidationReport::endTable(CRTFWriter& rtf)
{
    RTF_PARAGRAPH_FORMAT& paragraph = rtf.GetParagraphFormat();
    paragraph.keepTogether = false;
    paragraph.bold = false;
    paragraph.alignment = 0;
}

void CMValidationReport::declareCell(CRTFWriter& rtf, int rightEdge, int colour, CRTFWriter::Merge merge)
{
    RTF_TABLECELL_FORMAT& cell = rtf.GetTableCellFormat();
    cell.cellColourIndex = colour;
    cell.top.on = cell.left.on = cell.bottom.on = cell.right.on = true;
    rtf.StartTableCellMerge(rightEdge, merge);
}

void CMValidationReport::declareGapCell(CRTFWriter& rtf, int rightEdge)
{
    RTF_TABLECELL_FORMAT& cell = rtf.GetTableCellFormat();
    const RTF_TABLECELL_FORMAT kept = cell;
    cell.cellColourIndex = 3;
    cell.top.on = cell.left.on = cell.bottom.on = cell.right.on = false;
    rtf.StartTableCell(rightEdge);
    cell = kept;
}

void CMValidationReport::textCell(CRTFWriter& rtf, const QString& text, int alignment)
{
    rtf.GetParagraphFormat().alignment = alignment;
    rtf.StartParagraph(text, true);
    rtf.EndTableCell();
}

void CMValidationReport::linesCell(CRTFWriter& rtf, const QString& text, int alignment) const
{
    rtf.GetParagraphFormat().alignment = alignment;
    document().SplitStringInCell(&rtf, text, true);
    rtf.EndTableCell();
}

void CMValidationReport::emptyCell(CRTFWriter& rtf)
{
    rtf.StartParagraph(QString(), true);
    rtf.EndTableCell();
}

void CMValidationReport::textRow(CRTFWriter& rtf, const std::vector<int>& rightEdges, const QStringList& texts,
                                 int colour, int alignment)
{
    rtf.StartTableRow();
    for (int edge : rightEdges)
        declareCell(rtf, edge, colour);
    for (const QString& text : texts)
        textCell(rtf, text, alignment);
    rtf.EndTableRow();
}
