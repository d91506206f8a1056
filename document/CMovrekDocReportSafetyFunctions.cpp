#include "document/CMovrekDoc.h"
#include "document/ReportTitleRow.h"

#include "services/IAppInterface.h"
#include "platform/NumberText.h"
#include "plcalc/safeLimitCollection.h"
#include "reports/CRTFWriter.h"
#include "riskdata/RiskGraph.h"
#include "riskdata/RiskGraphPicture.h"
#include "serialization/CPicture.h"
#include "serialization/SafeFormat.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <functional>
#include <tuple>

using RisksAssessmentSpace::RiskGraph;
using RisksAssessmentSpace::RiskGraphPicture;

namespace {

const QString ReportSectionSF = QStringLiteral("REPORT_MSG");

// Edges of the data table: labels, values, and the picture column beside them.
constexpr int SFLabelEdge = 2835;
constexpr int SFValueEdgeBesidePicture = 6804;
constexpr int SFTableEdge = 10206;

// The box of the function's picture grows with the rows beside it.
QSize sfPictureBoxSF(int filledTexts)
{
    return filledTexts <= 2 ? QSize(1417, 1417) : QSize(3118, 198 * filledTexts);
}

// A limit's text holds the report's own escapes for the plus-minus sign and the superscripts;
// they go out as RTF and everything else as text, so that a description never breaks the file.
QByteArray limitTextRtfSF(const QString& text, int codePage)
{
    static const QRegularExpression escapes(QStringLiteral(R"(\\u1(77\\'3f|78|79))"));
    QByteArray rtf;
    qsizetype from = 0;
    for (auto matches = escapes.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch escape = matches.next();
        rtf += CRTFWriter::EscapeText(text.mid(from, escape.capturedStart() - from), codePage);
        rtf += escape.captured().toLatin1();
        // The superscripts come without the character readers skip after \uN.
        if (!escape.captured().endsWith(QLatin1String("3f")))
            rtf += '?';
        from = escape.capturedEnd();
    }
    return rtf + CRTFWriter::EscapeText(text.mid(from), codePage);
}

// One row of the data table: the label, then what writeValue puts into the value cell, then
// the picture column when there is one.
template <class WriteValue>
void printSFDataRowSF(CRTFWriter& file, const QString& label, bool pictureColumn, bool firstRow,
                      WriteValue writeValue, const std::function<void()>& writePicture)
{
    RTF_PARAGRAPH_FORMAT& paragraph = file.GetParagraphFormat();
    file.StartTableRow();
    file.StartTableCell(SFLabelEdge);
    file.StartTableCell(pictureColumn ? SFValueEdgeBesidePicture : SFTableEdge);
    if (pictureColumn)
        file.StartTableCellMerge(SFTableEdge, firstRow ? CRTFWriter::MergeFirst : CRTFWriter::MergeNext);
    paragraph.bold = true;
    paragraph.alignment = 0;
    file.StartParagraph(label, false);
    file.EndTableCell();
    paragraph.bold = false;
    paragraph.alignment = 0;
    writeValue();
    file.EndTableCell();
    if (pictureColumn) {
        if (firstRow)
            writePicture();
        file.EndTableCell();
    }
    file.EndTableRow();
}

// The symbol of each risk-graph answer as the graph prints it and the table of descriptions.
struct RiskGraphLinesSF
{
    const char* table;
    std::array<const char*, 3> symbols; // severity, frequency, avoidance
    std::array<int, 3> firstIds;        // the id of each question's first answer
};

const RiskGraphLinesSF& riskGraphLinesSF(int graph)
{
    static const RiskGraphLinesSF iso{"PATH_CATEGORIAS", {"S%1 ", "F%1 ", "P%1 "}, {1, 3, 5}};
    static const RiskGraphLinesSF ansi{"PATH_CATEGORIAS_ANSI", {"S%1 ", "E%1 ", "A%1 "}, {1, 4, 6}};
    static const RiskGraphLinesSF iec{"PATH_CATEGORIAS_SIL", {"S%1 ", "F%1 ", "P%1 "}, {1, 5, 7}};
    return graph == RiskGraph::ISO13849 ? iso : graph == RiskGraph::IEC62061 ? iec : ansi;
}

bool isPLrLetterSF(char level)
{
    return level >= 'a' && level <= 'e';
}

// The risk graph's box in the report: 15 cm wide, across the table below the answers, where
// its labels read at the size of the text; its height keeps the drawing's proportions.
QSize riskGraphBoxSF()
{
    constexpr int width = 8504;
    return QSize(width, int(width * RiskGraphPicture::Height / RiskGraphPicture::Width));
}

// The risk graph with the function's path, drawn for the resolution of its box, or a null image
// when the answers leave it out.
QImage riskGraphPictureSF(int graph, int severity, int frequency, int avoidance)
{
    if (!severity || !frequency || !avoidance)
        return {};
    const int path = RiskGraph::ComputePath(graph, severity, frequency, avoidance, 0);
    const quint16 picture = RiskGraph::GetResourceGraphForPath(graph, path);
    const QSize box = riskGraphBoxSF();
    return picture ? RiskGraphPicture::Render(picture, CRTFWriter::PixelSizeForBox(box.width(), box.height()))
                   : QImage();
}

} // namespace

