#include "document/CMovrekDoc.h"

#include "reports/spreadsheets/CExcelRange.h"
#include "reports/spreadsheets/CExcelWs.h"

// STUB-UNTIL-MERGED

int CMovrekDoc::OutputSFSheet(CExcelWs&, const QString&, int)
{
    return 1;
}

void CMovrekDoc::GenHdrForSFSheet(CExcelWs&, const QString&, std::optional<CExcelRange>&) {}

int CMovrekDoc::GenSFRowInSheet(const PerformanceLevelCalculation::CommonSFData*, int, int, CExcelWs&, long, long, int)
{
    return 0;
}
