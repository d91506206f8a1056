#pragma once

#include "layout/CAccesoryList.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutTypedElement.h"

namespace LayoutMatrixSpace {

// An output device: an actuator that a safety function drives. It can stand for a subsystem of the PL model.
class CLayoutOutputElement : public CLayoutTypedElement, public CIdRefList, public CAccesoryList
{
    QENTAR_DECLARE_SERIAL(CLayoutOutputElement)
    QENTAR_DECLARE_LAYOUT_COPIES(CLayoutOutputElement)

public:
    CLayoutOutputElement();
    CLayoutOutputElement& operator=(const CLayoutOutputElement&) = delete;

    using CLayoutTypedElement::DeepCopy;
    void CopyInfo(const CLayoutElement* source, copyFlags flags) override;
    CIdRefList* GetSBRefs() override { return this; }
    const CIdRefList* GetSBRefs() const override { return this; }

    virtual void DeepCopy(const CLayoutOutputElement& source, copyFlags flags);
};

} // namespace LayoutMatrixSpace
