#include "modules/plcalcmodule/report/PLTreeReport.h"

#include "document/CMovrekDoc.h"
#include "modules/common/PLReportSection.h"
#include "modules/common/PLReportTable.h"
#include "modules/plcalcmodule/report/PLTreeSummaries.h"
#include "riskdata/CAccessPoints.h"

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
    // The host reports from its open document; without one there is nothing to take the
    // report options from.
    CMovrekDoc* document = CMovrekDoc::GetActiveMovrekDoc();
    if (!document || !accessPoints || accessPoints->GetCount() == 0)
        return 0;
    const std::set<long> noIds;
    const std::set<long>& selected = selectedIds ? *selectedIds : noIds;

    // The list exists for this run alone, also when a section throws.
    auto list = std::make_unique<std::vector<FuncionData>>(CollectReportSFList(*accessPoints, selected));
    ReportSFList = list.get();
    struct ListReset
    {
        ~ListReset() { ReportSFList = nullptr; }
    } reset;
    PLReport::PrintSections(file, *document, *accessPoints, selected, Sections);
    return 1;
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
