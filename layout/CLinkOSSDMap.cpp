#include "layout/CLinkOSSDMap.h"

#include "layout/SerializeIdGroups.h"
#include "serialization/ISerializableObject.h"
#include "serialization/SafeFormat.h"

namespace LayoutMatrixSpace {

int CLinkOSSDMap::Connect(long inputId, long ossdId)
{
    return m_map[inputId].insert(ossdId).second ? 1 : 0;
}

int CLinkOSSDMap::Disconnect(long inputId, long ossdId)
{
    const auto found = m_map.find(inputId);
    if (found == m_map.end() || !found->second.erase(ossdId))
        return 0;
    if (found->second.empty())
        m_map.erase(found);
    return 1;
}

int CLinkOSSDMap::IsConnected(long inputId, long ossdId) const
{
    const auto found = m_map.find(inputId);
    return found != m_map.end() && found->second.count(ossdId) ? 1 : 0;
}

int CLinkOSSDMap::HasEntriesForInput(long inputId) const
{
    const auto found = m_map.find(inputId);
    return found != m_map.end() && !found->second.empty() ? 1 : 0;
}

unsigned long CLinkOSSDMap::GetList(long inputId, const QString* format, QStringList& list) const
{
    list.clear();
    const auto found = m_map.find(inputId);
    if (!format || found == m_map.end())
        return 0;
    for (const long ossdId : found->second)
        list.append(SafeFormat(*format, {qlonglong(ossdId)}));
    return static_cast<unsigned long>(list.size());
}

void CLinkOSSDMap::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        m_map.clear();
    SerializeIdGroups(ar, m_map, [this](long inputId, long ossdId) { Connect(inputId, ossdId); });
}

void CLinkOSSDMap::MapToXML(ISerializableObject& owner)
{
    owner.MapMemberToXMLNode(&m_map, "OSSDMap");
}

} // namespace LayoutMatrixSpace
