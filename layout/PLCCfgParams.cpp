#include "layout/PLCCfgParams.h"

#include <algorithm>

namespace LayoutMatrixSpace {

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

} // namespace LayoutMatrixSpace
