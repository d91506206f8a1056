#include "document/CMovrekDoc.h"

#include "reports/CRTFWriter.h"
#include "riskdata/HRNFigure.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/GapInitialStatus.h"
#include "riskdata/HRNGapData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskDataServices.h"
#include "riskdata/RiskGenData.h"
#include "riskdata/userDefHRN.h"

#include <QString>

#include <cmath>

using namespace RisksAssessmentSpace;

namespace {

constexpr int GapTableFirstEdge = 3969;
constexpr int GapTableMiddleEdge = 6520;
constexpr int GapTableWidth = 10206;
// The box a state's picture is fitted into, and a current safeguard's.
constexpr unsigned GapTablePictureWidth = 3686;
constexpr unsigned GapTablePictureHeight = 2268;
constexpr unsigned GapStatusPictureSize = 2268;

const CPicture* gapTableBitmap(const CPicture* picture)
{
    return picture && picture->IsBitmap() ? picture : nullptr;
}

} // namespace

// The picture of a state's table: the hazard's own picture of the state, or what stands in
// for it; the access point's picture where the state has none of its own.
int CMovrekDoc::printStatePicture(CRTFWriter* file, const CRiskZone& point, int index, int state)
{
    const RiskGenData& entry = *point.GetGenericRiskData().at(size_t(index));
    const CPicture* initial = gapTableBitmap(entry.GetInitialImg());
    const bool usesInitial = state == userDefHRN::HRNInitial
        || (state == userDefHRN::HRNFinal && entry.GetUseInitialImg())
        || (state == userDefHRN::HRNGap && entry.GetUseGapInitialImg());
    if (usesInitial) {
        if (initial)
            return DoInsertImageLimitedHeight(file, initial, GapTablePictureWidth, GapTablePictureHeight);
        return DoPrintImageAP(file, &point);
    }
    const CPicture* own = gapTableBitmap(state == userDefHRN::HRNGap ? entry.GetGapImage() : entry.GetFinalImg());
    if (own)
        return DoInsertImageLimitedHeight(file, own, GapTablePictureWidth, GapTablePictureHeight);
    return state == userDefHRN::HRNGap ? 0 : DoPrintImageAP(file, &point);
}

