#pragma once

#include "riskdata/ctrlValueItem.h"

#include <map>
#include <memory>

namespace RisksAssessmentSpace {

// The saved control values of one calculator dialog, by control id. Every item holds a
// value that has an archive form.
class collectionOfValueItems : public CObject
{
    QENTAR_DECLARE_SERIAL(collectionOfValueItems)

public:
    using ItemMap = std::map<quint32, std::unique_ptr<ctrlValueItem>>;

    collectionOfValueItems() = default;
    collectionOfValueItems(const collectionOfValueItems& other);
    collectionOfValueItems& operator=(const collectionOfValueItems& other);
    ~collectionOfValueItems() override = default;

    // 0 and nothing changes for a null or empty value, a value kind without archive form,
    // the unknown control kind, or a control id that is taken; else a copy is stored and 1.
    int AddItem(quint32 controlId, const QVariant* value, int kind);
    virtual void RemoveAllItems();
    virtual int GetItemCount() const;
    // Replaces the items by copies of the other's; the virtual RemoveAllItems runs first.
    void CopyFrom(const collectionOfValueItems& other);

    const ItemMap& GetItems() const { return m_items; }
    // Null when the id has no item.
    const ctrlValueItem* GetItem(quint32 controlId) const;
    // The item of the id takes the value, its kind kept; false and nothing changed for an id
    // without item or a value without archive form.
    bool ReplaceItemValue(quint32 controlId, const QVariant& value);

    // Class record, count, then per item in id order its id and its own form. Reading
    // adds the items read to those held; an id already held keeps its item.
    void Serialize(CArchive& ar) override;

protected:
    // Copies of the other's items whose ids are not held yet.
    void copyItems(const collectionOfValueItems& other);

private:
    ItemMap m_items;
};

} // namespace RisksAssessmentSpace
