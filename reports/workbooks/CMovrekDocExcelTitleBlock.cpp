#include "document/CMovrekDoc.h"

#include "reports/spreadsheets/CExcelRange.h"
#include "reports/spreadsheets/CExcelWs.h"

// STUB-UNTIL-MERGED

void CMovrekDoc::GenTimeAndTitleHeaderForExcelSheet(CExcelWs&, const QString&) {}