void CMovrekDoc::DoPrintSFData(CRTFWriter* file, const CPicture* picture, const QString& name, const QString& type,
                               const QString& event, const QString& reaction, const QString& safeState,
                               const QString& documentation, const QString& processRequirements,
                               const QString& functionRequirements, double operationsPerYear,
                               const QString& conditions,
                               const PerformanceLevelCalculation::safeLimitCollection* limits)
{
    if (!file)
        return;
    RTF_TABLEROW_FORMAT& row = file->GetTableRowFormat();
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    const int savedPadding = row.cellPaddingLeft;
    row.cellPaddingLeft = row.cellPaddingTop = row.cellPaddingRight = row.cellPaddingBottom = 43;
    paragraph.tableText = true;
    paragraph.keepTogether = true;
    paragraph.leftIndent = 0;
    paragraph.rightIndent = 0;

    const bool pictureColumn = picture != nullptr;
    const std::array<const QString*, 9> texts{&name,          &type,
                                              &event,         &reaction,
                                              &safeState,     &documentation,
                                              &processRequirements, &functionRequirements,
                                              &conditions};
    const int filled = int(std::count_if(texts.begin(), texts.end(), [](const QString* t) { return !t->isEmpty(); }));
    const std::function<void()> writePicture = [&] {
        paragraph.leftIndent = 0;
        paragraph.rightIndent = 0;
        paragraph.alignment = 1;
        if (picture->IsBitmap() && !picture->GetBitmap().isNull()) {
            const QSize box = sfPictureBoxSF(filled);
            DoInsertImageLimitedHeight(file, picture, unsigned(box.width()), unsigned(box.height()));
        }
        paragraph.alignment = 0;
    };
    bool firstRow = true;
    const auto addRow = [&](const QString& section, const char* key, const char* english, const auto& writeValue) {
        printSFDataRowSF(*file, ReportText(section, QLatin1String(key), QString::fromUtf8(english)), pictureColumn,
                         firstRow, writeValue, writePicture);
        firstRow = false;
    };
    const auto run = [&](const QString& text) { return [file, text] { file->StartParagraph(text, false); }; };
    const auto lines = [&](const QString& text) { return [this, file, &text] { SplitStringInCell(file, text, false); }; };
    const QString plUI = QStringLiteral("PL_UI");
    const QString movrekUI = QStringLiteral("MOVREK_UI");

    addRow(plUI, "IDC_STATICFUNCNAME", "Safety Function Name:", run(name));
    if (!type.isEmpty())
        addRow(plUI, "IDC_STATICFUNCTYPE", "Safety Function Type:", run(type));
    if (limits && limits->GetCount() > 0) {
        addRow(ReportSectionSF, "LABEL_PHYLIMITS", "Physical Limits:", [file, limits] {
            for (int i = 0; i < limits->GetCount(); ++i) {
                QString text;
                limits->GetAt(i)->ComposeString(text);
                file->StartParagraph(limitTextRtfSF(text, file->GetDocumentFormat().codePage), i > 0, -1, 0);
            }
        });
    }
    const std::array<std::tuple<const QString*, const QString*, const char*, const char*>, 6> multiLine{{
        {&event, &plUI, "IDC_STATICFUNCEVENT", "Trip cause event:"},
        {&reaction, &plUI, "IDC_STATICFUNCREACT", "Reaction:"},
        {&safeState, &plUI, "IDC_STATICSAFESTATE", "Safety state:"},
        {&documentation, &plUI, "IDC_STATICDOCUMENTATION", "Documentation:"},
        {&processRequirements, &movrekUI, "LABEL_REQPROC", "Process requirements:"},
        {&functionRequirements, &movrekUI, "LABEL_REQFUNC", "SF requirements:"},
    }};
    for (const auto& [text, section, key, english] : multiLine)
        if (!text->isEmpty())
            addRow(*section, key, english, lines(*text));
    if (!conditions.isEmpty())
        addRow(movrekUI, "LABEL_SFCOND", "Success conditions:", run(conditions));
    addRow(movrekUI, "LABEL_NOPYEAR", "N\u00BA of operations per Year (nop):",
         run(NumberText::Shortest(operationsPerYear)));

    row.cellPaddingLeft = row.cellPaddingTop = row.cellPaddingRight = row.cellPaddingBottom = savedPadding;
}

