#include "productdb/CAccessoryEntry.h"

namespace UniversalDb {

CAccessoryEntry::CAccessoryEntry(const CAccessoryReg& accessory) : m_accessory(accessory), m_workDone(Added) {}

CAccessoryEntry& CAccessoryEntry::operator=(const CAccessoryReg& accessory)
{
    return *this = CAccessoryEntry(accessory);
}

void CAccessoryEntry::Serialize(CArchive& ar)
{
    m_accessory.Serialize(ar);
    m_contents.Serialize(ar);
}

bool CAccessoryEntry::operator==(const CAccessoryEntry& other) const
{
    return m_accessory == other.m_accessory && m_contents == other.m_contents;
}

} // namespace UniversalDb
