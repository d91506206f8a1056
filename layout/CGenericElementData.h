#pragma once

#include "layout/CAccesoryList.h"
#include "layout/CProductGenericData.h"

namespace LayoutMatrixSpace {

// The generic data of an element type in an element data library: the product its
// elements stand for and the accessories they get by default. Kept only as XML.
class CGenericElementData : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(CGenericElementData)

public:
    CGenericElementData() = default;
    CGenericElementData(const QString& productRef, const QString& description);
    CGenericElementData(const CGenericElementData& source);
    CGenericElementData& operator=(const CGenericElementData& source);
    ~CGenericElementData() override = default;

    void Copy(const CGenericElementData& source);

    const QString& GetDescription() const { return m_elementData.GetDescription(); }
    void SetDescription(const QString& text) { m_elementData.SetDescription(text); }
    const QString& GetProductRef() const { return m_elementData.GetReference(); }
    void SetProductRef(const QString& text) { m_elementData.SetReference(text); }
    const QString& GetManufacturer() const { return m_elementData.GetManufacturer(); }
    void SetManufacturer(const QString& text) { m_elementData.SetManufacturer(text); }
    const CProductGenericData& GetElementData() const { return m_elementData; }
    CProductGenericData& GetElementData() { return m_elementData; }

    void RemoveAccesories() { m_accessories.Clear(); }
    // Copies of the given records replace the accessories.
    void SetAccesoryList(const CAccesoryList& accessories) { m_accessories.DeepCopy(accessories); }
    void SetAccesoryList(const CAccesoryList::RecordList& records) { m_accessories.SetAccesoryList(records); }
    // Copies of the accessories replace what the output held.
    void GetAccesoryList(CAccesoryList& accessories) const { accessories.DeepCopy(m_accessories); }
    void GetAccesoryList(CAccesoryList::RecordList& records) const;
    CAccesoryList::RecordList* GetPointerToList() { return m_accessories.GetAccesoryListPtr2(); }
    // The number of records, not of pieces.
    int GetAccessoriesCount() const { return m_accessories.GetAccesoriesEntries(); }

    int MapMembersOfClassToXML() override;

private:
    CProductGenericData m_elementData;
    CAccesoryList m_accessories;
};

} // namespace LayoutMatrixSpace
