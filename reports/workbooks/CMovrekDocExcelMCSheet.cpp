#include "document/CMovrekDoc.h"

#include "reports/spreadsheets/CExcelRange.h"
#include "reports/spreadsheets/CExcelWs.h"

// STUB-UNTIL-MERGED

int CMovrekDoc::OutputMCSheet(CExcelWs&, const QString&, int)
{
    return 1;
}

void CMovrekDoc::GenHdrForMCSheet(CExcelWs&, const QString&, std::optional<CExcelRange>&, int) {}

long CMovrekDoc::GenMCListInSheet(const MeasureList*, int, long, CExcelWs&, long, long, const QString&,
                                  const std::vector<CPicture*>&, int)
{
    return 0;
}

QString CMovrekDoc::FuncPrintMCReference(int, int, long, int, RisksAssessmentSpace::CRiskZone&, RisksAssessmentSpace::ModeData&,
                                RisksAssessmentSpace::RiskData&, CExcelRange&, CExcelWs&, int)
{
    return {};
}

QString CMovrekDoc::FuncPrintMCPLr(int, int, long, int, RisksAssessmentSpace::CRiskZone&, RisksAssessmentSpace::ModeData&,
                                RisksAssessmentSpace::RiskData&, CExcelRange&, CExcelWs&, int)
{
    return {};
}

