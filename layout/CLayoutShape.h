#pragma once

#include "layout/CLayoutObject.h"

namespace LayoutMatrixSpace {

// A free shape drawn on the layout.
class CLayoutShape : public CLayoutObject
{
    QENTAR_DECLARE_SERIAL(CLayoutShape)

public:
    CLayoutShape();
};

} // namespace LayoutMatrixSpace
