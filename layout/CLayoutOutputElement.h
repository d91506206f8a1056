#pragma once

#include "layout/CAccesoryList.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutTypedElement.h"
#include "layout/COutputFeedbackInfo.h"

#include <vector>

namespace LayoutMatrixSpace {

class CLayoutInputElement;
class CLayoutLink;

// An output device: an actuator that a safety function drives. It can stand for a subsystem of the PL model.
class CLayoutOutputElement : public CLayoutTypedElement,
                             public CIdRefList,
                             public CAccesoryList,
                             public COutputFeedbackInfo
{
    QENTAR_DECLARE_SERIAL(CLayoutOutputElement)
    QENTAR_DECLARE_LAYOUT_COPIES(CLayoutOutputElement)

public:
    CLayoutOutputElement();
    CLayoutOutputElement(elementDbTypes type, long inputId);
    // The typed levels copied with the flags; the output's own data at its defaults.
    CLayoutOutputElement(const CLayoutTypedElement& source, copyFlags flags);
    CLayoutOutputElement& operator=(const CLayoutOutputElement&) = delete;

    using CLayoutTypedElement::DeepCopy;
    using CLayoutTypedElement::SetPLC;
    // After the typed element's level: input id, feedback value, then by schema the PLC
    // feedback parameters, the additional infos and the accessories. A read output belongs
    // to no container.
    void Serialize(CArchive& ar) override;
    int MapMembersOfClassToXML() override;
    void CopyInfo(const CLayoutElement* source, copyFlags flags) override;
    // The PLC feedback parameters go whenever the PLC parameters go.
    void SetPLC(long plcId, int reset) override;
    // Only IO modules, while the output's linkage is allowed.
    int CanBeLinkedTo(const CLayoutElement* target) const override;
    CIdRefList* GetSBRefs() override { return this; }
    const CIdRefList* GetSBRefs() const override { return this; }

    virtual void DeepCopy(const CLayoutOutputElement& source, copyFlags flags);

    // Another PLC, or none, drops the PLC parameters and the feedback parameters.
    void SetPLC(long plcId) { SetPLC(plcId, 1); }
    long GetInputId() const { return m_inputId; }
    void SetInputId(long id) { m_inputId = id; }
    // 1 when a feedback link, respectively an IO link, is one of the output's links.
    int IsFeedbackConnected(const CLayoutObjectList* links) const;
    int IsOutputConnected(const CLayoutObjectList* links) const;

    // The output's own links on the routes between it and the input, in the direction (2
    // towards the input): the links that carry the input's OSSDs to it, one entry per route.
    // The list is emptied first; 0 without an input.
    unsigned long GetOSSDsLinks(const CLayoutObjectList* links, const CLayoutInputElement* input, int direction,
                                std::vector<CLayoutLink*>& found) const;

protected:
    unsigned long GetOSSDsLinks(const CLayoutObjectList* links, long inputId, int direction,
                                std::vector<CLayoutLink*>& found) const;

private:
    long m_inputId = -1;
};

} // namespace LayoutMatrixSpace