void CMovrekDoc::DoPrintFuncPLr(CRTFWriter* file, int direct, char level, int category, int severity, int avoidance,
                                int frequency, const QString& reasoning)
{
    if (!file)
        return;
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    RTF_TABLECELL_FORMAT& cell = file->GetTableCellFormat();
    paragraph.tableText = true;
    paragraph.keepTogether = true;
    cell.cellWrap = true;
    cell.cellColourIndex = 2;

    ReportTitleRow(file, ReportText(ReportSectionSF, QStringLiteral("PLR_LABEL"),
                                    QStringLiteral("PERFORMANCE REQUIRED LEVEL (PLr):")));

    const int graph = GetNormativeGraph();
    const QImage graphPicture = riskGraphPictureSF(graph, severity, frequency, avoidance);
    file->StartTableRow();
    file->StartTableCell(SFTableEdge);
    paragraph.leftIndent = 170;

    if (severity != 0) {
        const RiskGraphLinesSF& lines = riskGraphLinesSF(graph);
        IAppInterface* app = IAppInterface::instance();
        const std::array<int, 3> ids{severity, frequency, avoidance};
        for (size_t i = 0; i < ids.size(); ++i) {
            QString description;
            if (!ids[i] || !app
                || !app->GetDescByID(QLatin1String(lines.table), QStringLiteral("ID"), ids[i], description))
                continue;
            if (i > 0)
                file->StartParagraph(QString(), true);
            paragraph.bold = true;
            file->StartParagraph(QString::fromLatin1(lines.symbols[i]).arg(ids[i] - lines.firstIds[i] + 1), false);
            paragraph.bold = false;
            file->StartParagraph(QStringLiteral("= ") + description, false);
        }
        file->StartParagraph(QString(), true);
        file->StartParagraph(QString(), true);
        if (!reasoning.isEmpty()) {
            file->StartParagraph(QString(), true);
            paragraph.bold = true;
            file->StartParagraph(ReportText(ReportSectionSF, QStringLiteral("IDC_STATICREASO"),
                                            QStringLiteral("Reasoning: ")),
                                 true);
            paragraph.bold = false;
            SplitStringInCell(file, reasoning, false);
            // The level stands on a line of its own rather than running on from the reasoning.
            file->StartParagraph(QString(), true);
        }
    }

    if (isPLrLetterSF(level)) {
        // In a project of IEC 62061 the letter codes a SIL: SIL 3 would print as "PLr = c".
        const QString required = GetRequiredLevelText(level);
        file->StartParagraph(graph == RiskGraph::ISO13849
                                 ? QStringLiteral("PLr = ") + required
                                 : QStringLiteral("PLr = %1 Cat. = %2").arg(required).arg(category),
                             false);
        if (direct) {
            paragraph.bold = true;
            file->StartParagraph(QString(), false);
            file->StartParagraph(ReportText(ReportSectionSF, QStringLiteral("PLRDIRECT_LABEL"),
                                            QStringLiteral("PLr is defined directly.")),
                                 true);
        }
    } else {
        paragraph.bold = true;
        paragraph.italic = true;
        file->StartParagraph(ReportText(ReportSectionSF, QStringLiteral("PLRNODEF_LABEL"),
                                        QStringLiteral("PLr is not defined.")),
                             false);
        paragraph.italic = false;
    }
    paragraph.leftIndent = 0;
    file->EndTableCell();
    file->EndTableRow();

    if (!graphPicture.isNull()) {
        file->StartTableRow();
        file->StartTableCell(SFTableEdge);
        paragraph.paragraphBreak = 0;
        paragraph.alignment = 1;
        paragraph.leftIndent = 0;
        paragraph.rightIndent = 0;
        file->StartParagraph(QByteArray(), false, -1, 0);
        const QSize box = riskGraphBoxSF();
        DoInsertImageFixedSizeForBitmaps(file, graphPicture, unsigned(box.width()), unsigned(box.height()));
        paragraph.alignment = 0;
        file->EndTableCell();
        file->EndTableRow();
    }
    paragraph.tableText = false;
    paragraph.keepTogether = false;
}
