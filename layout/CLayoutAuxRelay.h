#pragma once

#include "layout/CAccesoryList.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutTypedElement.h"
#include "layout/COutputFeedbackInfo.h"

namespace LayoutMatrixSpace {

class CLayoutSafetyRelay;

// An auxiliary relay between the logic and the outputs. It can stand for a subsystem of the PL model.
class CLayoutAuxRelay : public CLayoutTypedElement,
                        public CIdRefList,
                        public CAccesoryList,
                        public COutputFeedbackInfo
{
    QENTAR_DECLARE_SERIAL(CLayoutAuxRelay)
    QENTAR_DECLARE_LAYOUT_COPIES(CLayoutAuxRelay)

public:
    // Element type 31.
    CLayoutAuxRelay();
    // The typed levels copied with the flags; the relay's own data at its defaults.
    CLayoutAuxRelay(const CLayoutTypedElement& source, copyFlags flags);
    CLayoutAuxRelay& operator=(const CLayoutAuxRelay& source);

    using CLayoutTypedElement::DeepCopy;
    // After the typed element's level: schema 3 stored the accessories only, schema 4 the
    // feedback value, the additional infos, the PLC feedback parameters and the accessories.
    void Serialize(CArchive& ar) override;
    int MapMembersOfClassToXML() override;
    void CopyInfo(const CLayoutElement* source, copyFlags flags) override;
    int IsSourceForSafetyFunctionLink(const CLayoutObjectList*) const override { return 1; }
    // Outputs, auxiliary relays and IO modules, while the relay's linkage is allowed.
    int CanBeLinkedTo(const CLayoutElement* target) const override;
    CIdRefList* GetSBRefs() override { return this; }
    const CIdRefList* GetSBRefs() const override { return this; }

    // The accessories are copied whatever the flags.
    virtual void DeepCopy(const CLayoutAuxRelay& source, copyFlags flags);
    // 1 when none of the relay's links leads to an output; 1 without the link list.
    virtual int HasNoOutputConnected(const CLayoutObjectList* links) const;
    // 1 when none of its links leads to another auxiliary relay; 1 without the link list.
    virtual int HasNoAuxRelayConnected(const CLayoutObjectList* links) const;
    // 1 when a safety relay is at the other end of one of its links; 0 without the list.
    virtual int HasSafetyRelayConnected(const CLayoutObjectList* links) const;
    // A relay that drives neither an output nor another relay ends a chain as an output does.
    virtual int WorksAsOutput(const CLayoutObjectList* links) const;
    // The first safety relay met upstream of the relay; null when none feeds it.
    CLayoutSafetyRelay* GetFirstAdjacentSafetyRelayLink(const CLayoutObjectList* links) const;
    // 1 when an IO link is one of the relay's links, as for an output.
    int IsOutputConnected(const CLayoutObjectList* links) const;
};

} // namespace LayoutMatrixSpace
