#include "layout/CGenericElementData.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CGenericElementData, CObject, 1)

CGenericElementData::CGenericElementData(const QString& productRef, const QString& description)
{
    m_elementData.SetReference(productRef);
    m_elementData.SetDescription(description);
}

CGenericElementData::CGenericElementData(const CGenericElementData& source) : CObject(), ISerializableObject()
{
    Copy(source);
}

CGenericElementData& CGenericElementData::operator=(const CGenericElementData& source)
{
    Copy(source);
    return *this;
}

void CGenericElementData::Copy(const CGenericElementData& source)
{
    if (&source == this)
        return;
    m_elementData.Copy(source.m_elementData);
    m_accessories.DeepCopy(source.m_accessories);
}

void CGenericElementData::GetAccesoryList(CAccesoryList::RecordList& records) const
{
    records = CAccesoryList::CopyRecords(*m_accessories.GetAccesoryListPtr());
}

int CGenericElementData::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_elementData, "ElementData");
    m_accessories.MapAccesoryListToXML(*this);
    return 1;
}

} // namespace LayoutMatrixSpace
