#pragma once

#include "layout/CProductGenericData.h"

#include <QtGlobal>

#include <list>
#include <memory>

class CArchive;

namespace LayoutMatrixSpace {

// The accessories of an element, in list order; the list owns its records and never holds
// a null one. Every copy is deep, so a record is never shared.
class CAccesoryList
{
public:
    using RecordList = std::list<std::unique_ptr<CProductGenericData>>;

    CAccesoryList() = default;
    CAccesoryList(const CAccesoryList& source) { DeepCopy(source); }
    CAccesoryList& operator=(const CAccesoryList& source)
    {
        DeepCopy(source);
        return *this;
    }
    virtual ~CAccesoryList() = default;

    // Takes the record; a null one is ignored.
    void Add(std::unique_ptr<CProductGenericData> record);
    void Clear() { m_records.clear(); }
    // Copies of the given records replace the list's.
    void SetAccesoryList(const RecordList& records);
    void SetAccesoryList(const RecordList* records);
    void DeepCopy(const CAccesoryList& source);
    // The accessories of a source of class Holder replace these; any other source changes nothing.
    template <class Holder, class Source>
    void CopyAccessoriesOf(const Source* source)
    {
        if (const auto* holder = dynamic_cast<const Holder*>(source))
            DeepCopy(*holder);
    }
    // New copies of the records, in order.
    static RecordList CopyRecords(const RecordList& records);
    void CopyToCList(std::list<CProductGenericData>& records) const;

    // The sum of the quantities.
    quint64 GetAccesoriesCount() const;
    // The number of records.
    int GetAccesoriesEntries() const { return int(m_records.size()); }
    const RecordList* GetAccesoryListPtr() const { return &m_records; }
    RecordList* GetAccesoryListPtr2() { return &m_records; }
    RecordList::const_iterator begin() const { return m_records.begin(); }
    RecordList::const_iterator end() const { return m_records.end(); }

    // The number of records, then each record's own form.
    void Serialize(CArchive& ar);
    // The owner's "AccesoryList" member: the records as a list of objects.
    void MapAccesoryListToXML(ISerializableObject& owner);

private:
    RecordList m_records;
};

} // namespace LayoutMatrixSpace
