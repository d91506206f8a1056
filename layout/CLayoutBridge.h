#pragma once

#include "layout/CLayoutTypedElement.h"

namespace LayoutMatrixSpace {

// A bridge: one link passed on in series.
class CLayoutBridge : public CLayoutTypedElement
{
    QENTAR_DECLARE_SERIAL(CLayoutBridge)
    QENTAR_DECLARE_LAYOUT_COPIES(CLayoutBridge)

public:
    CLayoutBridge();
    CLayoutBridge& operator=(const CLayoutBridge&) = delete;

    quint32 GetMaxInputs() const override { return 1; }
    quint32 GetmaxOutputs() const override { return 1; }
};

} // namespace LayoutMatrixSpace
