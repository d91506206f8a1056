#include "layout/CParamData.h"

#include "serialization/ISerializableObject.h"

#include <algorithm>

namespace LayoutMatrixSpace {

int CParamData::AddParam(const QString& description, int selector)
{
    ParamMap* map = SelectMap(selector);
    if (!map || ParamDescExists(description, selector))
        return 0;
    map->emplace(GetLastId(selector) + 1, description);
    return 1;
}

int CParamData::DeleteParam(int selector, quint32 id)
{
    ParamMap* map = SelectMap(selector);
    return map && map->erase(id) ? 1 : 0;
}

int CParamData::DeleteIds(int selector, const std::vector<quint32>& ids)
{
    int removed = 0;
    for (quint32 id : ids)
        removed += DeleteParam(selector, id);
    return removed;
}

int CParamData::SetParamDesc(quint32 id, int selector, const QString& description)
{
    ParamMap* map = SelectMap(selector);
    if (!map || !map->count(id))
        return 0;
    (*map)[id] = description;
    return 1;
}

int CParamData::GetParam(quint32 id, int selector, QString& description) const
{
    const ParamMap* map = SelectMap(selector);
    if (!map || !map->count(id))
        return 0;
    description = map->at(id);
    return 1;
}

int CParamData::ParamIdExists(quint32 id, int selector) const
{
    const ParamMap* map = SelectMap(selector);
    return map && map->count(id) ? 1 : 0;
}

int CParamData::ParamDescExists(const QString& description, int selector) const
{
    const ParamMap* map = SelectMap(selector);
    return map && std::ranges::any_of(*map, [&](const auto& entry) { return entry.second == description; }) ? 1 : 0;
}

quint32 CParamData::GetLastId(int selector) const
{
    const ParamMap* map = SelectMap(selector);
    return map && !map->empty() ? map->rbegin()->first : 0;
}

int CParamData::GetNumOfParams(int selector) const
{
    const ParamMap* map = SelectMap(selector);
    return map ? int(map->size()) : 0;
}

void CParamData::GetParamMap(int selector, ParamMap& map) const
{
    Q_ASSERT(selector == InputParams || selector == OutputParams);
    const ParamMap* selected = SelectMap(selector);
    map = selected ? *selected : ParamMap();
}

void CParamData::SetParamMap(int selector, const ParamMap* map)
{
    ParamMap* selected = SelectMap(selector);
    if (!selected || !map)
        return;
    for (const auto& [id, description] : *map)
        (*selected)[id] = description;
}

void CParamData::Clear()
{
    m_inputParams.clear();
    m_outputParams.clear();
}

void CParamData::Serialize(CArchive& ar)
{
    PLCCfgParams::SerializeMap(ar, m_inputParams);
    PLCCfgParams::SerializeMap(ar, m_outputParams);
}

void CParamData::MapParamMapsToXML(ISerializableObject& owner)
{
    owner.MapMemberToXMLNode(&m_inputParams, "InputsParameters");
    owner.MapMemberToXMLNode(&m_outputParams, "OutputsParameters");
}

CParamData::ParamMap* CParamData::SelectMap(int selector)
{
    return const_cast<ParamMap*>(std::as_const(*this).SelectMap(selector));
}

const CParamData::ParamMap* CParamData::SelectMap(int selector) const
{
    switch (selector) {
    case InputParams:
        return &m_inputParams;
    case OutputParams:
        return &m_outputParams;
    default:
        return nullptr;
    }
}

void CParamData::DeepCopy(const CParamData& source)
{
    if (&source == this)
        return;
    m_inputParams = source.m_inputParams;
    m_outputParams = source.m_outputParams;
}

} // namespace LayoutMatrixSpace
