#pragma once

#include "layout/CAccesoryList.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutTypedElement.h"

namespace LayoutMatrixSpace {

// An auxiliary relay between the logic and the outputs. It can stand for a subsystem of the PL model.
class CLayoutAuxRelay : public CLayoutTypedElement, public CIdRefList, public CAccesoryList
{
    QENTAR_DECLARE_SERIAL(CLayoutAuxRelay)
    QENTAR_DECLARE_LAYOUT_COPIES(CLayoutAuxRelay)

public:
    CLayoutAuxRelay();
    CLayoutAuxRelay& operator=(const CLayoutAuxRelay&) = delete;

    using CLayoutTypedElement::DeepCopy;
    void CopyInfo(const CLayoutElement* source, copyFlags flags) override;
    CIdRefList* GetSBRefs() override { return this; }
    const CIdRefList* GetSBRefs() const override { return this; }

    // The accessories are copied whatever the flags.
    virtual void DeepCopy(const CLayoutAuxRelay& source, copyFlags flags);
};

} // namespace LayoutMatrixSpace
