#include "layout/PLCCfgParams.h"

#include "platform/CArchive.h"

#include <algorithm>

namespace LayoutMatrixSpace {

namespace {
// An id and the shortest text, an empty one in the 8-bit form.
constexpr quint64 SmallestStoredParam = sizeof(quint32) + 1;
} // namespace

int PLCCfgParams::Set(quint32 id, const QString& value)
{
    const auto found = m_params.find(id);
    if (found == m_params.end())
        return 0;
    found->second = value;
    return 1;
}

const QString* PLCCfgParams::Get(quint32 id) const
{
    const auto found = m_params.find(id);
    return found == m_params.end() ? nullptr : &found->second;
}

void PLCCfgParams::CutTo(size_t count)
{
    while (m_params.size() > count)
        m_params.erase(std::prev(m_params.end()));
}

void PLCCfgParams::ResetValues()
{
    for (auto& entry : m_params)
        entry.second.clear();
}

int PLCCfgParams::ParamsAreEmpty() const
{
    return std::all_of(m_params.begin(), m_params.end(), [](const auto& entry) { return entry.second.isEmpty(); })
        ? 1
        : 0;
}

void PLCCfgParams::SerializeMap(CArchive& ar, Map& map)
{
    if (ar.IsStoring()) {
        ar << quint32(map.size());
        for (const auto& [id, text] : map)
            ar << id << text;
        return;
    }
    quint32 count = 0;
    ar >> count;
    ar.RequireRoomFor(count, SmallestStoredParam);
    for (quint32 i = 0; i < count; ++i) {
        quint32 id = 0;
        QString text;
        ar >> id >> text;
        map.emplace(id, std::move(text));
    }
}

} // namespace LayoutMatrixSpace
