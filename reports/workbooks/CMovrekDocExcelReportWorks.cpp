#include "document/CMovrekDoc.h"

#include "reports/spreadsheets/CExcelRange.h"
#include "reports/spreadsheets/CExcelWs.h"

// STUB-UNTIL-MERGED

int CMovrekDoc::GenerateReportsForExcel(CPrintWorkExcel*, const std::set<long>&)
{
    return 0;
}

int CMovrekDoc::RunExcelReportWorks()
{
    return 0;
}

void CMovrekDoc::SetListAPsToPrintExcel(const std::set<quint32>&) {}
