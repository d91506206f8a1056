#include "layout/CollectionOfOSSDs.h"

#include "platform/CArchive.h"

namespace LayoutMatrixSpace {

namespace {
// An id, a back reference to the OSSD class and an empty 8-bit name.
constexpr quint64 SmallestStoredOSSD = 4 + 2 + 1;
} // namespace

CollectionOfOSSDs::CollectionOfOSSDs(const CollectionOfOSSDs& source) : IOSSDs()
{
    CopyMap(source);
}

CollectionOfOSSDs& CollectionOfOSSDs::operator=(const CollectionOfOSSDs& source)
{
    CopyMap(source);
    return *this;
}

CollectionOfOSSDs::~CollectionOfOSSDs()
{
    RemoveAll();
}

unsigned int CollectionOfOSSDs::Add(QByteArrayView name)
{
    const unsigned int last = GetLastIdOfMap();
    if (last == NoId)
        return NoId;
    const unsigned int id = last + 1;
    adopt(id, std::make_unique<IOSSDBase>(name));
    return id;
}

int CollectionOfOSSDs::Delete(unsigned int id)
{
    const auto found = m_map.find(id);
    if (found == m_map.end())
        return 0;
    delete found->second;
    m_map.erase(found);
    return 1;
}

int CollectionOfOSSDs::Rename(unsigned int id, const QString& name)
{
    IOSSDBase* ossd = Get(id);
    if (!ossd)
        return 0;
    ossd->Rename(name);
    return 1;
}

// The collection holds only OSSDs that it made itself.
IOSSDBase* CollectionOfOSSDs::Get(unsigned int id) const
{
    const auto found = m_map.find(id);
    return found == m_map.end() ? nullptr : static_cast<IOSSDBase*>(found->second);
}

void CollectionOfOSSDs::RemoveAll()
{
    for (const auto& entry : m_map)
        delete entry.second;
    m_map.clear();
}

std::unique_ptr<IOSSDs> CollectionOfOSSDs::Clone() const
{
    return std::make_unique<CollectionOfOSSDs>(*this);
}

void CollectionOfOSSDs::CopyMap(const IOSSDs& source)
{
    if (&source == this)
        return;
    RemoveAll();
    for (const auto& [id, ossd] : source) {
        if (!ossd)
            continue;
        auto copy = std::make_unique<IOSSDBase>();
        copy->Rename(ossd->GetName());
        adopt(id, std::move(copy));
    }
}

void CollectionOfOSSDs::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << quint32(m_map.size());
        for (const auto& [id, ossd] : m_map) {
            ar << quint32(id);
            ossd->Serialize(ar);
        }
        return;
    }
    RemoveAll();
    quint32 count = 0;
    ar >> count;
    ar.RequireRoomFor(count, SmallestStoredOSSD);
    for (quint32 i = 0; i < count; ++i) {
        quint32 id = 0;
        ar >> id;
        auto ossd = std::make_unique<IOSSDBase>();
        ossd->Serialize(ar);
        adopt(id, std::move(ossd));
    }
}

void CollectionOfOSSDs::adopt(unsigned int id, std::unique_ptr<IOSSDBase> ossd)
{
    if (m_map.emplace(id, ossd.get()).second)
        ossd.release();
}

} // namespace LayoutMatrixSpace
