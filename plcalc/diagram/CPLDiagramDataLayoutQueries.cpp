#include "plcalc/diagram/CPLDiagramData.h"

#include "services/IAppInterface.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutIOModule.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CAccessPoints.h"

#include <algorithm>
#include <functional>
#include <map>

namespace PerformanceLevelCalculation {

using LayoutMatrixSpace::CIdRefList;
using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutIOModule;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutObjectList;

namespace {

// Element type ids of the layout's element table that order logic and output subsystems.
constexpr int FirstLogicType = 25;
constexpr int LastLogicType = 50;
constexpr int IOModuleType = 32;
constexpr int InputOnlyLogicType = 49;
constexpr int OutputOnlyLogicType = 50;
constexpr int FirstAuxRelayType = 57;

// The channels a selector names: 0 the first and second, 1 the first, 2 the second; the
// second of a category 2 subsystem is its test channel.
std::vector<const SCanalPLGfx*> selectedChannels(const SubsistemaPLGfx& subsystem, int selector)
{
    std::vector<const SCanalPLGfx*> channels;
    if (selector != 2)
        channels.push_back(subsystem.GetFirstChannelGfx());
    if (selector != 1)
        channels.push_back(subsystem.GetSecondChannelGfx());
    return channels;
}

// Appends every object of the list, containers searched inside, that carries the subsystem.
void appendLayoutElementsWithSubsystemRef(long subsystemId, const CLayoutObjectList& objects, CLayoutObjectList& found)
{
    for (CLayoutObject* object : objects) {
        if (!object || !object->IsLayoutElement())
            continue;
        const auto* element = static_cast<const CLayoutElement*>(object);
        const CIdRefList* references = element->GetSBRefs();
        if (object->CouldBeSubsystem() && references && references->IdRefExists(subsystemId))
            found.push_back(object);
        if (object->IsContainer())
            static_cast<const CLayoutContainer*>(object)->GetLayoutElementsWithSubsystemRef(subsystemId, found, 1);
    }
}

int kindCount(const std::map<CPLDiagramData::typeOfSB, int>& counts, CPLDiagramData::typeOfSB kind)
{
    const auto found = counts.find(kind);
    return found == counts.end() ? 0 : found->second;
}

// The kind a layout element gives a subsystem; an auxiliary relay drives outputs.
CPLDiagramData::typeOfSB kindOfLayoutElement(const CLayoutElement& element)
{
    if (element.IsInput())
        return CPLDiagramData::SBInput;
    if (element.IsOutput() || element.IsAuxRelay())
        return CPLDiagramData::SBOutput;
    if (element.IsLogicSB())
        return CPLDiagramData::SBLogic;
    return CPLDiagramData::SBNone;
}

// Logic subsystems by logic weight, output subsystems by output weight. Stable, as the
// list sort is: subsystems that do not each sit on one layout element keep their id order
// against each other.
void sortByWeight(const CPLDiagramData& model, std::list<long>& subsystemIds, CPLDiagramData::typeOfSB kind)
{
    const auto weight = kind == CPLDiagramData::SBLogic ? CPLDiagramData::GetLogicWeightByElementType
                                                        : CPLDiagramData::GetOuputWeightByElementType;
    std::map<long, const CLayoutElement*> singleElement;
    for (long id : subsystemIds) {
        const std::set<CLayoutElement*> elements = model.GetLayoutElementsBySB(id);
        singleElement[id] = elements.size() == 1 ? *elements.begin() : nullptr;
    }
    subsystemIds.sort([&](long a, long b) {
        const CLayoutElement* elementA = singleElement[a];
        const CLayoutElement* elementB = singleElement[b];
        if (elementA && elementB)
            return weight(elementA) < weight(elementB);
        return a < b;
    });
}

int subsystemsOfKindByWeight(const CPLDiagramData& model, const FuncDataPLGfx* safetyFunction,
                             CPLDiagramData::typeOfSB kind, std::list<long>& subsystemIds, bool includeNone)
{
    model.GetSafetyFunctionSBsOfType(safetyFunction, kind, subsystemIds, includeNone, 0);
    sortByWeight(model, subsystemIds, kind);
    return int(subsystemIds.size());
}

// The layout ids of the subsystems of a kind of every safety function, by where their PL
// comes from.
void addLayoutIdsByPLSource(const CPLDiagramData& model, CPLDiagramData::typeOfSB type,
                            std::set<long>& electromechanical, std::set<long>& direct)
{
    for (const auto& entry : model.GetSafetyFunctionMap()) {
        std::list<long> ids;
        model.GetSafetyFunctionSBsOfType(&entry.second, type, ids, false, 0);
        for (long id : ids) {
            if (const SubsistemaPLGfx* subsystem = model.GetSBById(id))
                model.GetAllLayoutIdRefs(subsystem, subsystem->IsPLDirect() ? direct : electromechanical, 0, false);
        }
    }
}

} // namespace

// ---- Lookups on the layout

CLayoutElement* CPLDiagramData::FindLayoutElementByLayoutId(long layoutId) const
{
    if (!LayoutObjects)
        return nullptr;
    for (CLayoutObject* object : *LayoutObjects) {
        if (!object || !object->IsLayoutElement())
            continue;
        auto* element = static_cast<CLayoutElement*>(object);
        if (element->GetId() == layoutId)
            return element;
        if (element->IsContainer()) {
            if (CLayoutElement* inside = static_cast<CLayoutContainer*>(element)->FindById(layoutId))
                return inside;
        }
    }
    return nullptr;
}

CLayoutObject* CPLDiagramData::GetLayoutElementBypos(CLayoutObjectList::iterator position) const
{
    return LayoutObjects ? *position : nullptr;
}

// ---- Element references and layout ids

int CPLDiagramData::GetAllElementsIdRefs(const SubsistemaPLGfx* subsystem, std::list<long>& ids, int selector) const
{
    ids.clear();
    if (!subsystem)
        return 0;
    if (subsystem->IsPLDirect()) {
        ids.push_back(subsystem->GetDirectElementRef());
        return int(ids.size());
    }
    for (const SCanalPLGfx* channel : selectedChannels(*subsystem, selector)) {
        if (!channel->IsEmpty())
            channel->GetElementsRefs(ids, 1);
    }
    return int(ids.size());
}

// An element that is not on the layout (layout id -1) gives the subsystem no layout id:
// it would otherwise count as a layout element that cannot be found.
int CPLDiagramData::GetAllLayoutIdRefs(const SubsistemaPLGfx* subsystem, std::set<long>& layoutIds, int selector,
                                       bool clear) const
{
    if (!subsystem)
        return int(layoutIds.size());
    if (clear)
        layoutIds.clear();
    std::list<long> elementIds;
    GetAllElementsIdRefs(subsystem, elementIds, selector);
    for (long elementId : elementIds) {
        const BElement* element = GetElById(elementId);
        if (element && element->IsLinkedToLayout())
            layoutIds.insert(element->GetLayoutElementId());
    }
    return int(layoutIds.size());
}

int CPLDiagramData::GetAllLayoutIdRefs(long subsystemId, std::set<long>& layoutIds, bool clear) const
{
    if (clear)
        layoutIds.clear();
    const SubsistemaPLGfx* subsystem = GetSBById(subsystemId);
    return subsystem ? GetAllLayoutIdRefs(subsystem, layoutIds, 0, false) : 0;
}

int CPLDiagramData::GetAllLayoutIdRefs(std::set<long>& layoutIds) const
{
    layoutIds.clear();
    for (const auto& entry : SafetyFunctionsMap) {
        for (long subsystemId : entry.second.GetPLGfxSubsystems()->IdRefGetSet())
            GetAllLayoutIdRefs(GetSBById(subsystemId), layoutIds, 0, false);
    }
    return int(layoutIds.size());
}

int CPLDiagramData::GeLayoutIdsOfDirectElements(std::set<long>& layoutIds) const
{
    int adding = 0;
    for (const auto& entry : SubsystemsMap) {
        const BElement* element = entry.second.IsPLDirect() ? GetElById(entry.second.GetDirectElementRef()) : nullptr;
        if (element && element->IsLinkedToLayout()) {
            layoutIds.insert(element->GetLayoutElementId());
            ++adding;
        }
    }
    return adding;
}

std::set<CLayoutElement*> CPLDiagramData::GetLayoutElementsBySB(long subsystemId) const
{
    std::set<CLayoutElement*> layoutElements;
    const SubsistemaPLGfx* subsystem = GetSBById(subsystemId);
    if (!subsystem)
        return layoutElements;
    std::set<long> elementIds;
    if (subsystem->IsPLDirect())
        elementIds.insert(subsystem->GetDirectElementRef());
    else
        subsystem->GetElementsRefs(elementIds, 0);
    for (long elementId : elementIds) {
        const BElement* element = GetElById(elementId);
        if (CLayoutElement* layoutElement = element ? FindLayoutElementByLayoutId(element->GetLayoutElementId()) : nullptr)
            layoutElements.insert(layoutElement);
    }
    return layoutElements;
}

CLayoutElement* CPLDiagramData::GetFirstLayoutElementBySB(long subsystemId) const
{
    // The set is ordered by address.
    CLayoutElement* lowest = nullptr;
    for (CLayoutElement* element : GetLayoutElementsBySB(subsystemId)) {
        if (!lowest || element->GetId() < lowest->GetId())
            lowest = element;
    }
    return lowest;
}

int CPLDiagramData::GetLayoutElementWithSubsystemRef(long subsystemId, CLayoutObjectList& found) const
{
    found.clear();
    if (!LayoutObjects)
        return 0;
    appendLayoutElementsWithSubsystemRef(subsystemId, *LayoutObjects, found);
    return int(found.size());
}

long CPLDiagramData::GetElementSelfRedundantOrDirectId(long subsystemId) const
{
    const SubsistemaPLGfx* subsystem = GetSBById(subsystemId);
    std::set<long> layoutIds;
    if (GetAllLayoutIdRefs(subsystem, layoutIds, 0, true) != 1)
        return 0;
    std::set<long> elementIds;
    return subsystem->GetElementsRefs(elementIds, 0) == 1 ? *elementIds.begin() : 0;
}

int CPLDiagramData::IsSelfRedudant(long subsystemId) const
{
    const SubsistemaPLGfx* subsystem = GetSBById(subsystemId);
    if (!subsystem || subsystem->IsPLDirect())
        return 0;
    std::list<long> first;
    std::list<long> second;
    GetAllElementsIdRefs(subsystem, first, 1);
    GetAllElementsIdRefs(subsystem, second, 2);
    if (first.empty() && second.empty())
        return 0;
    first.sort();
    second.sort();
    return first == second ? 1 : 0;
}

int CPLDiagramData::IsLayoutElementOnSFArchitecture(const FuncDataPLGfx* safetyFunction, long layoutId) const
{
    if (!safetyFunction)
        return 0;
    for (long subsystemId : safetyFunction->GetPLGfxSubsystems()->IdRefGetSet()) {
        std::set<long> layoutIds;
        GetAllLayoutIdRefs(GetSBById(subsystemId), layoutIds, 0, true);
        if (layoutIds.count(layoutId))
            return 1;
    }
    return 0;
}

int CPLDiagramData::IsLayoutIdElectronic(long layoutId, int& electronic) const
{
    const long elementId = GetElRefByLayoutId(layoutId);
    if (elementId == -1)
        return 0;
    std::list<long> users;
    if (GetSBRefsForElementRef(elementId, users) != 1) {
        electronic = 0;
        return 0;
    }
    electronic = IsSBDirect(users.front());
    return 1;
}

bool CPLDiagramData::LayoutElementsOnPoint(const QPoint& point) const
{
    if (!LayoutObjects)
        return false;
    return std::any_of(LayoutObjects->begin(), LayoutObjects->end(), [&point](const CLayoutObject* object) {
        if (!object || !object->IsVisible())
            return false;
        QRect rect;
        object->GetRect(rect);
        return rect.contains(point);
    });
}

// The editor only asks whether this is 0; whether it should count the directly given
// subsystems of an element that carries several is not settled, so it counts none.
unsigned CPLDiagramData::GetLayoutElementDirectSBRefs(const CLayoutElement*) const
{
    return 0;
}

// ---- Kinds and the input-logic-output order

CPLDiagramData::typeOfSB CPLDiagramData::GetSBType(long subsystemId) const
{
    std::set<long> layoutIds;
    const int n = GetAllLayoutIdRefs(GetSBById(subsystemId), layoutIds, 0, true);
    if (n < 1)
        return SBNone;
    std::map<typeOfSB, int> counts;
    for (long layoutId : layoutIds) {
        if (const CLayoutElement* element = FindLayoutElementByLayoutId(layoutId)) {
            ++counts[kindOfLayoutElement(*element)];
        } else if (IAppInterface* app = IAppInterface::instance()) {
            app->DoMessageBox(QStringLiteral("ERROR: Unreferenced layout element in CPLDiagramData Layout id = %1")
                                  .arg(layoutId),
                              MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        }
    }
    const int inputs = kindCount(counts, SBInput);
    const int outputs = kindCount(counts, SBOutput);
    if (n == inputs)
        return SBInput;
    if (n == outputs)
        return SBOutput;
    if (n == kindCount(counts, SBLogic))
        return SBLogic;
    if (inputs == 0 && outputs > 0)
        return SBOutput;
    if (inputs > 0 && outputs == 0)
        return SBInput;
    return SBLogic;
}

int CPLDiagramData::IsSBOfType(long subsystemId, typeOfSB type) const
{
    std::set<long> layoutIds;
    GetAllLayoutIdRefs(GetSBById(subsystemId), layoutIds, 0, true);
    return std::any_of(layoutIds.begin(), layoutIds.end(),
                       [&](long layoutId) {
                           const CLayoutElement* element = FindLayoutElementByLayoutId(layoutId);
                           return element && kindOfLayoutElement(*element) == type;
                       })
        ? 1
        : 0;
}

int CPLDiagramData::GetSBCountOfType(typeOfSB type) const
{
    return int(std::count_if(SubsystemsMap.begin(), SubsystemsMap.end(),
                             [&](const auto& entry) { return GetSBType(entry.first) == type; }));
}

int CPLDiagramData::GetSafetyFunctionSBsOfType(const FuncDataPLGfx* safetyFunction, typeOfSB type,
                                               std::list<long>& subsystemIds, bool includeNone, int) const
{
    subsystemIds.clear();
    if (!safetyFunction)
        return 0;
    for (long id : safetyFunction->GetPLGfxSubsystems()->IdRefGetSet()) {
        const typeOfSB kind = GetSBType(id);
        if (kind == type || (includeNone && kind == SBNone))
            subsystemIds.push_back(id);
    }
    return int(subsystemIds.size());
}

int CPLDiagramData::GetSafetyFunctionInputSBs(long safetyFunctionId, std::list<long>& subsystemIds) const
{
    return GetSafetyFunctionInputSBs(GetSafetyFunctionById(safetyFunctionId), subsystemIds, false);
}

int CPLDiagramData::GetSafetyFunctionInputSBs(const FuncDataPLGfx* safetyFunction, std::list<long>& subsystemIds,
                                              bool includeNone) const
{
    return GetSafetyFunctionSBsOfType(safetyFunction, SBInput, subsystemIds, includeNone, 0);
}

int CPLDiagramData::GetSafetyFunctionLogicSBs(long safetyFunctionId, std::list<long>& subsystemIds) const
{
    return GetSafetyFunctionLogicSBs(GetSafetyFunctionById(safetyFunctionId), subsystemIds, false);
}

int CPLDiagramData::GetSafetyFunctionLogicSBs(const FuncDataPLGfx* safetyFunction, std::list<long>& subsystemIds,
                                              bool includeNone) const
{
    return subsystemsOfKindByWeight(*this, safetyFunction, SBLogic, subsystemIds, includeNone);
}

int CPLDiagramData::GetSafetyFunctionOutputSBs(long safetyFunctionId, std::list<long>& subsystemIds) const
{
    return GetSafetyFunctionOutputSBs(GetSafetyFunctionById(safetyFunctionId), subsystemIds, false);
}

int CPLDiagramData::GetSafetyFunctionOutputSBs(const FuncDataPLGfx* safetyFunction, std::list<long>& subsystemIds,
                                               bool includeNone) const
{
    return subsystemsOfKindByWeight(*this, safetyFunction, SBOutput, subsystemIds, includeNone);
}

int CPLDiagramData::GetSBListSortedbyILO(const CIdRefList* subsystemIds, std::list<long>& sorted) const
{
    sorted.clear();
    if (!subsystemIds)
        return 0;
    std::map<typeOfSB, std::list<long>> byKind;
    for (long id : subsystemIds->IdRefGetSet())
        byKind[GetSBType(id)].push_back(id);
    sortByWeight(*this, byKind[SBLogic], SBLogic);
    sortByWeight(*this, byKind[SBOutput], SBOutput);
    for (typeOfSB kind : {SBInput, SBLogic, SBOutput})
        sorted.splice(sorted.end(), byKind[kind]);
    return int(sorted.size());
}

int CPLDiagramData::GetLogicWeightByElementType(const CLayoutElement* element)
{
    if (!element)
        return 0;
    const int type = element->GetType();
    if (type < FirstLogicType || type > LastLogicType)
        return 0;
    switch (type) {
    case InputOnlyLogicType:
        return 1;
    case OutputOnlyLogicType:
        return 5;
    case 25:
    case 30:
    case 40:
    case 41:
        return 3;
    case IOModuleType: {
        if (!element->IsIOModule())
            return 0;
        const auto* module = static_cast<const CLayoutIOModule*>(element);
        const bool inputs = module->GetMaxInputs() != 0;
        const bool outputs = module->GetMaxOutputs() != 0;
        if (inputs != outputs)
            return inputs ? 1 : 5;
        return 0;
    }
    default:
        return 0;
    }
}

int CPLDiagramData::GetOuputWeightByElementType(const CLayoutElement* element)
{
    if (!element)
        return 0;
    if (element->IsAuxRelay())
        return element->GetType() == FirstAuxRelayType ? 1 : 2;
    return element->IsOutput() ? 3 : 0;
}

int CPLDiagramData::GetListOfLayoutElementsForSafety(const FuncDataPLGfx* safetyFunction, CLayoutObjectList& found) const
{
    found.clear();
    if (!safetyFunction || safetyFunction->IsEmpty())
        return 0;
    std::list<long> ordered;
    GetSBListSortedbyILO(safetyFunction->GetPLGfxSubsystems(), ordered);
    if (LayoutObjects) {
        for (long id : ordered)
            appendLayoutElementsWithSubsystemRef(id, *LayoutObjects, found);
    }
    return int(found.size());
}

int CPLDiagramData::GetLogicSubsystemsSet(std::set<long>& layoutIds) const
{
    for (const auto& entry : SafetyFunctionsMap) {
        std::list<long> logic;
        GetSafetyFunctionLogicSBs(&entry.second, logic, false);
        for (long id : logic)
            GetAllLayoutIdRefs(GetSBById(id), layoutIds, 0, false);
    }
    return int(layoutIds.size());
}

int CPLDiagramData::GetInputsbyMechanicalOrElectricalType(std::set<long>& electromechanical,
                                                          std::set<long>& direct) const
{
    addLayoutIdsByPLSource(*this, SBInput, electromechanical, direct);
    return int(electromechanical.size() + direct.size());
}

int CPLDiagramData::GetIOsbyMechanicalOrElectricalType(std::set<long>& inputsElectromechanical,
                                                       std::set<long>& inputsDirect,
                                                       std::set<long>& outputsElectromechanical,
                                                       std::set<long>& outputsDirect) const
{
    addLayoutIdsByPLSource(*this, SBInput, inputsElectromechanical, inputsDirect);
    addLayoutIdsByPLSource(*this, SBOutput, outputsElectromechanical, outputsDirect);
    return int(inputsElectromechanical.size() + inputsDirect.size() + outputsElectromechanical.size()
               + outputsDirect.size());
}

int CPLDiagramData::GetSFRefsForSBsOfType(typeOfSB type, const FuncDataPLGfx* safetyFunction,
                                          std::set<long>& safetyFunctionIds, bool electromechanicalOnly) const
{
    if (!safetyFunction)
        return 0;
    std::list<long> ofType;
    GetSafetyFunctionSBsOfType(safetyFunction, type, ofType, false, 0);
    for (long id : ofType) {
        if (!electromechanicalOnly || (SBExits(id) && !IsSBDirect(id)))
            GetSFRefsForSB(id, safetyFunctionIds, 1);
    }
    return int(safetyFunctionIds.size());
}

int CPLDiagramData::GetSBCommonType(long subsystemId, elementDbTypes& elementType) const
{
    return GetSBCommonType(GetSBById(subsystemId), elementType);
}

// A layout id that names no layout element leaves the common type unknown: 0.
int CPLDiagramData::GetSBCommonType(const SubsistemaPLGfx* subsystem, elementDbTypes& elementType) const
{
    if (!subsystem)
        return 0;
    std::set<long> layoutIds;
    const int count = GetAllLayoutIdRefs(subsystem, layoutIds, 0, true);
    if (count != 1 && subsystem->GetCategory() == Category2) {
        std::list<long> firstChannel;
        subsystem->GetFirstChannelGfx()->GetElementsRefs(firstChannel, 0);
        const BElement* element = firstChannel.empty() ? nullptr : GetElById(firstChannel.front());
        const CLayoutElement* layoutElement =
            element ? FindLayoutElementByLayoutId(element->GetLayoutElementId()) : nullptr;
        if (!layoutElement)
            return 0;
        elementType = layoutElement->GetType();
        return 1;
    }
    int common = -1;
    for (long layoutId : layoutIds) {
        const CLayoutElement* layoutElement = FindLayoutElementByLayoutId(layoutId);
        if (!layoutElement || (common != -1 && layoutElement->GetType() != common))
            return 0;
        common = layoutElement->GetType();
    }
    elementType = common;
    return 1;
}

// ---- Access points: which layout elements serve a safety function

int CPLDiagramData::ElementHasSF(const CLayoutElement* element)
{
    const CIdRefList* references = element ? element->GetSBRefs() : nullptr;
    if (!references || !AccessPoints)
        return 0;
    for (int index = 0; index < AccessPoints->GetCount(); ++index) {
        const RisksAssessmentSpace::CRiskZone* point = AccessPoints->GetAt(index);
        if (!point)
            continue;
        std::list<FuncDataPLGfx*> functions;
        GetSafetyFunctionsbyAPId(point->GetID(), functions);
        for (const FuncDataPLGfx* function : functions) {
            if (function->GetPLGfxSubsystems()->IdRefExists(*references))
                return 1;
        }
    }
    return 0;
}

} // namespace PerformanceLevelCalculation
