#include "document/CMovrekDoc.h"

#include "reports/spreadsheets/CExcelRange.h"
#include "reports/spreadsheets/CExcelWs.h"

// STUB-UNTIL-MERGED

int CMovrekDoc::OutputRiskAssessmentSheet(CExcelWs&, const QString&, int, int)
{
    return 0;
}

unsigned CMovrekDoc::GenHdrForRiskAssessmentSheet(CExcelWs&, const QString&, std::optional<CExcelRange>&)
{
    return 0;
}

long CMovrekDoc::GenAPRiskAssessmentInSheet(RisksAssessmentSpace::CRiskZone*, CExcelWs&, long, long, int, int)
{
    return 0;
}
