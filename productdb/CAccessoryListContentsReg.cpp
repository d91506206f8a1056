#include "productdb/CAccessoryListContentsReg.h"

#include "platform/CArchive.h"

namespace UniversalDb {

void CAccessoryListContentsReg::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_quantity;
    else
        ar >> m_quantity;
}

} // namespace UniversalDb
