#include "modules/common/PLReportSection.h"

#include "document/CMovrekDoc.h"
#include "modules/common/PLReportTable.h"
#include "riskdata/CAccessPoints.h"

namespace PLReport {

void PrintSections(CRTFWriter& file, CMovrekDoc& document, RisksAssessmentSpace::CAccessPoints& accessPoints,
                   const std::set<long>& selectedIds, std::span<const PLReportSection> sections)
{
    RTF_PARAGRAPH_FORMAT& paragraph = file.GetParagraphFormat();
    paragraph.fontSize = BodyFontSize(document);
    paragraph.fontNumber = 1;
    paragraph.bold = false;
    for (const PLReportSection& section : sections) {
        if (!(document.*section.option)() || (section.hasContent && !section.hasContent()))
            continue;
        PendingPageBreak(file, document);
        document.SetPrintPageBreakBefore(1);
        const QString title = Text("REPORT_MSG", section.key, section.title);
        if (!document.GetHeadingIsInTemplate())
            Heading(file, document, title, document.GetPrintHeadingStartingLevel());
        file.GetParagraphFormat().fontSize = BodyFontSize(document);
        section.write(file, accessPoints, selectedIds);
    }
}

int PrintReportPart(RisksAssessmentSpace::CAccessPoints* accessPoints, const std::set<long>* selectedIds,
                    const std::function<void(CMovrekDoc&, RisksAssessmentSpace::CAccessPoints&,
                                             const std::set<long>&)>& print)
{
    // The program reports from its open document; without one there are no report options.
    CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    if (!document || !accessPoints || accessPoints->GetCount() == 0)
        return 0;
    const std::set<long> noIds;
    print(*document, *accessPoints, selectedIds ? *selectedIds : noIds);
    return 1;
}

} // namespace PLReport
