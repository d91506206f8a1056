// STUB-UNTIL-MERGED
#include "modules/checkmatrix/reports/CMValidationWorkbook.h"

CMValidationWorkbook::CMValidationWorkbook(const CMovrekDoc& document) : m_document(document) {}

bool CMValidationWorkbook::SaveCMValidationToXLS(const QString&) const
{
    return false;
}
