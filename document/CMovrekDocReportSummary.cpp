#include "document/CMovrekDoc.h"

#include "document/ReportFormatKeeper.h"

#include "reports/CRTFWriter.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MachineData.h"

#include <QDate>
#include <QDateTime>

using RisksAssessmentSpace::CRiskZone;

namespace {

// The right edges of the access-point summary table: access point, hazards, safety functions.
constexpr int summaryApColumn = 6804;
constexpr int summaryHazardsColumn = 8505;
constexpr int summaryTableWidth = 10206;
// The picture column beside an access point's machine data, 7 cm.
constexpr int summaryPictureColumn = 3969;
// The picture of an access point without machine data spans the row but for its borders.
constexpr unsigned summaryFullPictureWidth = 10156;

void summaryBoldParagraph(CRTFWriter& file, const QString& label)
{
    file.GetParagraphFormat().bold = true;
    file.StartParagraph(label, true);
    file.GetParagraphFormat().bold = false;
}

void summarySetRowPaddings(RTF_TABLEROW_FORMAT& row, int padding)
{
    row.cellPaddingLeft = padding;
    row.cellPaddingTop = padding;
    row.cellPaddingRight = padding;
    row.cellPaddingBottom = padding;
}

} // namespace

bool CMovrekDoc::IsReportedAccessPoint(const CRiskZone& point, const std::set<long>& accessPointIds)
{
    return accessPointIds.empty() || accessPointIds.count(long(point.GetID())) != 0;
}

int CMovrekDoc::DoPrintRiskSumTable(CRTFWriter* file, int pageBreak, const std::set<long>& accessPointIds)
{
    if (!file)
        return 0;
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    paragraph.colourOn = false;
    paragraph.bold = false;
    StartReportSection(file, pageBreak,
                       ReportText(QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_RSTAB"),
                                  QStringLiteral("Risk summary table")));
    ReportBoxedCellFormat(file, 3);
    file->GetTableCellFormat().cellPaddingA = 0;
    switch (GetAssessmentType()) {
    case RisksAssessmentSpace::OperationModes:
        return DoPrintMainAPTableByHazard(file, accessPointIds);
    case RisksAssessmentSpace::TaskSteps:
        return DoPrintMainAPTableByTask(file, accessPointIds);
    default:
        return 0;
    }
}

int CMovrekDoc::DoPrintMainAPTableByHazard(CRTFWriter* file, const std::set<long>& accessPointIds)
{
    int printed = 0;
    for (int i = 0; i < AccessPoints.GetCount(); ++i) {
        const CRiskZone* point = AccessPoints.GetAt(i);
        if (!IsReportedAccessPoint(*point, accessPointIds)
            || !ReportedHazardCount(*point, RisksAssessmentSpace::OperationModes))
            continue;
        if (DoPrintAPTableByHazard(file, point, 0, GetPrintAdditionalHeadings()))
            ++printed;
        ReportEmptyParagraph(file);
    }
    return printed ? 1 : 0;
}

int CMovrekDoc::DoPrintMainAPTableByTask(CRTFWriter* file, const std::set<long>& accessPointIds)
{
    int printed = 0;
    for (int i = 0; i < AccessPoints.GetCount(); ++i) {
        const CRiskZone* point = AccessPoints.GetAt(i);
        if (IsReportedAccessPoint(*point, accessPointIds)
            && ReportedHazardCount(*point, RisksAssessmentSpace::TaskSteps)
            && DoPrintAPTableByTask(file, point, 0, GetPrintAdditionalHeadings()))
            ++printed;
    }
    return printed ? 1 : 0;
}

