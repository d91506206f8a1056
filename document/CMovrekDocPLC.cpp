#include "document/CMovrekDoc.h"

#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutSafetyRelay.h"

using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutInputElement;
using LayoutMatrixSpace::CLayoutLink;
using LayoutMatrixSpace::CLayoutLogicBlock;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutObjectList;
using LayoutMatrixSpace::CLayoutOutputElement;
using LayoutMatrixSpace::CLayoutSafetyRelay;

int CMovrekDoc::ReplaceIOInSafetyRelays(long oldId, long newId)
{
    CLayoutObjectList relays;
    LayoutGetAllElementsOfClass(relays, CLayoutSafetyRelay::staticClass(), 1, 0);
    int changed = 0;
    for (CLayoutObject* relay : relays)
        changed += static_cast<CLayoutSafetyRelay*>(relay)->ReplaceIOInSFTable(oldId, newId) ? 1 : 0;
    return changed;
}

std::vector<CLayoutSafetyRelay*> CMovrekDoc::RemoveIOFromSafetyRelays(long id)
{
    CLayoutObjectList relays;
    LayoutGetAllElementsOfClass(relays, CLayoutSafetyRelay::staticClass(), 1, 0);
    std::vector<CLayoutSafetyRelay*> changed;
    for (CLayoutObject* object : relays) {
        auto* relay = static_cast<CLayoutSafetyRelay*>(object);
        if (relay->RemoveIOFromSFTable(id))
            changed.push_back(relay);
    }
    return changed;
}

std::vector<CLayoutLogicBlock*> CMovrekDoc::RemoveInputFromLogicExpressions(CLayoutElement& input)
{
    std::vector<CLayoutLogicBlock*> changed;
    if (!input.IsInput())
        return changed;
    CLayoutObjectList blocks;
    input.GetTerminalElementsOfClass(&LayoutLinks, CLayoutLogicBlock::staticClass(), 1, blocks, 0, 0);
    for (CLayoutObject* object : blocks) {
        auto* block = static_cast<CLayoutLogicBlock*>(object);
        if (block->GetLogicExp().RemoveParamInput(input.GetId()) > 0) {
            block->SetValidStatus(0);
            changed.push_back(block);
        }
    }
    return changed;
}

int CMovrekDoc::ReplaceInputInLogicBlocks(long oldId, long newId)
{
    // Blocks inside containers too: no expression may keep an id its input no longer has.
    CLayoutObjectList blocks;
    LayoutGetAllElementsOfClass(blocks, CLayoutLogicBlock::staticClass(), 1, 0);
    int changed = 0;
    for (CLayoutObject* block : blocks)
        changed += static_cast<CLayoutLogicBlock*>(block)->GetLogicExp().ReplaceInputId(oldId, newId) ? 1 : 0;
    return changed;
}

int CMovrekDoc::RemoveReferencesForInput(CLayoutElement& input, CLayoutObjectList& links, int logic, int relays)
{
    links.clear();
    if (!input.IsInput())
        return 0;
    const auto& source = static_cast<const CLayoutInputElement&>(input);
    CLayoutObjectList outputs;
    input.GetTerminalElementsOfClass(&LayoutLinks, CLayoutOutputElement::staticClass(), 1, outputs, 0, 0);
    for (CLayoutObject* output : outputs) {
        std::vector<CLayoutLink*> carrying;
        static_cast<CLayoutOutputElement*>(output)->GetOSSDsLinks(&LayoutLinks, &source, 2, carrying);
        for (CLayoutLink* link : carrying) {
            if (link->DisconnectInputOSDD(input.GetId()))
                links.push_back(link);
        }
    }
    if (relays)
        RemoveIOFromSafetyRelays(input.GetId());
    if (logic)
        RemoveInputFromLogicExpressions(input);
    return links.empty() ? 0 : 1;
}
