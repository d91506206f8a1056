#pragma once

#include "layout/CLayoutElement.h"

namespace LayoutMatrixSpace {

// A pictogram placed on the layout: a warning or information sign.
class CLayoutPictogram : public CLayoutElement
{
    QENTAR_DECLARE_SERIAL(CLayoutPictogram)
    QENTAR_DECLARE_LAYOUT_COPIES(CLayoutPictogram)

public:
    CLayoutPictogram();
    CLayoutPictogram& operator=(const CLayoutPictogram&) = delete;

};

} // namespace LayoutMatrixSpace
