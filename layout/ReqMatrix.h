#pragma once

#include "layout/CLayoutObjectList.h"
#include "platform/MfcCollections.h"

#include <QtGlobal>

namespace LayoutMatrixSpace {

// The safety requirements matrix workbook writer.
class ReqMatrix
{
public:
    // The inputs or outputs listed together on a matrix sheet: those of one access point,
    // those wired to one IO module, or all inputs. Copies share the elements, which belong
    // to the layout and are never deleted through a group.
    struct ElementsInGroup
    {
        // The grouping object's id; -1 for a group without one.
        qint32 groupId = -1;
        // 0: an access point, or the single group of all inputs; 1: an IO module. Every
        // builder sets it before the group is used.
        qint32 groupingKind = 0;
        // The access point (kind 0) or the IO module (kind 1); not owned, null for the
        // elements of none and for the group of all inputs.
        CObject* groupingObject = nullptr;
        // In the order added.
        CLayoutObjectList elements;
    };
    // Holds its own copy of every group appended.
    using ElementsInGroupList = CList<ElementsInGroup, ElementsInGroup>;
};

} // namespace LayoutMatrixSpace
