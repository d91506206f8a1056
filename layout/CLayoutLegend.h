#pragma once

#include "layout/CLayoutObject.h"

namespace LayoutMatrixSpace {

// The legend of the layout's symbols.
class CLayoutLegend : public CLayoutObject
{
    QENTAR_DECLARE_SERIAL(CLayoutLegend)

public:
    CLayoutLegend();
};

} // namespace LayoutMatrixSpace
