#pragma once

#include "layout/CAccesoryList.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutTypedElement.h"
#include "layout/CollectionOfOSSDs.h"
#include "layout/elementAddInfo.h"

#include <set>
#include <vector>

namespace LayoutMatrixSpace {

class CLayoutLogicBlock;

// An input device: a sensor or command device that starts a safety function. It can stand for a subsystem of the PL model.
class CLayoutInputElement : public CLayoutTypedElement, public CIdRefList, public CAccesoryList
{
    QENTAR_DECLARE_SERIAL(CLayoutInputElement)
    QENTAR_DECLARE_LAYOUT_COPIES(CLayoutInputElement)

public:
    CLayoutInputElement();
    CLayoutInputElement(elementDbTypes type, long outputId);
    // The typed levels copied with the flags; the input's own data at its defaults.
    CLayoutInputElement(const CLayoutTypedElement& source, copyFlags flags);
    CLayoutInputElement& operator=(const CLayoutInputElement&) = delete;

    using CLayoutTypedElement::DeepCopy;
    // After the typed element's level: output id, reset type, then by schema the additional
    // input info and the accessories.
    void Serialize(CArchive& ar) override;
    int MapMembersOfClassToXML() override;
    void CopyInfo(const CLayoutElement* source, copyFlags flags) override;
    int IsSourceForSafetyFunctionLink(const CLayoutObjectList*) const override { return 1; }

    // Outputs, logic blocks other than reset logic, bridges, IO modules, safety relays and
    // auxiliary relays, while the input's linkage is allowed.
    int CanBeLinkedTo(const CLayoutElement* target) const override;
    CIdRefList* GetSBRefs() override { return this; }
    const CIdRefList* GetSBRefs() const override { return this; }

    // The accessories with CopyAccessories, the output id and the reset type; the additional
    // input info stays the element's own.
    virtual void DeepCopy(const CLayoutInputElement& source, copyFlags flags);

    // The OSSDs are the element's own: copies of the element start without any.
    CollectionOfOSSDs& GetOSSDs() { return m_ossds; }
    const CollectionOfOSSDs& GetOSSDs() const { return m_ossds; }
    // A deep copy of the given OSSDs replaces the element's.
    void SetOSSDs(const CollectionOfOSSDs& ossds) { m_ossds = ossds; }
    // 1 for the element types of devices with several OSSDs.
    int IsOSSDDevice() const;

    long GetOutputId() const { return m_outputId; }
    void SetOutputId(long id) { m_outputId = id; }
    int IsAutoReset() const { return m_resetType; }
    void SetReset(int resetType) { m_resetType = resetType; }
    const elementAddInfo* GetAddInfo() const { return &m_addInfo; }
    // The fields of the given information replace the element's own; a null one changes nothing.
    void SetAddInfo(const elementAddInfo* info) { m_addInfo.Replace(info); }

    // 1 when the input reaches the target and every route downstream passes a logic block;
    // the element form leaves IO links out of the routes.
    int IsLinkedTroughtLogic(const CLayoutObjectList* links, long targetId) const;
    int IsLinkedTroughtLogic(const CLayoutObjectList* links, const CLayoutTypedElement* target) const;
    // Per route to the target, the logic block nearest the target; a block may come again.
    std::vector<const CLayoutLogicBlock*> GetLinkedLogicBlocks(const CLayoutObjectList* links,
                                                               const CLayoutTypedElement* target, int) const;
    // 1 when the input drives an output, or an auxiliary relay that drives nothing, of the
    // access point.
    int TriggersOutputOrAuxRelayInAccessPoint(const CLayoutObjectList* links, long accessPointId) const;
    // The access points of which the input drives an output or an auxiliary relay that drives
    // nothing: every access point TriggersOutputOrAuxRelayInAccessPoint answers 1 for.
    std::set<long> AccessPointsTriggered(const CLayoutObjectList* links) const;
    int HasIOModuleLink(const CLayoutObjectList* links) const;
    // The reset elements met first upstream on every path into the input, IO links left out,
    // appended once each; the list's count.
    int GetResetList(const CLayoutObjectList* links, CLayoutObjectList& resets) const;

    // Drops the step-by-step tests of the input's links: with outputId -1 all of them and the
    // links' validated flags, giving the number of links; else the output's, giving the
    // number of links that held them.
    int DeleteLinkValidationsForOutputById(const CLayoutObjectList* links, long outputId);
    // The first of the input's links that holds tests of the output (byRecords), or that
    // leads to it; null when none does.
    CLayoutLink* GetValidationLinkToOutId(const CLayoutObjectList* links, long outputId, int byRecords) const;

private:
    long m_outputId = -1;
    int m_resetType = 0;
    elementAddInfo m_addInfo;
    CollectionOfOSSDs m_ossds;
};

} // namespace LayoutMatrixSpace
