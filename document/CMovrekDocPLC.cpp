// PLCs, IO modules, safety relays and logic blocks on the layout: the PLC assignment and
// parameters of elements, and the relay tables and logic expressions that name elements.
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "document/IDocumentFrame.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layout/libraries/CXMLPLCParamManager.h"
#include "platform/CWaitCursor.h"

#include <algorithm>

using LayoutMatrixSpace::COutputFeedbackInfo;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutInputElement;
using LayoutMatrixSpace::CLayoutIOModule;
using LayoutMatrixSpace::CLayoutLink;
using LayoutMatrixSpace::CLayoutLogicBlock;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutObjectList;
using LayoutMatrixSpace::CLayoutOutputElement;
using LayoutMatrixSpace::CLayoutPLC;
using LayoutMatrixSpace::CLayoutSafetyRelay;
using LayoutMatrixSpace::CLayoutTypedElement;
using LayoutMatrixSpace::CParamData;
using LayoutMatrixSpace::CXMLPLCParamManager;
using LayoutMatrixSpace::LayoutRouteList;
using LayoutMatrixSpace::PLCCfgParams;
using LayoutMatrixSpace::XMLElementPLCParams;

namespace {

// The feedback side of an output or auxiliary relay; null for other elements.
COutputFeedbackInfo* feedbackOf(CLayoutElement& element)
{
    return element.IsOutput() || element.IsAuxRelay() ? dynamic_cast<COutputFeedbackInfo*>(&element) : nullptr;
}

// A map that already holds as many values as the library offers keeps them unless the library
// may overwrite old data; true when the map took the library's.
bool takeLibraryParams(PLCCfgParams& params, const PLCCfgParams::Map& library, int overwrite)
{
    if (!overwrite && !params.ParamsAreEmpty() && params.GetCount() == int(library.size()))
        return false;
    params.GetMap() = library;
    return true;
}

// All of the parameters, or those the PLC no longer has; dropping them all drops what was
// noted about the feedback too.
void dropParams(PLCCfgParams& params, COutputFeedbackInfo* feedback, const CParamData::ParamMap* kept, int clearAll)
{
    if (clearAll) {
        params.Clear();
        if (feedback)
            feedback->ClearAddFbInfo();
    } else if (kept) {
        params.EraseNonExisting(*kept);
    }
}

} // namespace

// ---------------------------------------------------------------- PLC assignment

int CMovrekDoc::AssignPLCToLstOfElements(const CLayoutObjectList* elements, long plcId)
{
    if (!elements || !IsEditAllowed())
        return 0;
    int assigned = 0;
    for (CLayoutObject* object : *elements) {
        if (object->IsTypedElement()) {
            static_cast<CLayoutTypedElement*>(object)->SetPLC(plcId, 1);
            ++assigned;
        } else if (object->IsIOModule()) {
            static_cast<CLayoutIOModule*>(object)->SetPLC(plcId);
            ++assigned;
        }
    }
    return assigned;
}

void CMovrekDoc::DisconnectPLCFromElements(const CLayoutPLC* plc)
{
    if (!plc)
        return;
    // Contained elements too: none may keep the id of a PLC that is gone.
    CLayoutObjectList elements;
    LayoutGetAllElementsOfClass(elements, CLayoutElement::staticClass(), 1, 0);
    for (CLayoutObject* object : elements) {
        if (object->IsTypedElement() && static_cast<CLayoutTypedElement*>(object)->GetPLC() == plc->GetId())
            static_cast<CLayoutTypedElement*>(object)->SetPLC(-1, 1);
        else if (object->IsIOModule() && static_cast<CLayoutIOModule*>(object)->GetPLC() == plc->GetId())
            static_cast<CLayoutIOModule*>(object)->SetPLC(-1);
    }
}

void CMovrekDoc::ChangeElementsPLC(CLayoutObjectList& elements)
{
    if (!elements.empty() && m_dialogs)
        m_dialogs->ChangeElementsPLC(*this, elements);
}

int CMovrekDoc::VerifyPLCForElement(long plcId, const CLayoutTypedElement* element) const
{
    const CLayoutPLC* plc = LayoutGetPLCById(plcId);
    if (!plc || !element || !(element->IsOutput() || element->IsInput()))
        return 0;
    const int selector = element->IsOutput() ? CParamData::OutputParams : CParamData::InputParams;
    const auto& params = element->GetPLCParams()->GetMap();
    const auto known =
        std::ranges::count_if(params, [&](const auto& param) { return plc->ParamIdExists(param.first, selector); });
    return known == 0 || known == plc->GetNumOfParams(selector) ? 1 : 0;
}

// ---------------------------------------------------------------- parameters

int CMovrekDoc::AssignPLCParametersToElement(CLayoutTypedElement* element, const CXMLPLCParamManager& library)
{
    const XMLElementPLCParams* offered = element ? library.Find(element->GetType()) : nullptr;
    if (!offered || !IsEditAllowed())
        return 0;
    const int overwrite = offered->IsOverwriteOldData();
    if (element->IsInput())
        return takeLibraryParams(*element->GetPLCParams(), offered->GetInputParams(), overwrite) ? 1 : 0;
    COutputFeedbackInfo* feedback = feedbackOf(*element);
    if (!feedback)
        return 0;
    const bool feedbackTaken =
        takeLibraryParams(*feedback->GetPLCFeedbackParams(), offered->GetInputParams(), overwrite);
    const bool paramsTaken = takeLibraryParams(*element->GetPLCParams(), offered->GetOutputParams(), overwrite);
    return feedbackTaken || paramsTaken ? 1 : 0;
}

