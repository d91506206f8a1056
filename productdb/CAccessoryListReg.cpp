#include "productdb/CAccessoryListReg.h"

#include "platform/CArchive.h"

namespace UniversalDb {

void CAccessoryListReg::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_listId << m_name << qint32(m_elementType);
        return;
    }
    qint32 type = -1;
    ar >> m_listId >> m_name >> type;
    m_elementType = type;
}

} // namespace UniversalDb
