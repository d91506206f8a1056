#pragma once

#include "productdb/CProductDataReg.h"

#include <deque>
#include <unordered_map>

namespace UniversalDb {

// The products a query gave, keyed by id and kept in the query's order, so that a grid shows
// them as ordered and finds each by id at once. Records never move while they are held: rows
// point at them.
class CProductRecordMap
{
public:
    using const_iterator = std::deque<CProductDataReg>::const_iterator;
    using iterator = std::deque<CProductDataReg>::iterator;

    // False, keeping the first, when a record of that id is held already.
    bool Insert(const CProductDataReg& product);
    // Forgets the id; the record itself stays until clear, so that rows pointing at it stay valid.
    bool Erase(qint64 id) { return m_index.erase(id) > 0; }
    CProductDataReg* Find(qint64 id);
    const CProductDataReg* Find(qint64 id) const;
    std::size_t size() const { return m_index.size(); }
    bool empty() const { return m_index.empty(); }
    void clear();

    iterator begin() { return m_records.begin(); }
    iterator end() { return m_records.end(); }
    const_iterator begin() const { return m_records.begin(); }
    const_iterator end() const { return m_records.end(); }

private:
    std::deque<CProductDataReg> m_records;
    std::unordered_map<qint64, std::size_t> m_index;
};

} // namespace UniversalDb
