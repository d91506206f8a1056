#pragma once

#include "layout/CAccesoryList.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutTypedElement.h"
#include "layout/CollectionOfOSSDs.h"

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

    // The OSSDs are the element's own: copies of the element start without any.
    CollectionOfOSSDs& GetOSSDs() { return m_ossds; }
    const CollectionOfOSSDs& GetOSSDs() const { return m_ossds; }
    // A deep copy of the given OSSDs replaces the element's.
    void SetOSSDs(const CollectionOfOSSDs& ossds) { m_ossds = ossds; }
    // 1 for the element types of devices with several OSSDs.
    int IsOSSDDevice() const;

private:
    CollectionOfOSSDs m_ossds;
};

} // namespace LayoutMatrixSpace
