#include "document/CMovrekDoc.h"

#include "platform/Windows1252.h"
#include "riskdata/HRNFigure.h"
#include "reports/CRTFWriter.h"
#include "riskdata/descAndFactor.h"
#include "riskdata/hrn_mat_value.h"
#include "riskdata/mapOfFactors.h"
#include "riskdata/min_max_range.h"
#include "riskdata/userDefHRN.h"
#include "serialization/SafeFormat.h"

#include <algorithm>
#include <span>

using RisksAssessmentSpace::userDefHRN;

namespace {

constexpr int ScoringFullEdge = 10206;
constexpr int ScoringGrey = 2;
constexpr int ScoringWhite = 3;
// The factor tables' columns: value, guidance, number; without guidance, value and number.
constexpr int ScoringFactorEdges[] = {3024, 9072, 10206};
constexpr int ScoringFactorEdgesUnguided[] = {9072, 10206};
// The band table's columns: name, minimum, maximum.
constexpr int ScoringBandEdges[] = {7938, 9072, 10206};

// Writes the scoring template's tables into the open file with the report's formats.
class ScoringDefinitionWriter
{
public:
    ScoringDefinitionWriter(CMovrekDoc& document, CRTFWriter& file)
        : m_document(document), m_file(file), m_scoring(document.GetHRNFactorsObj()),
          m_fontSize(2 * document.GetReportGlobalFontsize())
    {
    }

    void write(int pageBreakBefore)
    {
        const QString title = text(QStringLiteral("CHECK_SCORINGDEF"), QStringLiteral("Scoring's Definitions"));
        if (pageBreakBefore) {
            paragraph().paragraphBreak = 1;
            narrowRun(QByteArray());
            paragraph().paragraphBreak = 0;
            narrowParagraph();
        }
        paragraph().tableText = false;
        paragraph().keepTogether = true;
        if (!m_document.GetHeadingIsInTemplate())
            m_document.DoPrintTableHeader(&m_file, title, m_document.GetPrintHeadingStartingLevel(), nullptr, 0);
        paragraph().tableText = true;
        for (const auto& [kind, factor] : m_scoring.GetFactorsMap())
            factorTable(kind, factor.get());
        if (!m_scoring.HasFunctionFactor())
            bandTable();
        else if (m_scoring.GetSeverityFactor())
            matrix();
    }

private:
    RTF_PARAGRAPH_FORMAT& paragraph() { return m_file.GetParagraphFormat(); }
    RTF_TABLECELL_FORMAT& cell() { return m_file.GetTableCellFormat(); }
    QString text(const QString& key, const QString& english)
    {
        return m_document.ReportText(QStringLiteral("MOVREK_UI"), key, english);
    }
    void run(const QString& text) { m_file.StartParagraph(text, false); }
    void narrowRun(const QByteArray& rtf) { m_file.StartParagraph(rtf, false, -1, 0); }
    void narrowParagraph() { m_file.StartParagraph(QByteArray(), true, -1, 0); }
    void numberRun(double value) { narrowRun(SafeFormat(QStringLiteral("%g"), {value}).toLatin1()); }
    void limitRun(double value) { narrowRun(RisksAssessmentSpace::HRNBandLimit(value).toLatin1()); }
    void declareCells(std::span<const int> edges)
    {
        for (const int edge : edges)
            m_file.StartTableCell(edge);
    }
    // A guidance column only where one of the factor's values has a guidance to show.
    static bool hasGuidance(const RisksAssessmentSpace::mapOfFactors& factor)
    {
        const auto& values = factor.GetMap();
        return std::any_of(values.begin(), values.end(),
                           [](const auto& entry) { return entry.second && !entry.second->GetGuidance().isEmpty(); });
    }
    void endTable()
    {
        paragraph().tableText = false;
        paragraph().keepTogether = false;
        narrowParagraph();
    }
    void tableStart()
    {
        paragraph().tableText = true;
        paragraph().keepTogether = true;
        paragraph().fontSize = m_fontSize;
        cell().cellWrap = true;
        cell().cellColourIndex = ScoringGrey;
        paragraph().alignment = 0;
    }
    void boldRun(const QString& text)
    {
        paragraph().bold = true;
        run(text);
        paragraph().bold = false;
    }

