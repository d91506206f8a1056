#pragma once

#include "layout/CLayoutESSElement.h"

namespace LayoutMatrixSpace {

// An embedded electromechanical solution: it holds exactly input and output elements.
class CLayoutEMSElement : public CLayoutESSElement
{
    QENTAR_DECLARE_SERIAL(CLayoutEMSElement)
    QENTAR_DECLARE_LAYOUT_COPIES(CLayoutEMSElement)

public:
    CLayoutEMSElement();
    // DeepCopy with CopyAll.
    CLayoutEMSElement& operator=(const CLayoutEMSElement& source);

    using CLayoutESSElement::DeepCopy;
    int CanContainElementsOfClass(const CRuntimeClass* runtimeClass) const override;

    virtual void DeepCopy(const CLayoutEMSElement& source, copyFlags flags);
};

} // namespace LayoutMatrixSpace
