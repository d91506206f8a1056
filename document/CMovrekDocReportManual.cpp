#include "document/CMovrekDoc.h"

#include "reports/CRTFWriter.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskDataServices.h"
#include "riskdata/RiskGenData.h"
#include "serialization/SafeFormat.h"

namespace {

// The columns: hazard number, access point, hazard, measure number, manual text.
constexpr int ManualEdges[] = {567, 2268, 5670, 6237, 10206};
constexpr int ManualFullEdge = 10206;
constexpr int ManualGrey = 2;
constexpr int ManualWhite = 3;

// Writes the rows of the part: one per measure with a manual text, by access point and mode.
class ManualInfoWriter
{
public:
    ManualInfoWriter(CMovrekDoc& document, CRTFWriter& file)
        : m_document(document), m_file(file), m_fontSize(2 * document.GetReportGlobalFontsize())
    {
        m_document.GetLabelModeOrStep(m_modeLabel);
    }

    void accessPoint(const RisksAssessmentSpace::CRiskZone& point)
    {
        for (const auto& mode : point.GetModesLst())
            if (mode && mode->HasManualInfo())
                modeRows(point, *mode);
    }

private:
    RTF_PARAGRAPH_FORMAT& paragraph() { return m_file.GetParagraphFormat(); }
    void cellText(const QString& text, int alignment)
    {
        paragraph().alignment = alignment;
        m_file.StartParagraph(text, false);
        m_file.EndTableCell();
    }

    void modeRows(const RisksAssessmentSpace::CRiskZone& point, const RisksAssessmentSpace::ModeData& mode)
    {
        m_file.StartTableRow();
        m_file.WriteRaw("\\trhdr\\trkeep");
        m_file.StartTableCell(ManualFullEdge);
        paragraph().bold = false;
        paragraph().fontSize = m_fontSize - 3;
        cellText(SafeFormat(QStringLiteral("%s %s"), {m_modeLabel, mode.DisplayText()}), 0);
        m_file.EndTableRow();
        const auto& entries = point.GetGenericRiskData();
        for (int index = 0; index < mode.GetCount(); ++index) {
            const RisksAssessmentSpace::RiskData* hazard = mode.GetAt(index);
            if (!hazard || !hazard->IsApplied() || !hazard->GetMCData())
                continue;
            QString kind;
            const auto* services = RisksAssessmentSpace::RiskDataServices::instance();
            const bool described = services && size_t(index) < entries.size() && entries[size_t(index)] &&
                                   services->GetRiskDescByCode(entries[size_t(index)]->GetCode(), kind);
            const QString hazardText =
                described ? SafeFormat(QStringLiteral("%s: %s"), {kind, hazard->GetDescription()}) : QString();
            hazardRows(point, *hazard, index + 1, hazardText);
        }
    }

    void hazardRows(const RisksAssessmentSpace::CRiskZone& point, const RisksAssessmentSpace::RiskData& hazard,
                    int number, const QString& hazardText)
    {
        int printed = 0;
        for (const auto& measure : *hazard.GetMCData()) {
            if (!measure || measure->GetManualInfoStr().isEmpty())
                continue;
            ++printed;
            const CRTFWriter::Merge merge = printed == 1 ? CRTFWriter::MergeFirst : CRTFWriter::MergeNext;
            m_file.StartTableRow();
            for (size_t column = 0; column < 3; ++column)
                m_file.StartTableCellMerge(ManualEdges[column], merge);
            m_file.StartTableCell(ManualEdges[3]);
            m_file.StartTableCell(ManualEdges[4]);
            paragraph().fontSize = m_fontSize - 3;
            cellText(QString::number(number), 1);
            cellText(SafeFormat(QStringLiteral("%s - %s"), {point.GetAccessPointTag(), point.GetDescription()}), 1);
            cellText(hazardText, 0);
            cellText(QString::number(printed), 1);
            cellText(measure->GetManualInfoStr(), 0);
            m_file.EndTableRow();
        }
    }

    CMovrekDoc& m_document;
    CRTFWriter& m_file;
    const int m_fontSize;
    QString m_modeLabel;
};

} // namespace

int CMovrekDoc::DoPrintManualInfo(const QString& baseName, const std::set<long>& accessPoints, const ZubFormatRpt&,
                                  QString& fileName, int pageBreak, bool bookmark)
{
    fileName = SafeFormat(QStringLiteral("%s_%s.rtf"), {baseName, QStringLiteral("Manual")});
    CRTFWriter file;
    if (!OpenReportPart(file, fileName))
        return 0;
    GenerateListTable(&file, GetAddTabulationOnHeadings(), GetAddNumberingOnHeadings());
    const int fontSize = 2 * GetReportGlobalFontsize();
    RTF_PARAGRAPH_FORMAT& paragraph = file.GetParagraphFormat();
    RTF_TABLECELL_FORMAT& cell = file.GetTableCellFormat();
    paragraph.fontSize = fontSize;
    paragraph.fontNumber = 1;
    paragraph.bold = false;
    if (pageBreak) {
        paragraph.paragraphBreak = 1;
        file.StartParagraph(QByteArray(), true, -1, 0);
        paragraph.paragraphBreak = 0;
        file.StartParagraph(QByteArray(), false, -1, 0);
    }
    const QString title = ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("MANUAL_INFO_LABEL"),
                                     QStringLiteral("INSTRUCTION MANUAL REPORT"));
    if (!GetHeadingIsInTemplate())
        DoPrintTableHeader(&file, title, GetPrintHeadingStartingLevel(), nullptr, 0);
    paragraph.tableText = true;
    paragraph.keepTogether = true;
    cell.cellColourIndex = ManualGrey;

    file.StartTableRow();
    file.StartTableCell(ManualFullEdge);
    file.StartParagraph(QString(), false);
    paragraph.bold = true;
    paragraph.alignment = 1;
    if (bookmark)
        BeginRTFBookMark(&file, title);
    file.StartParagraph(title, true);
    paragraph.alignment = 0;
    paragraph.colourOn = false;
    paragraph.bold = false;
    cell.cellColourIndex = ManualWhite;
    file.StartParagraph(QString(), true);
    file.EndTableCell();
    file.EndTableRow();

    cell.cellColourIndex = ManualGrey;
    paragraph.bold = true;
    paragraph.alignment = 1;
    file.StartTableRow();
    for (const int edge : ManualEdges)
        file.StartTableCell(edge);
    paragraph.fontSize = fontSize;
    for (const QString& header :
         {QStringLiteral("ID"), ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("ZONE_LABEL"), QStringLiteral("Access Point")),
          ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("RISKDESC_LABEL"), QStringLiteral("Risk description")),
          QStringLiteral("MC"), ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("COMMENTS_LABEL"), QStringLiteral("Comments"))}) {
        file.StartParagraph(header, false);
        file.EndTableCell();
    }
    file.EndTableRow();
    paragraph.colourOn = false;
    paragraph.bold = false;
    cell.cellWrap = true;
    cell.cellColourIndex = ManualWhite;

    ManualInfoWriter rows(*this, file);
    for (const long id : accessPoints)
        if (const RisksAssessmentSpace::CRiskZone* point = GetAccessPointsArray().GetById(int(id)))
            rows.accessPoint(*point);

    paragraph.tableText = false;
    paragraph.keepTogether = false;
    file.StartParagraph(QString(), true);
    if (bookmark)
        EndRTFBookMark(&file, title);
    return file.Close() == CRTFWriter::Success ? 1 : 0;
}
