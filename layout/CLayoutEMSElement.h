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
    CLayoutEMSElement& operator=(const CLayoutEMSElement&) = delete;

    using CLayoutESSElement::DeepCopy;
    int CanContainElementsOfClass(const CRuntimeClass* runtimeClass) const override;

    virtual void DeepCopy(const CLayoutEMSElement& source, copyFlags flags);
};

} // namespace LayoutMatrixSpace