int CMovrekDoc::AssignPLCParametersToPLCElements(const CLayoutPLC* plc, const CXMLPLCParamManager& library)
{
    if (!plc || !IsEditAllowed())
        return 0;
    const CWaitCursor wait;
    showProgress(0);
    CLayoutObjectList elements;
    const int count = LayoutGetIOsForPLC(plc->GetId(), elements, 1);
    int changed = 0;
    int done = 0;
    for (CLayoutObject* element : elements) {
        changed += AssignPLCParametersToElement(static_cast<CLayoutTypedElement*>(element), library);
        showProgress(int(float(++done) * 100.0f / float(count)));
    }
    if (changed)
        SetModifiedFlag(true);
    showProgress(0);
    return changed;
}

void CMovrekDoc::ChangePLCParamsForElement(CLayoutTypedElement* element, const CParamData::ParamMap* kept,
                                           int clearAll)
{
    if (element && IsEditAllowed())
        dropParams(*element->GetPLCParams(), feedbackOf(*element), kept, clearAll);
}

void CMovrekDoc::DeleteElementParametersForPLC(const CRuntimeClass* runtimeClass, long plcId,
                                               CParamData::ParamMap kept, int clearAll)
{
    forPLCElements(plcId, [&](CLayoutTypedElement& element) {
        if (element.IsKindOf(runtimeClass))
            dropParams(*element.GetPLCParams(), feedbackOf(element), &kept, clearAll);
    });
}

void CMovrekDoc::DeleteElementFeedbackParametersForPLC(long plcId, CParamData::ParamMap kept, int clearAll)
{
    forPLCElements(plcId, [&](CLayoutTypedElement& element) {
        if (COutputFeedbackInfo* feedback = feedbackOf(element))
            dropParams(*feedback->GetPLCFeedbackParams(), feedback, &kept, clearAll);
    });
}

void CMovrekDoc::forPLCElements(long plcId, const std::function<void(CLayoutTypedElement&)>& change)
{
    if (!IsEditAllowed())
        return;
    CLayoutObjectList elements;
    if (LayoutGetIOsForPLC(plcId, elements, 1) == 0)
        return;
    for (CLayoutObject* element : elements)
        change(static_cast<CLayoutTypedElement&>(*element));
    SetModifiedFlag(true);
}

void CMovrekDoc::showProgress(int percent) const
{
    if (m_frame)
        m_frame->SetProgressBar(percent);
}

void CMovrekDoc::MatchParametersToPLC(const CLayoutPLC& plc, CLayoutElement* element)
{
    if (!element || !element->IsOutput() || !IsEditAllowed())
        return;
    CParamData::ParamMap inputs;
    plc.GetParamMap(CParamData::InputParams, inputs);
    PLCCfgParams* feedback = static_cast<CLayoutOutputElement*>(element)->GetPLCFeedbackParams();
    for (const auto& param : inputs)
        feedback->Add(param.first, QString());
}

// ---------------------------------------------------------------- safety relays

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
    return RemoveIOFromSafetyRelays(relays, id);
}

std::vector<CLayoutSafetyRelay*> CMovrekDoc::RemoveIOFromSafetyRelays(CLayoutObjectList& relays, long id)
{
    std::vector<CLayoutSafetyRelay*> changed;
    for (CLayoutObject* object : relays) {
        if (!object->IsSafetyRelay())
            continue;
        auto* relay = static_cast<CLayoutSafetyRelay*>(object);
        if (relay->RemoveIOFromSFTable(id))
            changed.push_back(relay);
    }
    return changed;
}

std::vector<CLayoutSafetyRelay*> CMovrekDoc::RemoveIOFromSafetyRelaysOnRoute(long id, int mode)
{
    const CLayoutElement* input = nullptr;
    if (mode != 1) {
        input = LayoutFindElementById(id);
        if (!input || !input->IsInput())
            return {};
    }
    CLayoutObjectList relays;
    LayoutGetRuntimeElements(relays, CLayoutSafetyRelay::staticClass(), 1);
    CLayoutObjectList onRoute;
    for (CLayoutObject* object : relays) {
        const auto* relay = static_cast<const CLayoutSafetyRelay*>(object);
        LayoutRouteList routes;
        const int found = input ? input->GetRoutesToElementIdByDirection(&LayoutLinks, relay->GetId(), 1, routes, 0)
                                : relay->GetRoutesToElementIdByDirection(&LayoutLinks, id, 1, routes, 0);
        if (found > 0)
            onRoute.push_back(object);
    }
    return RemoveIOFromSafetyRelays(onRoute, id);
}

// ---------------------------------------------------------------- logic blocks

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

int CMovrekDoc::CheckAllLogicExpressions() const
{
    // Blocks inside containers count as well: an invalid one there is as unfinished.
    CLayoutObjectList blocks;
    LayoutGetAllElementsOfClass(blocks, CLayoutLogicBlock::staticClass(), 1, 0);
    return std::ranges::none_of(blocks,
                                [](const CLayoutObject* block) {
                                    return static_cast<const CLayoutLogicBlock*>(block)->IsValid() == 0;
                                })
        ? 1
        : 0;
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
