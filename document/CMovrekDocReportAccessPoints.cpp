#include "document/CMovrekDoc.h"

#include "reports/CRTFWriter.h"
#include "riskdata/HRNFigure.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskDataServices.h"
#include "riskdata/userDefHRN.h"

#include <cmath>
#include <vector>

using namespace RisksAssessmentSpace;

namespace {

constexpr int apTableWidth = 10206;

// The HRN columns of a hazard table besides the final one, which it always shows.
struct ApTableColumns
{
    bool initial = true;
    bool gap = false;
};

// The columns the report's choice gives, the first chosen in the order the options dialog
// reads them; a main report that never chose shows the initial HRN, and the gap HRN when the
// gap analysis is reported.
ApTableColumns apTableColumns(const CMovrekDoc& document)
{
    if (document.GetPrintHRNiHRNf())
        return {true, false};
    if (document.GetPrintHRNiHRNGapHRNf())
        return {true, true};
    if (document.GetPrintHRNGapHRNf())
        return {false, true};
    return {true, document.GetPrintHRNGap() != 0};
}

// Right edges of the hazard table's columns after the leading ones (access point and hazard, or
// task, step and hazard): description and the HRN columns shown, the final one last.
std::vector<int> apTableValueEdges(ApTableColumns columns)
{
    return columns.initial && columns.gap ? std::vector<int>{7954, 8704, 9454, apTableWidth}
                                          : std::vector<int>{8704, 9454, apTableWidth};
}

QString apTableHazardText(const CRiskZone& point, int index)
{
    QString text;
    if (const RiskDataServices* services = RiskDataServices::instance())
        services->GetRiskDescByCode(point.GetGenericRiskData().at(size_t(index))->GetCode(), text);
    return text;
}

// Modes and steps are taken by the test their rows are taken by, so that no mode is printed
// without a row.
bool apTableTakesMode(const CMovrekDoc& document, const ModeData& mode, int assessment)
{
    if (assessment == 0 ? mode.GetTaskId() != -1 : assessment != 1 || mode.GetTaskId() == -1)
        return false;
    for (int i = 0; i < mode.GetCount(); ++i)
        if (document.IsReportedHazard(*mode.GetAt(i)))
            return true;
    return false;
}

void apTableMarkHeader(CRTFWriter* file)
{
    file->WriteRaw("\\trhdr\\trkeep");
}

void apTableRun(CRTFWriter* file, const QString& text)
{
    file->StartParagraph(text, false);
}

// The column header cells after the first: hazard, description and the HRN abbreviations,
// white, left-aligned and bold as the caller left them.
void apTableHeaderTexts(CRTFWriter* file, const QString& risk, const QString& description, ApTableColumns columns)
{
    QStringList texts{risk, description};
    if (columns.initial)
        texts << userDefHRN::GetHRNAbbreviation(userDefHRN::HRNInitial);
    if (columns.gap)
        texts << userDefHRN::GetHRNAbbreviation(userDefHRN::HRNGap);
    texts << userDefHRN::GetHRNAbbreviation(userDefHRN::HRNFinal);
    for (const QString& text : texts) {
        file->GetTableCellFormat().cellColourIndex = 3;
        RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
        paragraph.alignment = 0;
        paragraph.leftIndent = 0;
        apTableRun(file, text);
        file->EndTableCell();
    }
}

// The initial and gap HRN cells shown and the final HRN cell of a hazard row; the final value
// only for an initial value above the template's negligible band, whether the initial value is
// shown or not.
void apTableHRNCells(CMovrekDoc& document, CRTFWriter* file, const RiskData& hazard, ApTableColumns columns)
{
    const int initialBand = columns.initial ? document.DoPrintHRNValueCell(file, hazard, userDefHRN::HRNInitial)
                                            : document.GetReportHRNBand(hazard, userDefHRN::HRNInitial).level;
    if (columns.gap) {
        if (hazard.GetGapData().IsApplied() && hazard.GetGapData().IsComputed()) {
            document.DoPrintHRNValueCell(file, hazard, userDefHRN::HRNGap);
        } else {
            RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
            paragraph.bold = false;
            paragraph.colourOn = false;
            apTableRun(file, QStringLiteral("-"));
            file->EndTableCell();
        }
    }
    if (document.GetHRNFactorsObj().IsHRNGreaterThanNegligible(initialBand))
        document.DoPrintHRNValueCell(file, hazard, userDefHRN::HRNFinal);
    else
        file->EndTableCell();
}

struct ApTableTexts
{
    QString zone;
    QString risk;
    QString description;
};

} // namespace

int CMovrekDoc::DoPrintHRNValueCell(CRTFWriter* file, const RiskData& hazard, int state)
{
    const ReportHRNBand band = GetReportHRNBand(hazard, state);
    const bool missing = std::isnan(band.hrn);
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    paragraph.alignment = 1;
    paragraph.bold = !missing;
    paragraph.colourOn = !missing;
    paragraph.colourIndex = band.colourIndex;
    apTableRun(file, missing ? QStringLiteral("-") : HRNFigure(band.hrn));
    paragraph.colourOn = false;
    paragraph.bold = false;
    file->EndTableCell();
    return band.level;
}

