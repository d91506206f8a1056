#pragma once

#include "layout/CAccesoryList.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutElementWithLabel.h"
#include "layout/CParamData.h"
#include "layout/CSafeFunctionTable.h"
#include "layout/CValidableElement.h"
#include "layout/PLCCfgParams.h"

namespace LayoutMatrixSpace {

// A safety relay: a device that acts as the logic of the safety functions wired to it. Its
// safe function table says through which of its inputs and outputs it realises each one.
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
    // As the copy constructor: everything but id, container and links.
    CLayoutSafetyRelay& operator=(const CLayoutSafetyRelay& source);
    // A copy of the table replaces the relay's.
    CLayoutSafetyRelay& operator=(const CSafeFunctionTable& table);

    using CLayoutElementWithLabel::DeepCopy;
    // After the element's level: label colour, picture rectangle and parameters, then by
    // schema the user code, PLC values, validation record, accessories, picture and table.
    void Serialize(CArchive& ar) override;
    int MapMembersOfClassToXML() override;
    void CopyInfo(const CLayoutElement* source, copyFlags flags) override;
    int CanBeLinked() const override { return 1; }
    // Safety relays, bridges, outputs and auxiliary relays, while the relay's linkage is allowed.
    int CanBeLinkedTo(const CLayoutElement* target) const override;
    // Without the link list any relay may be; with it, one that some input feeds.
    int IsSourceForSafetyFunctionLink(const CLayoutObjectList* links) const override;
    // The relay holds nothing to release before it is destroyed.
    void Free() override {}
    CIdRefList* GetSBRefs() override { return this; }
    const CIdRefList* GetSBRefs() const override { return this; }

    // The input elements that feed the relay, directly or through resets, bridges, other
    // safety relays and auxiliary relays; the list is emptied first. Its count.
    virtual int GetConnectedInputsList(const CLayoutObjectList* links, CLayoutObjectList& inputs) const;
    // The outputs met first on every path from the relay, appended once each to the list;
    // its count.
    virtual int GetConnectedOutputList(const CLayoutObjectList* links, CLayoutObjectList& outputs) const;
    // The auxiliary relays met first on every path from the relay, appended once each; the
    // list's count.
    virtual int GetConnectedAuxRelayList(const CLayoutObjectList* links, CLayoutObjectList& relays) const;
    // The table operations; each gives the table's count.
    virtual int RemoveSFById(long sfId) { return m_sfTable.Delete(sfId); }
    virtual int RemoveIOFromSFTable(long ioId) { return m_sfTable.DeleteByIO(ioId); }
    virtual int ReplaceIOInSFTable(long oldId, long newId) { return m_sfTable.ReplaceIOInSFTable(oldId, newId); }
    virtual int ReplaceSFIdOnSFTable(long oldSfId, long newSfId) { return m_sfTable.ReplaceSFId(oldSfId, newSfId); }
    // Appends to the list, once each, the elements that feed the entries from start on
    // (resets, inputs, bridges, safety relays, auxiliary relays), then those that feed them.
    virtual void GetConnectedInputs(const CLayoutObjectList* links, CLayoutObjectList::iterator start,
                                    CLayoutObjectList& list) const;
    // The subsystem id list is not copied.
    virtual void DeepCopy(const CLayoutSafetyRelay& source, copyFlags flags);

    CSafeFunctionTable& GetSFTable() { return m_sfTable; }
    const CSafeFunctionTable& GetSFTable() const { return m_sfTable; }
    // The values the relay's PLC gives its input and output parameters.
    PLCCfgParams& GetRelayParamValuesInput() { return m_plcInParams; }
    const PLCCfgParams& GetRelayParamValuesInput() const { return m_plcInParams; }
    PLCCfgParams& GetRelayParamValuesOutput() { return m_plcOutParams; }
    const PLCCfgParams& GetRelayParamValuesOutput() const { return m_plcOutParams; }

private:
    CSafeFunctionTable m_sfTable;
    PLCCfgParams m_plcInParams;
    PLCCfgParams m_plcOutParams;
};

} // namespace LayoutMatrixSpace
