#include "serialization/CSeqIdGen.h"

#include "platform/CArchive.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

quint32 CSeqIdGen::GetId()
{
    if (m_used.size() >= std::numeric_limits<quint32>::max())
        throw std::length_error("ID set limit exceed");
    quint32 id;
    if (!m_freed.empty()) {
        id = m_freed.front();
        m_freed.pop_front();
    } else if (m_used.empty() || !FindId(m_next)) {
        id = m_next;
    } else {
        id = *m_used.rbegin() + 1;
    }
    m_used.insert(id);
    m_next = id;
    return id;
}

void CSeqIdGen::FreeId(quint32 id)
{
    if (m_used.erase(id))
        m_freed.push_back(id);
    if (m_used.empty()) {
        m_next = m_first;
        m_freed.clear();
    }
}

bool CSeqIdGen::UnfreeId(quint32 id)
{
    const auto end = std::remove(m_freed.begin(), m_freed.end(), id);
    const bool found = end != m_freed.end();
    m_freed.erase(end, m_freed.end());
    return found;
}

void CSeqIdGen::GiveBack(quint32 id)
{
    FreeId(id);
    UnfreeId(id);
    m_next = std::min(m_next, id);
}

void CSeqIdGen::MarkID(quint32 id)
{
    UnfreeId(id);
    m_used.insert(id);
    if (id == m_next)
        m_next = id + 1;
}

void CSeqIdGen::Reset(quint32 firstId)
{
    m_first = m_next = firstId;
    m_used.clear();
    m_freed.clear();
}

bool CSeqIdGen::FindNextFree(quint32 limit)
{
    if (!FindId(m_first)) {
        m_next = m_first;
        return true;
    }
    for (auto it = m_used.begin(), next = std::next(it); next != m_used.end(); ++it, ++next) {
        if (*next - *it > 1) {
            m_next = *it + 1;
            return true;
        }
    }
    if (qint64(m_used.size()) >= qint64(limit) - qint64(m_first))
        return false;
    const quint32 largest = *m_used.rbegin();
    if (largest >= limit)
        return false;
    m_next = largest + 1;
    return true;
}

void CSeqIdGen::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_first << m_next << quint32(m_freed.size()) << quint32(m_used.size());
        for (quint32 id : m_freed)
            ar << id;
        for (quint32 id : m_used)
            ar << id;
        return;
    }
    CSeqIdGen read;
    quint32 freedCount, usedCount;
    ar >> read.m_first >> read.m_next >> freedCount >> usedCount;
    ar.RequireRoomFor(qint64(freedCount) + usedCount, sizeof(quint32));
    for (quint32 i = 0; i < freedCount; ++i) {
        quint32 id;
        ar >> id;
        read.m_freed.push_back(id);
    }
    for (quint32 i = 0; i < usedCount; ++i) {
        quint32 id;
        ar >> id;
        read.m_used.insert(id);
    }
    *this = std::move(read);
}
