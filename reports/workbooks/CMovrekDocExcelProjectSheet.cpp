#include "document/CMovrekDoc.h"

#include "reports/spreadsheets/CExcelRange.h"
#include "reports/spreadsheets/CExcelWs.h"

// STUB-UNTIL-MERGED

int CMovrekDoc::OutputPrjInfoSheet(CExcelWs&)
{
    return 1;
}
