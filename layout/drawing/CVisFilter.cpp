#include "layout/drawing/CVisFilter.h"

#include "layout/CLayoutElement.h"
#include "platform/CArchive.h"

QENTAR_IMPLEMENT_SERIAL(CVisFilter, CObject, 2)

void CVisFilter::SetVisible(qint16 type, int visible)
{
    if (visible)
        m_visibleTypes.insert(type);
    else
        m_visibleTypes.erase(type);
}

void CVisFilter::UpdateElements(LayoutMatrixSpace::CLayoutObjectList* objects) const
{
    if (!objects)
        return;
    for (LayoutMatrixSpace::CLayoutObject* object : *objects) {
        if (!object || !object->IsLayoutElement())
            continue;
        const auto* element = static_cast<const LayoutMatrixSpace::CLayoutElement*>(object);
        object->SetVisible(IsVisible(qint16(element->GetType())));
    }
}

void CVisFilter::Serialize(CArchive& ar)
{
    ar.SerializeClass(staticClass());
    if (ar.IsStoring()) {
        ar << quint32(m_visibleTypes.size());
        for (const qint16 type : m_visibleTypes)
            ar << type;
        return;
    }
    quint32 count = 0;
    ar >> count;
    // A count beyond the bytes left fails here, before the set is touched.
    ar.RequireRoomFor(count, sizeof(qint16));
    m_visibleTypes.clear();
    for (quint32 i = 0; i < count; ++i) {
        qint16 type = 0;
        ar >> type;
        m_visibleTypes.insert(type);
    }
}