    void factorTable(int kind, const RisksAssessmentSpace::mapOfFactors* factor)
    {
        tableStart();
        QString label;
        m_scoring.GetFactorLabel(kind, label);
        if (kind == m_scoring.GetFunctionFactor()) {
            m_file.StartTableRow();
            m_file.StartTableCell(ScoringFullEdge);
            boldRun(label);
            m_file.EndTableCell();
            m_file.EndTableRow();
            cell().cellColourIndex = ScoringWhite;
            paragraph().fontSize = m_fontSize;
            m_file.StartTableRow();
            m_file.StartTableCell(ScoringFullEdge);
            // The formula is the user's text: written escaped, never as RTF.
            run(fromWindows1252(m_scoring.GetFunctionFactorFormula()));
            m_file.EndTableCell();
            m_file.EndTableRow();
        } else if (factor) {
            const bool guided = hasGuidance(*factor);
            const std::span<const int> edges = guided ? std::span<const int>(ScoringFactorEdges)
                                                      : std::span<const int>(ScoringFactorEdgesUnguided);
            m_file.StartTableRow();
            declareCells(edges);
            boldRun(label);
            m_file.EndTableCell();
            if (guided) {
                run(text(QStringLiteral("COL_GUIDANCE"), QStringLiteral("Guidance")));
                m_file.EndTableCell();
            }
            paragraph().alignment = 1;
            run(text(QStringLiteral("COL_FACTOR"), QStringLiteral("Factor")));
            m_file.EndTableCell();
            m_file.EndTableRow();
            cell().cellColourIndex = ScoringWhite;
            for (const auto& [id, value] : factor->GetMap()) {
                if (!value)
                    continue;
                paragraph().fontSize = m_fontSize - 2;
                m_file.StartTableRow();
                declareCells(edges);
                paragraph().alignment = 0;
                run(value->GetDescription());
                m_file.EndTableCell();
                if (guided) {
                    run(value->GetGuidance());
                    m_file.EndTableCell();
                }
                paragraph().alignment = 1;
                numberRun(value->GetFactor());
                m_file.EndTableCell();
                m_file.EndTableRow();
            }
        }
        endTable();
    }

    void bandTable()
    {
        paragraph().fontSize = m_fontSize;
        cell().cellColourIndex = ScoringGrey;
        paragraph().alignment = 0;
        paragraph().tableText = true;
        paragraph().keepTogether = true;
        m_file.StartTableRow();
        declareCells(ScoringBandEdges);
        paragraph().bold = true;
        run(text(QStringLiteral("COL_HRNR"), QStringLiteral("HRN Result")));
        m_file.EndTableCell();
        paragraph().bold = false;
        paragraph().alignment = 1;
        run(text(QStringLiteral("COL_MINV"), QStringLiteral("Min. value")));
        m_file.EndTableCell();
        run(text(QStringLiteral("COL_MAXV"), QStringLiteral("Max. value")));
        m_file.EndTableCell();
        m_file.EndTableRow();

        paragraph().fontSize = m_fontSize - 2;
        for (const auto& [key, band] : m_scoring.GetHRNMap()) {
            if (!band)
                continue;
            m_file.StartTableRow();
            cell().cellColourIndex = ScoringWhite;
            m_file.StartTableCell(ScoringBandEdges[0]);
            cell().cellColourIndex = m_document.GetHRNColorIndex(band->GetColor());
            m_file.StartTableCell(ScoringBandEdges[1]);
            m_file.StartTableCell(ScoringBandEdges[2]);
            paragraph().alignment = 0;
            run(band->GetDescription());
            m_file.EndTableCell();
            paragraph().alignment = 1;
            limitRun(band->GetMin());
            m_file.EndTableCell();
            limitRun(band->GetMax());
            m_file.EndTableCell();
            m_file.EndTableRow();
        }
        endTable();
    }

