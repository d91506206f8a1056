#pragma once

#include "layout/CAccesoryList.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutElementWithLabel.h"
#include "layout/CParamData.h"
#include "layout/CValidableElement.h"

namespace LayoutMatrixSpace {

// A PLC: the logic of safety functions, to which elements and IO modules are assigned by id.
class CLayoutPLC : public CLayoutElementWithLabel,
                   public CParamData,
                   public CValidableElement,
                   public CIdRefList,
                   public CAccesoryList
{
    QENTAR_DECLARE_SERIAL(CLayoutPLC)
    QENTAR_DECLARE_LAYOUT_COPIES(CLayoutPLC)

public:
    CLayoutPLC();
    CLayoutPLC& operator=(const CLayoutPLC& source);

    using CLayoutElementWithLabel::DeepCopy;
    // After the element's levels: label, times, user code, parameters, validation,
    // accessories and picture, each from the schema that added it.
    void Serialize(CArchive& ar) override;
    int MapMembersOfClassToXML() override;
    // Neither the user code nor the validation data.
    void CopyInfo(const CLayoutElement* source, copyFlags flags) override;
    // The PLC holds nothing to release before it is destroyed.
    void Free() override {}
    CIdRefList* GetSBRefs() override { return this; }
    const CIdRefList* GetSBRefs() const override { return this; }

    // The subsystem id list is not copied.
    virtual void DeepCopy(const CLayoutPLC& source, copyFlags flags);

    // In milliseconds.
    quint32 GetCallTime() const { return m_callTime; }
    void SetCallTime(quint32 milliseconds) { m_callTime = milliseconds; }
    quint32 GetMSCT() const { return m_maxScanCycleTime; }
    void SetMSCT(quint32 milliseconds) { m_maxScanCycleTime = milliseconds; }

private:
    quint32 m_callTime = 0;
    quint32 m_maxScanCycleTime = 0;
};

} // namespace LayoutMatrixSpace
