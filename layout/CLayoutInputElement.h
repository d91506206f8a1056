#pragma once

#include "layout/CAccesoryList.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutTypedElement.h"

namespace LayoutMatrixSpace {

// An input device: a sensor or command device that starts a safety function. It can stand for a subsystem of the PL model.
class CLayoutInputElement : public CLayoutTypedElement, public CIdRefList, public CAccesoryList
{
    QENTAR_DECLARE_SERIAL(CLayoutInputElement)
    QENTAR_DECLARE_LAYOUT_COPIES(CLayoutInputElement)

public:
    CLayoutInputElement();
    CLayoutInputElement& operator=(const CLayoutInputElement&) = delete;

    using CLayoutTypedElement::DeepCopy;
    void CopyInfo(const CLayoutElement* source, copyFlags flags) override;
    CIdRefList* GetSBRefs() override { return this; }
    const CIdRefList* GetSBRefs() const override { return this; }

    virtual void DeepCopy(const CLayoutInputElement& source, copyFlags flags);
};

} // namespace LayoutMatrixSpace