int CMovrekDoc::DoPrintAPTableByHazard(CRTFWriter* file, const CRiskZone* point, int, int additionalHeadings)
{
    const int start = GetPrintHeadingStartingLevel();
    if (additionalHeadings && point)
        DoPrintTableHeader(file, point->GetDescription(), start + 1, nullptr, 0);
    if (!point || point->GetRiskCount() == 0)
        return 0;
    const QString tag = point->GetAccessPointTag();
    const ApTableColumns columns = apTableColumns(*this);
    const std::vector<int> valueEdges = apTableValueEdges(columns);
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    paragraph.tableText = true;
    paragraph.keepTogether = true;
    paragraph.leftIndent = 0;
    paragraph.fontSize = 2 * GetReportGlobalFontsize() - 3;
    QString modeLabel;
    GetLabelModeOrStep(modeLabel);
    const ApTableTexts texts{ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("ZONE_LABEL"), QStringLiteral("Access Point")),
                             ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("RISK_LABEL"), QStringLiteral("Risk")),
                             ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("DESC_LABEL"), QStringLiteral("Description"))};
    bool firstMode = true;
    for (const auto& modeOwner : point->GetModesLst()) {
        const ModeData& mode = *modeOwner;
        if (!apTableTakesMode(*this, mode, GetAssessmentType()))
            continue;
        const QString title = QStringLiteral("%1 %2").arg(modeLabel, GetReportModeText(mode));
        if (additionalHeadings) {
            DoPrintTableHeader(file, title, start + 2, nullptr, 0);
        } else {
            if (firstMode)
                firstMode = false;
            else
                file->StartParagraph(QString(), true);
            file->StartTableRow();
            apTableMarkHeader(file);
            file->StartTableCell(apTableWidth);
            paragraph.bold = false;
            paragraph.alignment = 0;
            apTableRun(file, title);
            paragraph.leftIndent = 0;
            file->EndTableCell();
            file->EndTableRow();
        }
        file->GetTableCellFormat().cellWrap = true;
        file->GetTableCellFormat().cellColourIndex = 2;
        file->StartTableRow();
        apTableMarkHeader(file);
        file->StartTableCell(1500);
        file->StartTableCell(4000);
        for (const int edge : valueEdges)
            file->StartTableCell(edge);
        paragraph.bold = true;
        paragraph.alignment = 1;
        apTableRun(file, QStringLiteral("%1 %2").arg(texts.zone, tag));
        file->EndTableCell();
        apTableHeaderTexts(file, texts.risk, texts.description, columns);
        file->EndTableRow();

        int previousId = -1;
        for (int i = 0; i < mode.GetCount(); ++i) {
            const RiskData& hazard = *mode.GetAt(i);
            if (!IsReportedHazard(hazard))
                continue;
            file->StartTableRow();
            file->StartTableCellMerge(1500, previousId == -1 ? CRTFWriter::MergeFirst : CRTFWriter::MergeNext);
            file->StartTableCell(4000);
            for (const int edge : valueEdges)
                file->StartTableCell(edge);
            if (previousId != point->GetID()) {
                paragraph.bold = true;
                paragraph.alignment = 1;
                SplitStringInCell(file, QStringLiteral("%1 - %2").arg(tag, point->GetDescription()), false);
            }
            file->EndTableCell();
            paragraph.bold = false;
            paragraph.alignment = 0;
            paragraph.leftIndent = 0;
            apTableRun(file, QString());
            AddLinkToHazardBookMark(file, tag, mode.GetDescription(), i,
                                    QStringLiteral("%1.%2 - %3").arg(tag).arg(i + 1).arg(apTableHazardText(*point, i)));
            file->EndTableCell();
            paragraph.bold = false;
            SplitStringInCell(file, hazard.GetDescription(), false);
            paragraph.leftIndent = 0;
            file->EndTableCell();
            apTableHRNCells(*this, file, hazard, columns);
            file->EndTableRow();
            previousId = point->GetID();
        }
    }
    paragraph.fontSize = 2 * GetReportGlobalFontsize();
    paragraph.leftIndent = 0;
    paragraph.tableText = false;
    paragraph.keepTogether = false;
    apTableRun(file, QString());
    paragraph.paragraphBreak = 0;
    return 1;
}

