#pragma once

#include "layout/CLayoutTypedElement.h"

namespace LayoutMatrixSpace {

// A reset device: the command that restarts a machine after a stop.
class CLayoutResetElement : public CLayoutTypedElement
{
    QENTAR_DECLARE_SERIAL(CLayoutResetElement)
    QENTAR_DECLARE_LAYOUT_COPIES(CLayoutResetElement)

public:
    CLayoutResetElement();
    CLayoutResetElement& operator=(const CLayoutResetElement&) = delete;

};

} // namespace LayoutMatrixSpace
