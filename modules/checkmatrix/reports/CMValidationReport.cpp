// STUB-UNTIL-MERGED
#include "modules/checkmatrix/reports/CMValidationReport.h"

using namespace RisksAssessmentSpace;

CMValidationReport::CMValidationReport(CValidationReport& report) : m_report(report) {}

void CMValidationReport::WriteCMValidationReport(const QString&, const std::set<long>&, bool, int&, bool) {}

bool CMValidationReport::WriteAccessPointCMPart(const QString&, CRiskZone*, bool, bool, bool, int&)
{
    return false;
}

bool CMValidationReport::WriteSingleCMPart(const QString&, CRiskZone*, ModeData*, int, MCData*)
{
    return false;
}

void CMValidationReport::WriteCMHazardTable(CRTFWriter&, CRiskZone*, const std::vector<RiskData*>&,
                                            const std::vector<ModeData*>&)
{
}

void CMValidationReport::WriteCMHazardList(CRTFWriter&, CRiskZone*, const std::vector<RiskData*>&,
                                           const std::vector<ModeData*>&)
{
}

void CMValidationReport::WriteCMCodeRow(CRTFWriter&, CRiskZone*, int, MCData*, int) {}
