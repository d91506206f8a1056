#pragma once

#include "layout/IOSSDBase.h"
#include "layout/IOSSDs.h"

namespace LayoutMatrixSpace {

// The OSSDs of an input element, owned by the collection: every copy is deep.
class CollectionOfOSSDs : public IOSSDs
{
public:
    // What Add gives when no id is left.
    static constexpr unsigned int NoId = 0xFFFFFFFFu;

    CollectionOfOSSDs() = default;
    CollectionOfOSSDs(const CollectionOfOSSDs& source);
    CollectionOfOSSDs& operator=(const CollectionOfOSSDs& source);
    ~CollectionOfOSSDs() override;

    unsigned int Add(QByteArrayView name) override;
    int GetCount() const override { return int(m_map.size()); }
    int Delete(unsigned int id) override;
    int Rename(unsigned int id, const QString& name) override;
    int Exists(unsigned int id) const override { return m_map.count(id) ? 1 : 0; }
    IOSSDBase* Get(unsigned int id) const override;
    void RemoveAll() override;
    std::unique_ptr<IOSSDs> Clone() const override;
    // The count, then each id with its OSSD's own record, in ascending id order. Reading
    // replaces the OSSDs; an id stored twice keeps its first OSSD.
    void Serialize(CArchive& ar) override;
    void GetMap(OSSDMap& map) const override { map = m_map; }

protected:
    unsigned int GetLastIdOfMap() const override { return m_map.empty() ? 0 : m_map.rbegin()->first; }
    // New OSSDs with the source's names under the source's ids replace these.
    virtual void CopyMap(const IOSSDs& source);

private:
    // Takes the OSSD unless the id is taken, in which case the OSSD is destroyed.
    void adopt(unsigned int id, std::unique_ptr<IOSSDBase> ossd);
};

} // namespace LayoutMatrixSpace
