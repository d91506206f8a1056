#include "document/CMovrekDoc.h"

#include "reports/spreadsheets/CExcelRange.h"
#include "reports/spreadsheets/CExcelWs.h"

// STUB-UNTIL-MERGED

int CMovrekDoc::SaveRiskAssessmentToXLS(const QString&, int, int, const QString*)
{
    return 0;
}
