#include "document/CMovrekDoc.h"

#include "reports/spreadsheets/CExcelRange.h"
#include "reports/spreadsheets/CExcelWs.h"

// STUB-UNTIL-MERGED

int CMovrekDoc::SaveRiskDataToXLS(const QString&, int)
{
    return 0;
}
