#pragma once

#include <QString>
#include <QtGlobal>

#include <map>

class CArchive;

namespace LayoutMatrixSpace {

// The values an element has for the numbered parameters of its PLC, in ascending id order.
class PLCCfgParams
{
public:
    using Map = std::map<quint32, QString>;

    // An existing id keeps its value.
    void Add(quint32 id, const QString& value) { m_params.emplace(id, value); }
    // 0 when the id is absent.
    int Set(quint32 id, const QString& value);
    // Null when the id is absent.
    const QString* Get(quint32 id) const;
    int Delete(quint32 id) { return m_params.erase(id) ? 1 : 0; }
    // Drops the largest ids until at most count entries remain.
    void CutTo(size_t count);
    // Removes the entries whose id is no key of reference; returns how many.
    template <class Reference>
    int EraseNonExisting(const Reference& reference);
    void Replace(const PLCCfgParams& other) { m_params = other.m_params; }
    void ResetValues();
    // 1 for no entries or only empty values.
    int ParamsAreEmpty() const;
    int GetCount() const { return int(m_params.size()); }
    void Clear() { m_params.clear(); }
    const Map& GetMap() const { return m_params; }
    Map& GetMap() { return m_params; }

    // Same ids with the same values.
    bool operator==(const PLCCfgParams& other) const { return m_params == other.m_params; }

    // The entry count, then each id with its value.
    void Serialize(CArchive& ar) { SerializeMap(ar, m_params); }
    // The stored form of any map of numbered texts. Reading adds the entries whose id the map
    // does not hold yet; an id present keeps its text.
    static void SerializeMap(CArchive& ar, Map& map);

private:
    Map m_params;
};

template <class Reference>
int PLCCfgParams::EraseNonExisting(const Reference& reference)
{
    return int(std::erase_if(m_params, [&reference](const auto& entry) { return !reference.count(entry.first); }));
}

} // namespace LayoutMatrixSpace
