#include "riskdata/collectionOfValueItemForDialog.h"

#include "riskdata/ArchiveForms.h"

namespace RisksAssessmentSpace {

QENTAR_IMPLEMENT_SERIAL(collectionOfValueItemForDialog, collectionOfValueItems, 1 | VERSIONABLE_SCHEMA)

collectionOfValueItemForDialog::collectionOfValueItemForDialog(const collectionOfValueItemForDialog& other)
    : collectionOfValueItems(other), m_subCollections(other.m_subCollections), m_dialogId(other.m_dialogId)
{
}

collectionOfValueItemForDialog& collectionOfValueItemForDialog::operator=(const collectionOfValueItemForDialog& other)
{
    CopyFrom(other);
    return *this;
}

void collectionOfValueItemForDialog::RemoveAllItems()
{
    collectionOfValueItems::RemoveAllItems();
    m_subCollections.clear();
}

int collectionOfValueItemForDialog::GetItemCount() const
{
    int count = collectionOfValueItems::GetItemCount();
    for (const auto& [id, collection] : m_subCollections)
        count += collection.GetItemCount();
    return count;
}

void collectionOfValueItemForDialog::CopyFrom(const collectionOfValueItemForDialog& other)
{
    if (&other == this)
        return;
    m_dialogId = other.m_dialogId;
    collectionOfValueItems::CopyFrom(other);
    m_subCollections = other.m_subCollections;
}

int collectionOfValueItemForDialog::SetSubCollection(quint32 dialogId, const collectionOfValueItemForDialog* source)
{
    if (!source || dialogId == m_dialogId)
        return 0;
    // Sliced on purpose: only the source's own items are taken.
    m_subCollections[dialogId].CopyFrom(static_cast<const collectionOfValueItems&>(*source));
    return 1;
}

void collectionOfValueItemForDialog::Serialize(CArchive& ar)
{
    SerializeExactClass(ar, staticClass());
    if (ar.IsStoring()) {
        ar << m_dialogId << quint32(m_subCollections.size());
        collectionOfValueItems::Serialize(ar);
        for (auto& [id, collection] : m_subCollections) {
            ar << id;
            collection.Serialize(ar);
        }
        return;
    }
    quint32 dialogId = 0;
    quint32 count = 0;
    ar >> dialogId >> count;
    // Each sub-collection starts with its 32-bit id.
    ar.RequireRoomFor(count, sizeof(quint32));
    m_dialogId = dialogId;
    collectionOfValueItems::Serialize(ar);
    for (quint32 i = 0; i < count; ++i) {
        quint32 id = 0;
        ar >> id;
        collectionOfValueItems read;
        read.Serialize(ar);
        m_subCollections[id].CopyFrom(read);
    }
}

} // namespace RisksAssessmentSpace
