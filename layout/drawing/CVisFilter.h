#pragma once

#include "layout/CLayoutObjectList.h"
#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"

#include <QtGlobal>

#include <set>

// Which element types the layout shows. Changing the set changes nothing on the layout until
// UpdateElements applies it to the objects.
class CVisFilter : public CObject
{
    QENTAR_DECLARE_SERIAL(CVisFilter)

public:
    CVisFilter() = default;

    void Clear() { m_visibleTypes.clear(); }
    // Shows the type for a non-zero flag, hides it otherwise.
    void SetVisible(qint16 type, int visible);
    // 1 when the type is shown, else 0.
    int IsVisible(qint16 type) const { return m_visibleTypes.count(type) ? 1 : 0; }
    // Shows or hides each element of the list by its type; links, shapes and the legend keep
    // their visible flag.
    void UpdateElements(LayoutMatrixSpace::CLayoutObjectList* objects) const;

    // The class reference, the number of types and the types in ascending order. A record read
    // whole replaces the set, a type read twice kept once; a short one leaves the set as it was.
    void Serialize(CArchive& ar) override;

private:
    std::set<qint16> m_visibleTypes;
};