void CMovrekDoc::printStateTable(CRTFWriter* file, const CRiskZone& point, int index, const ModeData& mode,
                                 const RiskData& hazard, int state, const QString& title)
{
    const QString tag = point.GetAccessPointTag();
    const ReportHRNBand band = GetReportHRNBand(hazard, state);
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    RTF_TABLEROW_FORMAT& row = file->GetTableRowFormat();
    paragraph.leftIndent = 0;
    row.rowHeight = 0;
    row.rowAlignment = 0;
    ReportBoxedCellFormat(file, 2);
    paragraph.alignment = 1;
    if (GetPrintAdditionalHeadings())
        DoPrintTableHeader(file, QStringLiteral("%1 %2.%3").arg(title, tag).arg(index + 1),
                           GetPrintHeadingStartingLevel() + 3, nullptr, 0);
    paragraph.tableText = true;
    paragraph.keepTogether = true;

    const bool byHazards = GetAssessmentType() == 0;
    QString taskName, taskDescription, bodyPart;
    if (state != userDefHRN::HRNGap && !byHazards
        && point.GetTaskData(mode.GetTaskId(), taskName, taskDescription, bodyPart)) {
        file->StartTableRow();
        file->StartTableCell(GapTableFirstEdge);
        file->GetTableCellFormat().cellColourIndex = 3;
        file->StartTableCell(GapTableWidth);
        paragraph.bold = true;
        file->StartParagraph(ReportText(QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_TASK"),
                                        QStringLiteral("Task:")),
                             false);
        paragraph.bold = false;
        file->EndTableCell();
        file->StartParagraph(taskDescription.isEmpty() ? taskName : taskName + QStringLiteral(": ") + taskDescription,
                             false);
        file->EndTableCell();
        file->EndTableRow();
        file->GetTableCellFormat().cellColourIndex = 2;
    }

    // Row 1: what is shown, the mode, the level.
    file->StartTableRow();
    file->StartTableCell(GapTableFirstEdge);
    if (byHazards)
        file->StartTableCell(GapTableMiddleEdge);
    file->GetTableCellFormat().cellColourIndex = 3;
    file->StartTableCell(GapTableWidth);
    paragraph.bold = true;
    file->StartParagraph(title, false);
    paragraph.bold = false;
    file->StartParagraph(QString(), false);
    file->EndTableCell();
    if (byHazards) {
        QString modeLabel;
        GetLabelModeOrStep(modeLabel);
        paragraph.bold = true;
        file->StartParagraph(modeLabel + QLatin1Char(' '), false);
        paragraph.bold = false;
        const QString modeText = GetReportModeText(mode);
        if (!modeText.isEmpty())
            file->StartParagraph(modeText, false);
        file->EndTableCell();
    }
    paragraph.bold = true;
    file->StartParagraph(ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("RISKLVL_LABEL"),
                                    QStringLiteral("Hazard level: "))
                             + QLatin1Char(' '),
                         false);
    paragraph.bold = false;
    file->StartParagraph(band.level >= 0 ? band.name
                                         : ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("NOASSIGN_LABEL"),
                                                      QStringLiteral("Not assigned")),
                         false);
    paragraph.alignment = 0;
    paragraph.colourOn = false;
    paragraph.bold = false;
    file->EndTableCell();
    file->EndTableRow();

    // Row 2: the hazard.
    file->StartTableRow();
    file->StartTableCell(GapTableFirstEdge);
    file->StartTableCell(GapTableWidth);
    QString hazardType;
    if (const RiskDataServices* services = RiskDataServices::instance())
        services->GetRiskDescByCode(point.GetGenericRiskData().at(size_t(index))->GetCode(), hazardType);
    paragraph.bold = true;
    file->StartParagraph(QStringLiteral("%1.%2 - %3").arg(tag).arg(index + 1).arg(hazardType), false);
    file->EndTableCell();
    paragraph.bold = false;
    paragraph.underline = true;
    file->StartParagraph(hazard.GetDescription(), false);
    paragraph.underline = false;
    file->EndTableCell();
    file->EndTableRow();

    // Row 3: the factors with the HRN, and the picture.
    file->StartTableRow();
    file->StartTableCell(GapTableMiddleEdge);
    file->StartTableCell(GapTableWidth);
    const int tabPosition = paragraph.tabPosition;
    paragraph.tabPosition = GetRptStyle() == 0 ? 141 : 0;
    DoPrintHRNFactorValuesReduced(file, state, hazard);
    paragraph.bold = true;
    file->StartParagraph(QString(), false);
    if (!std::isnan(band.hrn) && band.hrn >= 0) {
        paragraph.colourOn = true;
        paragraph.colourIndex = band.colourIndex;
        file->StartParagraph(ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("HRN_LABEL"),
                                        QStringLiteral("Risk level (HRN):"))
                                 + QLatin1Char(' '),
                             true);
        paragraph.bold = false;
        file->StartParagraph(HRNFigure(band.hrn), false);
    }
    paragraph.colourOn = false;
    paragraph.bold = false;
    paragraph.tabPosition = tabPosition;
    file->EndTableCell();
    paragraph.alignment = 1;
    printStatePicture(file, point, index, state);
    paragraph.colourOn = false;
    file->StartParagraph(QString(), false);
    paragraph.alignment = 0;
    file->EndTableCell();
    file->EndTableRow();
    paragraph.tableText = false;
    paragraph.keepTogether = false;
    file->StartParagraph(QString(), true);
}

void CMovrekDoc::DoPrintGapData(CRTFWriter* file, const CRiskZone& point, int index, const ModeData& mode,
                                const RiskData& hazard)
{
    if (!file)
        return;
    printStateTable(file, point, index, mode, hazard, userDefHRN::HRNGap,
                    ReportText(QStringLiteral("HRNGAP_UI"), QStringLiteral("RPT_LABEL_ISTATUS"),
                               QStringLiteral("Current state (HRN Gap):")));
}

