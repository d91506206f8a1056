#pragma once

#include "layout/CLayoutTypedElement.h"
#include "layout/elementAddInfo.h"

namespace LayoutMatrixSpace {

// A reset device: the command that restarts a machine after a stop.
class CLayoutResetElement : public CLayoutTypedElement
{
    QENTAR_DECLARE_SERIAL(CLayoutResetElement)
    QENTAR_DECLARE_LAYOUT_COPIES(CLayoutResetElement)

public:
    // Element type 21.
    CLayoutResetElement();
    // The typed levels copied with the flags; the additional reset info empty.
    CLayoutResetElement(const CLayoutTypedElement& source, copyFlags flags);
    CLayoutResetElement& operator=(const CLayoutResetElement&) = delete;

    using CLayoutTypedElement::DeepCopy;
    using CLayoutTypedElement::GetTagId;
    // After the typed element's level: the additional reset info, in its older form for
    // schema 3, not at all before.
    void Serialize(CArchive& ar) override;
    int MapMembersOfClassToXML() override;
    void CopyInfo(const CLayoutElement* source, copyFlags flags) override;
    // Inputs, reset logic blocks, bridges and IO modules, while the reset's linkage is allowed.
    int CanBeLinkedTo(const CLayoutElement* target) const override;
    // "R" and the id.
    void GetTagId(QString& tag) const override;

    virtual void DeepCopy(const CLayoutResetElement& source, copyFlags flags);

    const elementAddInfo* GetAddInfo() const { return &m_addInfo; }
    // The fields of the given information replace the element's own; a null one changes nothing.
    void SetAddInfo(const elementAddInfo* info) { m_addInfo.Replace(info); }

private:
    elementAddInfo m_addInfo;
};

} // namespace LayoutMatrixSpace
