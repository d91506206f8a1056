// STUB-UNTIL-MERGED
#include "modules/checkmatrix/CValidationView.h"

int CValidationView::SaveViewData(const QString&, const std::set<long>&, ZubFormatRpt&, RTF_DOCUMENT_FORMAT&,
                                  CPrintWorkBase*, int)
{
    return 0;
}

int CValidationView::SaveViewDataExcel(const QString&, const std::set<long>&, CPrintWorkBase*, int)
{
    return 0;
}

void CValidationView::OnGenerateCMValidationWorkbook() {}