int CMovrekDoc::DoPrintAPTableByTask(CRTFWriter* file, const CRiskZone* point, int, int additionalHeadings)
{
    if (!point)
        return 0;
    const QString tag = point->GetAccessPointTag();
    const QString title = QStringLiteral("%1 : %2").arg(tag, point->GetDescription());
    if (additionalHeadings)
        DoPrintTableHeader(file, title, GetPrintHeadingStartingLevel() + 1, nullptr, 0);
    if (!point->ZoneHasTaskHasSteps())
        return 0;
    const ApTableColumns columns = apTableColumns(*this);
    const std::vector<int> valueEdges = apTableValueEdges(columns);
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    paragraph.tableText = true;
    paragraph.keepTogether = true;
    QString stepLabel;
    GetLabelModeOrStep(stepLabel);
    const ApTableTexts texts{ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("ZONE_LABEL"), QStringLiteral("Access Point")),
                             ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("RISK_LABEL"), QStringLiteral("Risk")),
                             ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("DESC_LABEL"), QStringLiteral("Description"))};
    const QString taskLabel = ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("TASK_LABEL"), QStringLiteral("Task"));
    paragraph.fontSize = 2 * GetReportGlobalFontsize() - 3;

    file->StartTableRow();
    apTableMarkHeader(file);
    file->GetTableCellFormat().cellWrap = true;
    file->GetTableCellFormat().cellColourIndex = 2;
    file->StartTableCell(apTableWidth);
    paragraph.leftIndent = 0;
    paragraph.bold = true;
    paragraph.alignment = 0;
    apTableRun(file, QStringLiteral("%1 %2 : %3").arg(texts.zone, tag, point->GetDescription()));
    file->EndTableCell();
    file->EndTableRow();

    // Tasks are numbered from 1 as everywhere else in the report; a skipped task takes no number.
    int number = 1;
    // Over the whole access point, not the task: by the test the steps and rows are taken by.
    bool anyHazard = false;
    for (const auto& mode : point->GetModesLst())
        anyHazard = anyHazard || apTableTakesMode(*this, *mode, TaskSteps);
    for (const auto& [taskId, task] : point->GetHazardTasks().GetTasks()) {
        QString name;
        QString description;
        QString bodyPart;
        point->GetTaskData(taskId, name, description, bodyPart);
        if (!anyHazard)
            continue;
        const CRTFWriter::Merge taskMerge = taskId != -1 ? CRTFWriter::MergeNext : CRTFWriter::MergeFirst;
        file->StartTableRow();
        file->GetTableCellFormat().cellWrap = true;
        file->GetTableCellFormat().cellColourIndex = 3;
        file->StartTableCellMerge(1500, CRTFWriter::MergeFirst);
        file->StartTableCell(apTableWidth);
        paragraph.bold = true;
        paragraph.alignment = 1;
        apTableRun(file, QStringLiteral("%1 %2: %3").arg(taskLabel).arg(number).arg(name));
        file->EndTableCell();
        paragraph.alignment = 0;
        paragraph.bold = false;
        apTableRun(file, QStringLiteral("%1: %2").arg(texts.description, description));
        file->EndTableCell();
        file->EndTableRow();

        std::vector<ModeData*> steps;
        point->GetTaskStepList(taskId, steps);
        const ModeData* previousStep = nullptr;
        for (const ModeData* step : steps) {
            if (!apTableTakesMode(*this, *step, GetAssessmentType()))
                continue;
            const QString stepText = GetReportModeText(*step);
            if (step != previousStep) {
                file->StartTableRow();
                apTableMarkHeader(file);
                file->StartTableCellMerge(1500, taskMerge);
                file->GetTableCellFormat().cellWrap = true;
                paragraph.bold = false;
                file->GetTableCellFormat().cellColourIndex = 2;
                file->StartTableCell(3000);
                file->StartTableCell(6000);
                for (const int edge : valueEdges)
                    file->StartTableCell(edge);
                paragraph.alignment = 0;
                file->EndTableCell();
                paragraph.bold = true;
                paragraph.alignment = 1;
                file->GetTableCellFormat().cellColourIndex = 2;
                apTableRun(file, stepLabel);
                file->EndTableCell();
                apTableHeaderTexts(file, texts.risk, texts.description, columns);
                file->EndTableRow();
            }
            for (int i = 0; i < step->GetCount(); ++i) {
                const RiskData& hazard = *step->GetAt(i);
                if (!IsReportedHazard(hazard))
                    continue;
                file->StartTableRow();
                file->StartTableCellMerge(1500, taskMerge);
                file->StartTableCellMerge(3000, step == previousStep ? CRTFWriter::MergeNext : CRTFWriter::MergeFirst);
                file->StartTableCell(6000);
                for (const int edge : valueEdges)
                    file->StartTableCell(edge);
                file->EndTableCell();
                paragraph.bold = true;
                paragraph.alignment = 1;
                apTableRun(file, stepText);
                file->EndTableCell();
                paragraph.bold = false;
                paragraph.alignment = 0;
                AddLinkToHazardBookMark(file, tag, step->GetDescription(), i,
                                        QStringLiteral("%1.%2 - %3").arg(tag).arg(i + 1).arg(apTableHazardText(*point, i)));
                file->EndTableCell();
                paragraph.bold = false;
                apTableRun(file, hazard.GetDescription());
                paragraph.leftIndent = 0;
                file->EndTableCell();
                apTableHRNCells(*this, file, hazard, columns);
                file->EndTableRow();
                previousStep = step;
            }
            previousStep = step;
        }
        ++number;
    }
    paragraph.leftIndent = 0;
    paragraph.fontSize = 2 * GetReportGlobalFontsize();
    paragraph.tableText = false;
    paragraph.keepTogether = false;
    apTableRun(file, QString());
    paragraph.paragraphBreak = 0;
    return 1;
}

