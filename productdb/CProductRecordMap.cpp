#include "productdb/CProductRecordMap.h"

namespace UniversalDb {

bool CProductRecordMap::Insert(const CProductDataReg& product)
{
    if (!m_index.emplace(product.GetId(), m_records.size()).second)
        return false;
    m_records.push_back(product);
    return true;
}

CProductDataReg* CProductRecordMap::Find(qint64 id)
{
    const auto found = m_index.find(id);
    return found == m_index.end() ? nullptr : &m_records[found->second];
}

const CProductDataReg* CProductRecordMap::Find(qint64 id) const
{
    return const_cast<CProductRecordMap*>(this)->Find(id);
}

void CProductRecordMap::clear()
{
    m_records.clear();
    m_index.clear();
}

} // namespace UniversalDb
