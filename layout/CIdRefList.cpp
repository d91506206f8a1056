#include "layout/CIdRefList.h"

#include "platform/CArchive.h"

namespace LayoutMatrixSpace {

namespace {
constexpr quint8 ArchiveVersion = 1;
}

int CIdRefList::IdRefExists(const CIdRefList& other) const
{
    for (long id : other.Ids) {
        if (Ids.count(id))
            return 1;
    }
    return 0;
}

unsigned CIdRefList::IdRefInsert(const CIdRefList& other)
{
    unsigned added = 0;
    for (long id : other.Ids)
        added += unsigned(IdRefAdd(id));
    return added;
}

unsigned CIdRefList::IdRefErase(const CIdRefList& other)
{
    if (&other == this) {
        const unsigned count = IdRefGetcount();
        Ids.clear();
        return count;
    }
    unsigned removed = 0;
    for (long id : other.Ids)
        removed += unsigned(IdRefRemove(id));
    return removed;
}

// Ids are read one by one, so a count beyond the bytes left ends in the archive's error.
void CIdRefList::IdRefSerialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << ArchiveVersion << quint32(Ids.size());
        for (long id : Ids)
            ar << qint32(id);
        return;
    }
    Ids.clear();
    quint8 version = 0;
    ar >> version;
    if (version != ArchiveVersion)
        return;
    quint32 count = 0;
    ar >> count;
    ar.RequireRoomFor(count, sizeof(qint32));
    for (quint32 i = 0; i < count; ++i) {
        qint32 id = 0;
        ar >> id;
        Ids.insert(id);
    }
}

} // namespace LayoutMatrixSpace
