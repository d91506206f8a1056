#pragma once

#include <QtGlobal>

#include <deque>
#include <set>

class CArchive;

// One sequence of unique ids: ids are handed out from a first id on, released ids are
// given again first-in first-out.
class CSeqIdGen
{
public:
    // Throws std::length_error "ID set limit exceed" when every 32-bit id is in use.
    quint32 GetId();
    void FreeId(quint32 id);
    // true when the id was queued as freed; every occurrence leaves the queue.
    bool UnfreeId(quint32 id);
    // An id drawn for something that was not made after all: no longer in use and not
    // queued, it comes again at the next request that finds no freed id. Ids drawn in a
    // row and given back in reverse order come again in the order they were drawn.
    void GiveBack(quint32 id);
    void MarkID(quint32 id);
    bool FindId(quint32 id) const { return m_used.count(id) != 0; }
    void Reset(quint32 firstId);
    // Chooses a new next id within [first id, limit]; false when none is left.
    bool FindNextFree(quint32 limit);
    // The next request starts again from the first id, as after the last id of a range.
    void RewindNextId() { m_next = m_first; }

    quint32 GetFirstId() const { return m_first; }
    quint32 GetNextId() const { return m_next; }
    const std::set<quint32>& GetUsedIds() const { return m_used; }

    // First and next id, the counts of freed and used ids, then both lists.
    void Serialize(CArchive& ar);

private:
    quint32 m_first = 0;
    quint32 m_next = 0;
    std::set<quint32> m_used;
    std::deque<quint32> m_freed;
};
