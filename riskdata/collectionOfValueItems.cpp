#include "riskdata/collectionOfValueItems.h"

#include "riskdata/ArchiveForms.h"
#include "riskdata/CountedRecords.h"
#include "riskdata/VariantArchiveForm.h"

namespace RisksAssessmentSpace {

QENTAR_IMPLEMENT_SERIAL(collectionOfValueItems, CObject, 1 | VERSIONABLE_SCHEMA)

collectionOfValueItems::collectionOfValueItems(const collectionOfValueItems& other) : CObject()
{
    copyItems(other);
}

collectionOfValueItems& collectionOfValueItems::operator=(const collectionOfValueItems& other)
{
    CopyFrom(other);
    return *this;
}

int collectionOfValueItems::AddItem(quint32 controlId, const QVariant* value, int kind)
{
    if (!value || kind == ctrlValueItem::UnknownControl || !VariantArchiveForm::IsStorable(*value)
        || m_items.contains(controlId))
        return 0;
    m_items.emplace(controlId, std::make_unique<ctrlValueItem>(*value, kind));
    return 1;
}

void collectionOfValueItems::RemoveAllItems()
{
    m_items.clear();
}

int collectionOfValueItems::GetItemCount() const
{
    return int(m_items.size());
}

void collectionOfValueItems::CopyFrom(const collectionOfValueItems& other)
{
    if (&other == this)
        return;
    RemoveAllItems();
    copyItems(other);
}

void collectionOfValueItems::copyItems(const collectionOfValueItems& other)
{
    for (const auto& [id, item] : other.m_items)
        m_items.emplace(id, std::make_unique<ctrlValueItem>(*item));
}

const ctrlValueItem* collectionOfValueItems::GetItem(quint32 controlId) const
{
    const auto it = m_items.find(controlId);
    return it == m_items.end() ? nullptr : it->second.get();
}

bool collectionOfValueItems::ReplaceItemValue(quint32 controlId, const QVariant& value)
{
    const auto it = m_items.find(controlId);
    if (it == m_items.end() || !VariantArchiveForm::IsStorable(value))
        return false;
    it->second = std::make_unique<ctrlValueItem>(value, it->second->GetKind());
    return true;
}

void collectionOfValueItems::Serialize(CArchive& ar)
{
    // The own class even for a derived collection: its items follow in this form.
    SerializeExactClass(ar, staticClass());
    if (ar.IsStoring()) {
        ar << quint32(m_items.size());
        for (const auto& [id, item] : m_items) {
            ar << id;
            item->Serialize(ar);
        }
        return;
    }
    // Read whole before any is taken, so that a damaged record leaves the items as they were.
    ItemMap read;
    readCountedRecords(ar, sizeof(quint32), [&] {
        quint32 id = 0;
        ar >> id;
        auto item = std::make_unique<ctrlValueItem>();
        item->Serialize(ar);
        read.try_emplace(id, std::move(item));
    });
    for (auto& [id, item] : read)
        m_items.try_emplace(id, std::move(item));
}

} // namespace RisksAssessmentSpace