void CMovrekDoc::DoTableStatus(CRTFWriter* file, const CRiskZone& point, int index, const ModeData& mode,
                               const RiskData& hazard, int initial)
{
    if (!file)
        return;
    const QString title = initial ? ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("IRISKV_LABEL"),
                                               QStringLiteral("Initial Risk Evaluation"))
                                  : ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("FRISKV_LABEL"),
                                               QStringLiteral("Final Risk Evaluation"));
    printStateTable(file, point, index, mode, hazard, initial ? userDefHRN::HRNInitial : userDefHRN::HRNFinal, title);
}

void CMovrekDoc::DoPrintGapStatus(CRTFWriter* file, const QString& reference, const RiskData* hazard, int surround)
{
    if (!file || !hazard || hazard->GetGapData().GetStatusCount() == 0)
        return;
    const HRNGapData& gap = hazard->GetGapData();
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    paragraph.fontSize = 2 * GetReportGlobalFontsize();
    paragraph.paragraphBreak = 0;
    if (surround) {
        paragraph.tableText = false;
        paragraph.keepTogether = false;
        file->StartParagraph(QString(), true);
    }
    ReportBoxedCellFormat(file, 2);
    paragraph.tableText = true;
    paragraph.keepTogether = true;

    const bool pictures = gap.HasStatusPictures() != 0;
    const auto startRow = [&] {
        file->StartTableRow();
        file->StartTableCellMerge(GapTableMiddleEdge, pictures ? CRTFWriter::NoMerge : CRTFWriter::MergeAcrossFirst);
        file->StartTableCellMerge(GapTableWidth, pictures ? CRTFWriter::NoMerge : CRTFWriter::MergeAcrossNext);
    };
    startRow();
    paragraph.bold = true;
    paragraph.alignment = 1;
    QString title = ReportText(QStringLiteral("HRNGAP_UI"), QStringLiteral("RPT_IMC"),
                               QStringLiteral("Current corrective policies"));
    if (!reference.isEmpty())
        title += QLatin1Char(' ') + reference;
    file->StartParagraph(title, false);
    paragraph.alignment = 0;
    paragraph.colourOn = false;
    paragraph.bold = false;
    file->GetTableCellFormat().cellColourIndex = 3;
    file->EndTableCell();
    if (pictures) {
        paragraph.bold = true;
        paragraph.alignment = 1;
        file->StartParagraph(ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("CURSAFEG_IMG"),
                                        QStringLiteral("Current safeguards images")),
                             false);
        paragraph.alignment = 0;
        paragraph.colourOn = false;
    }
    file->EndTableCell();
    file->EndTableRow();

    RTF_TABLEROW_FORMAT& row = file->GetTableRowFormat();
    row.cellPaddingLeft = row.cellPaddingTop = row.cellPaddingBottom = row.cellPaddingRight;
    int number = 0;
    for (HRNGapData::POSITION pos = gap.GetHeadPosition(); pos != HRNGapData::NullPosition;) {
        const GapInitialStatus* status = gap.GetNext(pos);
        ++number;
        paragraph.tableText = true;
        paragraph.keepTogether = true;
        startRow();
        paragraph.leftIndent = 0;
        paragraph.bold = true;
        file->StartParagraph(ReportFormat(QStringLiteral("HRNGAP_UI"), QStringLiteral("RPT_STATUSNUM"),
                                          QStringLiteral("Correction measure %d"), {number}), false);
        paragraph.bold = false;
        ReportLinesAsParagraphs(file, status->GetStatusString());
        file->EndTableCell();
        paragraph.alignment = 1;
        if (const CPicture* picture = status->GetStatusPic()) {
            paragraph.leftIndent = 0;
            paragraph.newParagraphFlagA = false;
            DoInsertImageLimitedHeight(file, picture, GapStatusPictureSize, GapStatusPictureSize);
            paragraph.leftIndent = 170;
        }
        paragraph.alignment = 0;
        file->EndTableCell();
        file->EndTableRow();
        paragraph.keepTogether = true;
    }
    paragraph.tableText = false;
    paragraph.keepTogether = false;
    if (surround)
        file->StartParagraph(QString(), true);
}
