#pragma once

#include "layout/CLayoutObjectList.h"
#include "layout/CParamData.h"
#include "platform/MfcCollections.h"

#include <QtGlobal>

struct lxw_format;
struct lxw_worksheet;

namespace LayoutMatrixSpace {

class PLCCfgParams;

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

    // Writes the element's values of the controller's parameters of one map as a row of
    // text cells, one per parameter in ascending id order from firstColumn, so that they
    // stay under the controller's parameter columns: a parameter without a value gets an
    // empty cell, a value of no parameter is left out. Every cell takes cellFormat, or the
    // sheet's default without one. Returns the number of the map's parameters, the columns
    // the row takes; 0 without controller parameters. No values count as all empty.
    static qint32 EmitPLCAddressCells(quint32 row, quint32 firstColumn, lxw_worksheet* worksheet,
                                      const CParamData* controllerParams, const PLCCfgParams* elementValues,
                                      CParamData::enumParamMap map, lxw_format* cellFormat);
};

} // namespace LayoutMatrixSpace