    void matrix()
    {
        const int ranges = m_scoring.GetFuncFactorRangesCount();
        const int width = ScoringFullEdge / (ranges + 1);
        paragraph().tableText = true;
        paragraph().keepTogether = true;
        cell().cellColourIndex = ScoringGrey;
        m_file.StartTableRow();
        m_file.StartTableCell(ScoringFullEdge);
        paragraph().alignment = 0;
        paragraph().fontSize = m_fontSize;
        paragraph().bold = true;
        run(text(QStringLiteral("LABEL_HRNMATRIX"), QStringLiteral("HRN matrix")));
        m_file.EndTableCell();
        m_file.EndTableRow();

        cell().cellColourIndex = ScoringWhite;
        paragraph().bold = false;
        paragraph().fontSize = m_fontSize - 2;
        m_file.StartTableRow();
        for (int column = 1; column <= ranges + 1; ++column)
            m_file.StartTableCell(column * width);
        m_file.EndTableCell();
        for (const auto& range : m_scoring.GetFuncRanges()) {
            run(range ? range->GetDescription() : QString());
            m_file.EndTableCell();
        }
        m_file.EndTableRow();

        const RisksAssessmentSpace::mapOfFactors* severity = m_scoring.GetMapByType(m_scoring.GetSeverityFactor());
        if (severity) {
            int row = 0;
            for (const auto& [id, value] : severity->GetMap()) {
                ++row;
                matrixRow(row, value.get(), ranges, width);
            }
        }
        endTable();
    }

    void matrixRow(int row, const RisksAssessmentSpace::descAndFactor* value, int ranges, int width)
    {
        std::vector<const RisksAssessmentSpace::hrn_mat_value*> cells;
        m_file.StartTableRow();
        cell().cellColourIndex = ScoringWhite;
        m_file.StartTableCell(width);
        for (int column = 1; column <= ranges; ++column) {
            const int code = m_scoring.GetHRNMatrixCellValue(row, column);
            const RisksAssessmentSpace::hrn_mat_value* result = code == -1 ? nullptr : m_scoring.GetHRNMatrixValue(code);
            cells.push_back(result);
            cell().cellColourIndex = m_document.GetHRNColorIndex(result ? result->GetColor() : userDefHRN::Grey);
            m_file.StartTableCell((column + 1) * width);
        }
        paragraph().alignment = 0;
        const QString guidance = value ? value->GetGuidance() : QString();
        run(!value              ? QString()
            : guidance.isEmpty() ? value->GetDescription()
                                 : SafeFormat(QStringLiteral("%s - %s"), {value->GetDescription(), guidance}));
        m_file.EndTableCell();
        paragraph().alignment = 1;
        for (const auto* result : cells) {
            run(result ? result->GetDescription() : m_scoring.GetHRNName(-1));
            m_file.EndTableCell();
        }
        m_file.EndTableRow();
    }

    CMovrekDoc& m_document;
    CRTFWriter& m_file;
    const userDefHRN& m_scoring;
    const int m_fontSize;
};

} // namespace

void CMovrekDoc::DoPrintHRNProjectScoring(CRTFWriter* file, int pageBreakBefore)
{
    if (!file)
        return;
    const RTF_PARAGRAPH_FORMAT paragraph = file->GetParagraphFormat();
    const RTF_TABLECELL_FORMAT cell = file->GetTableCellFormat();
    const RTF_TABLEROW_FORMAT row = file->GetTableRowFormat();
    RTFSetDefaultFormat(file);
    ScoringDefinitionWriter(*this, *file).write(pageBreakBefore);
    file->GetParagraphFormat() = paragraph;
    file->GetTableCellFormat() = cell;
    file->GetTableRowFormat() = row;
}
