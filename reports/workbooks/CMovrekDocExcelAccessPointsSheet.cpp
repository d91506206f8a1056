#include "document/CMovrekDoc.h"

#include "reports/spreadsheets/CExcelRange.h"
#include "reports/spreadsheets/CExcelWs.h"

// STUB-UNTIL-MERGED

int CMovrekDoc::OutputAccessPointsSheet(CExcelWs&, const QString&, int)
{
    return 0;
}

void CMovrekDoc::GenHdrForAccessPoints(CExcelWs&, const QString&, std::optional<CExcelRange>&, int) {}
