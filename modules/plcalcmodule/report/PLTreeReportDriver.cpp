#include "modules/plcalcmodule/report/PLTreeReport.h"

#include "document/CMovrekDoc.h"
#include "modules/common/PLReportSection.h"
#include "modules/common/PLReportTable.h"
#include "modules/plcalcmodule/report/PLTreeSummaries.h"

#include <memory>

namespace PLTreeReport {

std::vector<FuncionData>* ReportSFList = nullptr;

namespace {

const PLReportSection Sections[] = {
    {&CMovrekDoc::GetPrintTableEN13894, "PLRSUMMARYBYACCESSPOINT_LABEL", "PLr Summary by Access Point",
     [](CRTFWriter& file, RisksAssessmentSpace::CAccessPoints&, const std::set<long>&) {
         DoPrintPLrSummaryByAP(file, *ReportSFList);
     }},
    {&CMovrekDoc::GetPrintPLSummary, "PLSUMMARYWITHSB_LABEL", "PL Summary (With Subsystems)", &DoPrintPLSummaryWithSB},
    {&CMovrekDoc::GetPrintSFSummary, "SFSUMMARY_LABEL", "SF Summary", &DoPrintSFSummary},
};

} // namespace

int DoPrintSetOfAP(CRTFWriter& file, RisksAssessmentSpace::CAccessPoints* accessPoints,
                   const std::set<long>* selectedIds)
{
    return PLReport::PrintReportPart(
        accessPoints, selectedIds,
        [&file](CMovrekDoc& document, RisksAssessmentSpace::CAccessPoints& points, const std::set<long>& selected) {
            // The list exists for this run alone, also when a section throws.
            auto list = std::make_unique<std::vector<FuncionData>>(CollectReportSFList(points, selected));
            ReportSFList = list.get();
            struct ListReset
            {
                ~ListReset() { ReportSFList = nullptr; }
            } reset;
            PLReport::PrintSections(file, document, points, selected, Sections);
        });
}

int GetReportFontSize()
{
    const CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    return document ? PLReport::BodyFontSize(*document) : 18;
}

void PrintLineSeparator(CRTFWriter& file, int size)
{
    PLReport::LineSeparator(file, size);
}

} // namespace PLTreeReport
