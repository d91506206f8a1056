// STUB-UNTIL-MERGED
#include "modules/checkmatrix/reports/CSafetyFunctionReport.h"

CSafetyFunctionReport::CSafetyFunctionReport(CValidationReport& report) : m_report(report) {}

void CSafetyFunctionReport::WriteSafetyFunctionReport(const QString&, bool, int&) {}

bool CSafetyFunctionReport::WriteValidationHeaderPart(const QString&, bool, int)
{
    return false;
}

int CSafetyFunctionReport::WriteSafetyFunctionSummary(CRTFWriter&, const int[SummaryEdges], int&)
{
    return 0;
}

bool CSafetyFunctionReport::WriteSafetyFunctionPart(const QString&, long, const PerformanceLevelCalculation::FuncDataPLGfx&,
                                                    std::vector<LayoutMatrixSpace::CLayoutElement*>&, int&)
{
    return false;
}

int CSafetyFunctionReport::WriteSafetyFunctionComponents(CRTFWriter&,
                                                         const std::vector<LayoutMatrixSpace::CLayoutElement*>&,
                                                         const int[ComponentEdges])
{
    return 0;
}
