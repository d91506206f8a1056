#include "document/CMovrekDoc.h"

#include "document/ReportFormatKeeper.h"

#include "layout/CLayoutElement.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "reports/CRTFWriter.h"

#include <QStringList>

#include <set>
#include <vector>

using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutInputElement;
using LayoutMatrixSpace::CLayoutLink;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutObjectList;

namespace {

// The right edges of the matrix: the input element, the outputs it acts on, its safety functions.
const std::vector<int> reqMatrixEdges = {3402, 7371, 10206};

QString reqMatrixName(const CLayoutElement& element)
{
    QString tag;
    element.GetTagId(tag);
    const QString& description = element.GetDescription();
    return description.isEmpty() ? tag : tag + QStringLiteral(" - ") + description;
}

} // namespace

int CMovrekDoc::DoPrintLayoutReqMatrix(CRTFWriter* file, int pageBreak)
{
    if (!file)
        return 0;
    StartReportSection(file, pageBreak,
                       ReportText(QStringLiteral("REPORT_MSG"), QStringLiteral("LABEL_REQMATRIX"),
                                  QStringLiteral("Requirements matrix of the layout")));
    RTF_PARAGRAPH_FORMAT& paragraph = file->GetParagraphFormat();
    const ReportFormatKeeper kept(*file);
    StartBoxedReportTable(file);
    RTF_TABLECELL_FORMAT& cell = file->GetTableCellFormat();
    const auto writeRow = [&](bool header, const QStringList& texts) {
        file->StartTableRow();
        if (header)
            file->WriteRaw("\\trhdr\\trkeep");
        for (const int edge : reqMatrixEdges)
            file->StartTableCell(edge);
        paragraph.bold = header;
        for (const QString& text : texts) {
            SplitStringInCell(file, text, false);
            file->EndTableCell();
        }
        file->EndTableRow();
    };
    const QString report = QStringLiteral("REPORT_MSG");
    writeRow(true, {ReportText(report, QStringLiteral("LABEL_REQMATRIX_INPUT"), QStringLiteral("Input element")),
                    ReportText(report, QStringLiteral("LABEL_REQMATRIX_OUTPUTS"), QStringLiteral("Acts on")),
                    ReportText(report, QStringLiteral("LABEL_REQMATRIX_SF"), QStringLiteral("Safety functions"))});
    cell.cellColourIndex = 3;

    // One row per input of the layout: the outputs its signal reaches through the logic, and
    // the safety functions its links and the safety relays it feeds serve.
    const CLayoutObjectList* links = &LayoutLinks;
    int rows = 0;
    for (CLayoutObject* object : LayoutObjects) {
        const auto* input = dynamic_cast<const CLayoutInputElement*>(object);
        if (!input)
            continue;
        CLayoutObjectList reached;
        input->GetTerminalAuxRelaysAndOutputs(links, 1, reached, 1);
        QStringList outputs;
        for (const CLayoutObject* output : reached)
            if (const auto* element = dynamic_cast<const CLayoutElement*>(output))
                outputs << reqMatrixName(*element);
        std::vector<long> functionIds;
        for (const CLayoutObject* each : LayoutLinks)
            if (const auto* link = dynamic_cast<const CLayoutLink*>(each); link && link->GetInputElement() == input)
                functionIds.push_back(link->GetSFRef());
        // The function of a device driven through logic is recorded on the link into the
        // device, as the PL matrix reads it.
        for (const auto& [output, sourceId] : LayoutGetSafetyFunctionEntries(*input))
            functionIds.push_back(output->GetLinkedSafetyFunctionByInput(sourceId, links));
        for (const auto& [functionId, outputId] : LayoutGetSafetyRelayFunctions(input->GetId()))
            functionIds.push_back(functionId);
        QStringList functions;
        std::set<long> listed;
        for (const long functionId : functionIds)
            if (const auto* function = PLDiagram.GetSafetyFunctionById(functionId);
                function && listed.insert(functionId).second)
                functions << function->GetName();
        writeRow(false, {reqMatrixName(*input), outputs.join(QLatin1Char('\n')), functions.join(QLatin1Char('\n'))});
        ++rows;
    }
    paragraph.tableText = false;
    file->StartParagraph(QString(), true);
    return rows;
}
