#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <set>

class CArchive;
class ISerializableObject;

namespace LayoutMatrixSpace {

// The OSSDs that a link carries: per input element id, the ids of that input's OSSDs.
// No input is kept with an empty set.
class CLinkOSSDMap
{
public:
    using Map = std::map<long, std::set<long>>;

    // 1 when the OSSD was not connected yet.
    int Connect(long inputId, long ossdId);
    // 1 when the OSSD was connected; the input goes with its last OSSD.
    int Disconnect(long inputId, long ossdId);
    // 1 when the input had OSSDs.
    int DisconnectInput(long inputId) { return m_map.erase(inputId) ? 1 : 0; }
    void DisconnectAll() { m_map.clear(); }
    int IsConnected(long inputId, long ossdId) const;
    int HasEntriesForInput(long inputId) const;
    int GetCount() const { return int(m_map.size()); }
    const Map& GetMap() const { return m_map; }
    void Replace(const Map& map) { m_map = map; }
    // The list is emptied, then gets the input's OSSD ids in ascending order, each formatted
    // with the format (none without a format); the list's size.
    unsigned long GetList(long inputId, const QString* format, QStringList& list) const;

    // How OSSDs are named on links: OSSD 3 is DF03.
    static QString GetOSSDsFormat() { return QStringLiteral("DF%02d"); }

    // The number of inputs, then per input in ascending id order its id, the number of its
    // OSSDs and their ids, ascending; all 32-bit. Reading replaces the map.
    void Serialize(CArchive& ar);
    // The owner's "OSSDMap" member.
    void MapToXML(ISerializableObject& owner);

private:
    Map m_map;
};

} // namespace LayoutMatrixSpace
