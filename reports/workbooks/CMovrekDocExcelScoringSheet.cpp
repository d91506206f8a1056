#include "document/CMovrekDoc.h"

#include "reports/spreadsheets/CExcelRange.h"
#include "reports/spreadsheets/CExcelWs.h"

// STUB-UNTIL-MERGED

int CMovrekDoc::OutputScoringSheet(CExcelWs&, const QString&)
{
    return 1;
}

void CMovrekDoc::GenHdrForScores(CExcelWs&, const QString&, std::optional<CExcelRange>&) {}
