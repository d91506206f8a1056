#pragma once

#include "productdb/CAccessoryListContentsReg.h"
#include "productdb/CAccessoryReg.h"

namespace UniversalDb {

// An accessory of a list being edited, with its quantity and what the edit did to it.
class CAccessoryEntry
{
public:
    enum WorkDone : qint32 {
        Unchanged = 0,
        Added = 1,
        Removed = 2,
        QuantityChanged = 3,
    };

    CAccessoryEntry() = default;
    // A new entry of the list: quantity 1, added.
    explicit CAccessoryEntry(const CAccessoryReg& accessory);
    CAccessoryEntry& operator=(const CAccessoryReg& accessory);

    const CAccessoryReg& GetAccessory() const { return m_accessory; }
    CAccessoryReg& Accessory() { return m_accessory; }
    qint64 GetId() const { return m_accessory.GetId(); }
    const CAccessoryListContentsReg& GetContents() const { return m_contents; }
    CAccessoryListContentsReg& Contents() { return m_contents; }
    qint32 GetQuantity() const { return m_contents.GetQuantity(); }
    void SetQuantity(qint32 quantity) { m_contents.SetQuantity(quantity); }
    qint32 GetWorkDone() const { return m_workDone; }
    void SetWorkDone(qint32 state) { m_workDone = state; }

    // The accessory and the quantity; the edit state is not stored.
    void Serialize(CArchive& ar);
    bool operator==(const CAccessoryEntry& other) const;

private:
    CAccessoryReg m_accessory;
    CAccessoryListContentsReg m_contents;
    qint32 m_workDone = Unchanged;
};

} // namespace UniversalDb
