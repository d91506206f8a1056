#include "layout/CAccesoryList.h"

#include "platform/CArchive.h"

#include <numeric>

namespace LayoutMatrixSpace {

namespace {
// A record whose class is not a product record is its class reference alone.
constexpr quint64 SmallestStoredRecord = 2;
} // namespace

void CAccesoryList::Add(std::unique_ptr<CProductGenericData> record)
{
    if (record)
        m_records.push_back(std::move(record));
}

// Copied aside first: the given records may be this list's own.
void CAccesoryList::SetAccesoryList(const RecordList& records)
{
    m_records = CopyRecords(records);
}

void CAccesoryList::SetAccesoryList(const RecordList* records)
{
    if (records)
        SetAccesoryList(*records);
    else
        Clear();
}

void CAccesoryList::DeepCopy(const CAccesoryList& source)
{
    if (&source != this)
        SetAccesoryList(source.m_records);
}

CAccesoryList::RecordList CAccesoryList::CopyRecords(const RecordList& records)
{
    RecordList copies;
    for (const auto& record : records)
        copies.push_back(std::make_unique<CProductGenericData>(*record));
    return copies;
}

void CAccesoryList::CopyToCList(std::list<CProductGenericData>& records) const
{
    records.clear();
    for (const auto& record : m_records)
        records.push_back(*record);
}

quint64 CAccesoryList::GetAccesoriesCount() const
{
    return std::accumulate(m_records.begin(), m_records.end(), quint64(0),
                           [](quint64 sum, const auto& record) { return sum + record->GetQuantity(); });
}

// Records whose class is not accepted are kept as new, empty records, so that the list
// keeps the number of entries stored.
void CAccesoryList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << quint32(m_records.size());
        for (const auto& record : m_records)
            record->Serialize(ar);
        return;
    }
    Clear();
    quint32 count = 0;
    ar >> count;
    ar.RequireRoomFor(count, SmallestStoredRecord);
    RecordList read;
    for (quint32 i = 0; i < count; ++i) {
        auto record = std::make_unique<CProductGenericData>();
        record->Serialize(ar);
        read.push_back(std::move(record));
    }
    m_records = std::move(read);
}

void CAccesoryList::MapAccesoryListToXML(ISerializableObject& owner)
{
    owner.MapMemberToXMLNode(&m_records, "AccesoryList");
}

} // namespace LayoutMatrixSpace
