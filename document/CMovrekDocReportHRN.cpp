#include "document/CMovrekDoc.h"

#include "reports/CRTFWriter.h"
#include "riskdata/HRNFigure.h"
#include "riskdata/RiskData.h"
#include "riskdata/userDefHRN.h"

#include <QString>

#include <cmath>

using namespace RisksAssessmentSpace;

int CMovrekDoc::DoPrintHRNFactorsValuesCompact(CRTFWriter* file, int state, const RiskData& hazard)
{
    if (!file)
        return 0;
    const userDefHRN& scoring = m_hrnFactors;
    const std::map<int, int>* chosen = hazard.GetFactorsIdMap(state);
    int missing = 0;
    for (const auto& [type, factor] : scoring.GetFactorsMap()) {
        if (!factor)
            continue;
        QString text;
        if (type == scoring.GetFunctionFactor()) {
            const double value = chosen ? scoring.CalculateFunctionField(*chosen) : std::nan("");
            if (std::isnan(value))
                missing = 1;
            else
                text = HRNFigure(value);
        } else if (!scoring.GetDescById(type, hazard.GetFactorValue(state, type), text, GetRptStyle() != 1 ? 1 : 0)) {
            text.clear();
            missing = 1;
        }
        file->StartParagraph(text, false);
        file->EndTableCell();
    }
    return missing;
}

int CMovrekDoc::DoPrintHRNFactorValuesReduced(CRTFWriter* file, int state, const RiskData& hazard)
{
    if (!file)
        return 0;
    const userDefHRN& scoring = m_hrnFactors;
    const std::map<int, int>* chosen = hazard.GetFactorsIdMap(state);
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    int lines = 0;
    for (const auto& [type, factor] : scoring.GetFactorsMap()) {
        if (!factor)
            continue;
        paragraph.bold = true;
        file->StartParagraph(factor->GetName() + QStringLiteral(": "), false);
        paragraph.bold = false;
        QString text;
        if (type == scoring.GetFunctionFactor()) {
            const double value = chosen ? scoring.CalculateFunctionField(*chosen) : std::nan("");
            text = std::isnan(value) ? QStringLiteral("-") : HRNFigure(value);
        } else if (!scoring.GetDescById(type, hazard.GetFactorValue(state, type), text, 1)) {
            text = ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("NOASSIGN_LABEL"),
                              QStringLiteral("Not assigned"));
        }
        file->StartParagraph(text, false);
        if (++lines < scoring.GetFactorsCount())
            file->StartParagraph(QString(), true);
    }
    return lines > 0 ? 1 : 0;
}

void CMovrekDoc::DoPrintHRNFactors(CRTFWriter* file, int totalWidth, int headerSize, int valueSize, int inlineValues)
{
    const userDefHRN& scoring = m_hrnFactors;
    const int count = scoring.GetFactorsCount();
    // Without factors there is nothing to explain, and no width to share.
    if (!file || count <= 0)
        return;
    const int valueWidth = (totalWidth - 283 * count) / count;
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    RTF_TABLECELL_FORMAT& cell = file->GetTableCellFormat();
    paragraph.fontSize = headerSize;
    paragraph.paragraphBreak = 0;
    paragraph.alignment = 1;
    paragraph.tableText = true;
    paragraph.bold = true;
    cell.cellWrap = true;
    cell.cellColourIndex = 3;

    file->StartTableRow();
    for (int k = 0; k < count; ++k) {
        file->StartTableCell(k * valueWidth + (k + 1) * 283);
        file->StartTableCell((k + 1) * (283 + valueWidth));
    }
    for (const auto& [type, factor] : scoring.GetFactorsMap()) {
        if (!factor) {
            file->EndTableCell();
            file->EndTableCell();
            continue;
        }
        file->StartParagraph(factor->GetAbbreviation(), false);
        file->EndTableCell();
        paragraph.alignment = 0;
        paragraph.fontSize = valueSize;
        paragraph.bold = false;
        if (type == scoring.GetFunctionFactor()) {
            const auto& ranges = scoring.GetFuncRanges();
            for (size_t r = 0; r < ranges.size(); ++r) {
                const QString text = QString::asprintf(">%g <= %g - ", ranges[r]->GetMin(), ranges[r]->GetMax())
                    + ranges[r]->GetDescription();
                if (!inlineValues)
                    file->StartParagraph(text, true);
                else
                    file->StartParagraph(r + 1 < ranges.size() ? text + QLatin1Char(',') : text, false);
            }
        } else {
            const auto& values = factor->GetMap();
            for (auto it = values.begin(); it != values.end(); ++it) {
                const QString text = descAndFactor::FormatValueLabel(it->second->GetFactor(),
                                                                     it->second->GetDescription());
                if (!inlineValues)
                    file->StartParagraph(text, true);
                else
                    file->StartParagraph(std::next(it) != values.end() ? text + QStringLiteral(", ") : text, false);
            }
        }
        paragraph.fontSize = headerSize;
        paragraph.bold = true;
        paragraph.alignment = 1;
        file->EndTableCell();
    }
    file->EndTableRow();
    paragraph.alignment = 0;
    paragraph.bold = false;
    paragraph.fontSize = 2 * GetReportGlobalFontsize();
}
