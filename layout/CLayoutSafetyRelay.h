#pragma once

#include "layout/CAccesoryList.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutElementWithLabel.h"
#include "layout/CParamData.h"
#include "layout/CValidableElement.h"

namespace LayoutMatrixSpace {

// A safety relay: a device that acts as the logic of the safety functions wired to it.
class CLayoutSafetyRelay : public CLayoutElementWithLabel,
                           public CParamData,
                           public CValidableElement,
                           public CIdRefList,
                           public CAccesoryList
{
    QENTAR_DECLARE_SERIAL(CLayoutSafetyRelay)
    QENTAR_DECLARE_LAYOUT_COPIES(CLayoutSafetyRelay)

public:
    CLayoutSafetyRelay();
    CLayoutSafetyRelay& operator=(const CLayoutSafetyRelay&) = delete;

    using CLayoutElementWithLabel::DeepCopy;
    void CopyInfo(const CLayoutElement* source, copyFlags flags) override;
    // The relay holds nothing to release before it is destroyed.
    void Free() override {}
    CIdRefList* GetSBRefs() override { return this; }
    const CIdRefList* GetSBRefs() const override { return this; }

    // The subsystem id list is not copied.
    virtual void DeepCopy(const CLayoutSafetyRelay& source, copyFlags flags);
};

} // namespace LayoutMatrixSpace