void CMovrekDoc::DoPrintAPResum(CRTFWriter* file, const CRiskZone* point, int printHazardTable, int)
{
    if (!file || !point)
        return;
    const QString title = point->GetAccessPointTag() + QLatin1Char(' ') + point->GetDescription() + QLatin1Char(' ')
        + ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("LABEL_HSUMMARY"), QStringLiteral("Hazards Summary"));
    if (GetPrintAdditionalHeadings())
        DoPrintTableHeader(file, title, GetPrintHeadingStartingLevel() + 1, nullptr, 0);
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    RTF_TABLECELL_FORMAT& cell = file->GetTableCellFormat();
    paragraph.fontNumber = 1;
    paragraph.fontSize = 2 * GetReportGlobalFontsize();
    paragraph.bold = false;
    paragraph.paragraphBreak = 0;
    ReportBoxedCellFormat(file, 2);
    paragraph.tableText = true;
    paragraph.keepTogether = true;

    BeginAPBookMark(file, point);
    if (!GetPrintAdditionalHeadings())
        AddRTFTOCEntry(file, 2, title, 0);

    file->StartTableRow();
    file->StartTableCell(summaryTableWidth);
    paragraph.bold = true;
    paragraph.alignment = 1;
    file->StartParagraph(title, false);
    paragraph.alignment = 0;
    paragraph.colourOn = false;
    paragraph.bold = false;
    cell.cellColourIndex = 3;
    file->EndTableCell();
    file->EndTableRow();

    RTF_TABLEROW_FORMAT& row = file->GetTableRowFormat();
    const int padding = row.cellPaddingLeft;
    summarySetRowPaddings(row, 0);
    RisksAssessmentSpace::MachineData machine;
    file->StartTableRow();
    if (point->GetMachineInfo(machine)) {
        file->StartTableCellMerge(summaryPictureColumn, CRTFWriter::MergeFirst);
        file->StartTableCellMerge(summaryTableWidth, CRTFWriter::MergeFirst);
        paragraph.newParagraphFlagA = false;
        paragraph.alignment = 1;
        DoPrintImageAPFixedWidth(file, summaryPictureColumn, point);
        paragraph.alignment = 0;
        file->EndTableCell();
        cell.cellColourIndex = 2;
        paragraph.leftIndent = 70;
        paragraph.rightIndent = 70;
        summaryBoldParagraph(*file, ReportText(QStringLiteral("MOVREK_UI"), QStringLiteral("IDC_SMACHINEDATA"),
                                               QStringLiteral("Machine Data:")));
        ReportEmptyParagraph(file);
        summaryBoldParagraph(*file, ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("MODSN_LABEL"),
                                               QStringLiteral("Model and serial num.:")));
        file->StartParagraph(QStringLiteral(" %1 - %2").arg(machine.GetModel(), machine.GetSerialNum()), false);
        summaryBoldParagraph(*file, ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("MDESC_LABEL"),
                                               QStringLiteral("Description:")));
        SplitStringInCell(file, machine.GetDescription(), false);
        ReportEmptyParagraph(file);
        paragraph.bold = true;
        SplitStringInCell(file,
                          ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("FABNAME_LABEL"),
                                     QStringLiteral("Manufacturer name:")),
                          true);
        paragraph.bold = false;
        SplitStringInCell(file, QLatin1Char(' ') + machine.GetManufacturer(), false);
        summaryBoldParagraph(*file, ReportText(QStringLiteral("MOVREK_UI"), QStringLiteral("IDC_SMACHINEBUILDDATE"),
                                               QStringLiteral("Build Date:")));
        const QDate built = machine.GetManufactureDate().toLocalTime().date();
        file->StartParagraph(QStringLiteral(" %1, %2")
                                 .arg(built.isValid() ? built.month() : 0, 2, 10, QLatin1Char('0'))
                                 .arg(built.isValid() ? built.year() : 0, 4, 10, QLatin1Char('0')),
                             false);
    } else {
        file->StartTableCell(summaryTableWidth);
        paragraph.newParagraphFlagA = false;
        paragraph.alignment = 1;
        DoPrintImageAPFixedWidth(file, summaryFullPictureWidth, point);
        paragraph.alignment = 0;
    }
    file->EndTableCell();
    file->EndTableRow();
    summarySetRowPaddings(row, padding);
    paragraph.tableText = false;

    if (printHazardTable) {
        ReportEmptyParagraph(file);
        if (GetAssessmentType() == RisksAssessmentSpace::OperationModes) {
            if (ReportedHazardCount(*point, RisksAssessmentSpace::OperationModes))
                DoPrintAPTableByHazard(file, point, 1, 0);
        } else {
            DoPrintAPTableByTask(file, point, 1, 0);
        }
        paragraph.leftIndent = 0;
        paragraph.fontSize = 2 * GetReportGlobalFontsize();
        paragraph.tableText = false;
        paragraph.keepTogether = false;
    }
    EndAPBookMark(file, point);
}

int CMovrekDoc::DoPrintSumTableAP(CRTFWriter* file, const std::set<long>& accessPointIds)
{
    if (!file)
        return 0;
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    RTF_TABLECELL_FORMAT& cell = file->GetTableCellFormat();
    const ReportFormatKeeper kept(*file);
    StartBoxedReportTable(file);

    const auto startRow = [&](bool header) {
        file->StartTableRow();
        if (header)
            file->WriteRaw("\\trhdr\\trkeep");
        file->StartTableCell(summaryApColumn);
        file->StartTableCell(summaryHazardsColumn);
        file->StartTableCell(summaryTableWidth);
    };
    const auto writeRow = [&](const QString& point, const QString& hazards, const QString& functions) {
        paragraph.alignment = 0;
        file->StartParagraph(point, false);
        file->EndTableCell();
        paragraph.alignment = 1;
        file->StartParagraph(hazards, false);
        file->EndTableCell();
        file->StartParagraph(functions, false);
        file->EndTableCell();
        file->EndTableRow();
    };
    startRow(true);
    paragraph.bold = true;
    writeRow(ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("ZONE_LABEL"), QStringLiteral("Access Point")),
             ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("COL_NRISKS"), QStringLiteral("Number. Hazards")),
             QStringLiteral("#SF"));
    paragraph.bold = false;
    cell.cellColourIndex = 3;
    const auto type = RisksAssessmentSpace::assessmentType(GetAssessmentType());
    int rows = 0;
    for (int i = 0; i < AccessPoints.GetCount(); ++i) {
        const CRiskZone* point = AccessPoints.GetAt(i);
        if (!IsReportedAccessPoint(*point, accessPointIds))
            continue;
        ++rows;
        startRow(false);
        writeRow(point->GetAccessPointTag() + QStringLiteral(" - ") + point->GetDescription(),
                 QString::number(ReportedHazardCount(*point, type)),
                 QString::number(GetAccessPointSFCount(*point)));
    }
    return rows;
}
