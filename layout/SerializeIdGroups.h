#pragma once

#include "platform/CArchive.h"

#include <utility>

namespace LayoutMatrixSpace {

namespace IdGroupsDetail {

// Element ids are 32-bit in archives; an item is one id or a pair of them.
constexpr quint64 StoredSize(long) { return 4; }
constexpr quint64 StoredSize(const std::pair<long, long>&) { return 8; }

inline void Write(CArchive& ar, long id)
{
    ar << qint32(id);
}

inline void Write(CArchive& ar, const std::pair<long, long>& ids)
{
    ar << qint32(ids.first) << qint32(ids.second);
}

inline void Read(CArchive& ar, long& id)
{
    qint32 stored = 0;
    ar >> stored;
    id = stored;
}

inline void Read(CArchive& ar, std::pair<long, long>& ids)
{
    Read(ar, ids.first);
    Read(ar, ids.second);
}

} // namespace IdGroupsDetail

// The stored form of a map from ids to groups of ids or id pairs: the number of groups, then
// per group in the map's order its id, the number of its items and the items, all 32-bit.
// Reading hands each item with its group's id to add, so a group stored without items is
// not made; the caller empties its map first.
template <class Map, class Add>
void SerializeIdGroups(CArchive& ar, const Map& groups, Add add)
{
    using Item = typename Map::mapped_type::value_type;
    if (ar.IsStoring()) {
        ar << quint32(groups.size());
        for (const auto& [id, items] : groups) {
            ar << qint32(id) << quint32(items.size());
            for (const Item& item : items)
                IdGroupsDetail::Write(ar, item);
        }
        return;
    }
    quint32 count = 0;
    ar >> count;
    // A group's id and an item count of 0.
    ar.RequireRoomFor(count, 4 + 4);
    for (quint32 i = 0; i < count; ++i) {
        long id = 0;
        IdGroupsDetail::Read(ar, id);
        quint32 items = 0;
        ar >> items;
        ar.RequireRoomFor(items, IdGroupsDetail::StoredSize(Item()));
        for (quint32 j = 0; j < items; ++j) {
            Item item{};
            IdGroupsDetail::Read(ar, item);
            add(id, item);
        }
    }
}

} // namespace LayoutMatrixSpace
