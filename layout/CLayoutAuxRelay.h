#pragma once

#include "layout/CIdRefList.h"
#include "layout/CLayoutTypedElement.h"

namespace LayoutMatrixSpace {

// An auxiliary relay between the logic and the outputs. It can stand for a subsystem of the PL model.
class CLayoutAuxRelay : public CLayoutTypedElement, public CIdRefList
{
    QENTAR_DECLARE_SERIAL(CLayoutAuxRelay)
    QENTAR_DECLARE_LAYOUT_COPIES(CLayoutAuxRelay)

public:
    CLayoutAuxRelay();
    CLayoutAuxRelay& operator=(const CLayoutAuxRelay&) = delete;

    using CLayoutTypedElement::DeepCopy;
    CIdRefList* GetSBRefs() override { return this; }
    const CIdRefList* GetSBRefs() const override { return this; }
};

} // namespace LayoutMatrixSpace
