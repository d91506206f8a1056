#include "plcalc/diagram/CPLDiagramData.h"

#include "services/IAppInterface.h"
#include "layout/CLayoutElement.h"
#include "layout/drawing/CElementImage.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"
#include "serialization/SafeFormat.h"

#include <algorithm>
#include <climits>
#include <map>
#include <utility>

namespace PerformanceLevelCalculation {

using LayoutMatrixSpace::CElementImage;
using LayoutMatrixSpace::CIdRefList;
using LayoutMatrixSpace::CLayoutElement;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;

namespace {

template <class Map>
void resyncSequence(CSeqIdGen& ids, const Map& map)
{
    ids.Reset(1);
    for (const auto& entry : map)
        ids.MarkID(quint32(entry.first));
}

} // namespace

// ---- Adding

long CPLDiagramData::AddElement(const BElement& element)
{
    if (element.IsLinkedToLayout() && IsLayoutIdInUse(element.GetLayoutElementId()))
        return 0;
    const quint32 id = ElementIds.GetId();
    if (InsertElPair(id, element))
        return id;
    ElementIds.GiveBack(id);
    return 0;
}

int CPLDiagramData::AddElement(long id, const BElement& element)
{
    if (!InsertElPair(id, element))
        return 0;
    ElementIds.MarkID(quint32(id));
    return 1;
}

int CPLDiagramData::InsertElPair(long id, const BElement& element)
{
    return ElementsMap.emplace(id, element).second ? 1 : 0;
}

int CPLDiagramData::AddSubsystem(long id, const SubsistemaPLGfx& subsystem)
{
    std::list<long> elementIds;
    if (subsystem.IsPLDirect())
        elementIds.push_back(subsystem.GetDirectElementRef());
    else
        subsystem.GetElementsRefs(elementIds, 0);
    if (elementIds.empty()
        || std::any_of(elementIds.begin(), elementIds.end(), [this](long elementId) { return !BElementExists(elementId); }))
        return 0;
    if (!InsertSBPair(id, subsystem))
        return 0;
    SubsystemIds.MarkID(quint32(id));
    return 1;
}

long CPLDiagramData::AddSubsystem(const SubsistemaPLGfx& subsystem)
{
    const quint32 id = SubsystemIds.GetId();
    if (AddSubsystem(long(id), subsystem))
        return id;
    SubsystemIds.GiveBack(id);
    return 0;
}

long CPLDiagramData::AddSafetyFunction(const FuncDataPLGfx& safetyFunction)
{
    const quint32 id = SafetyFunctionIds.GetId();
    if (InsertSFPair(id, safetyFunction))
        return id;
    SafetyFunctionIds.GiveBack(id);
    return -1;
}

int CPLDiagramData::AddSafetyFunction(long id, const FuncDataPLGfx& safetyFunction)
{
    if (!InsertSFPair(id, safetyFunction))
        return 0;
    SafetyFunctionIds.MarkID(quint32(id));
    return 1;
}

long CPLDiagramData::AddSafetyFunctionFrom(const FuncDataPLGfx& safetyFunction, long sourceId, long accessPointId)
{
    FuncDataPLGfx copy(safetyFunction);
    copy.SetApOrder(safetyFunction.GetApOrder());
    if (sourceId >= 1) {
        const FuncDataPLGfx* source = GetSafetyFunctionById(sourceId);
        if (!source)
            return -1;
        copy.Copy(*source, 0, 0, 0);
    }
    copy.SetAccessPointId(qint32(accessPointId));
    return AddSafetyFunction(copy);
}

long CPLDiagramData::CreateDuplicateOnAP(long safetyFunctionId, long accessPointId)
{
    const FuncDataPLGfx* source = GetSafetyFunctionById(safetyFunctionId);
    if (!source || source->GetAccessPointId() == accessPointId)
        return 0;
    FuncDataPLGfx duplicate;
    duplicate.Copy(*source, 0, 0, 0);
    duplicate.SetAccessPointId(qint32(accessPointId));
    return AddSafetyFunction(duplicate);
}

int CPLDiagramData::CopyArchitecture(long sourceId, long targetId)
{
    FuncDataPLGfx* source = GetSafetyFunctionById(sourceId);
    FuncDataPLGfx* target = GetSafetyFunctionById(targetId);
    if (!source || !target || source->IsEmpty())
        return 0;
    const int added = target->AttachSBRefList(source->GetPLGfxSubsystems());
    if (added) {
        UpdateSFNop(source);
        UpdateSFNop(target);
    }
    return added;
}

// ---- Tying subsystems to safety functions

int CPLDiagramData::AttachSBRefToSF(long subsystemId, long safetyFunctionId)
{
    FuncDataPLGfx* safetyFunction = GetSafetyFunctionById(safetyFunctionId);
    return safetyFunction ? AttachSBRefToSF(subsystemId, safetyFunction) : 0;
}

int CPLDiagramData::AttachSBRefToSF(long subsystemId, FuncDataPLGfx* safetyFunction)
{
    if (!SBExits(subsystemId) || !safetyFunction || safetyFunction->SBExists(subsystemId))
        return 0;
    safetyFunction->AttachSBRef(subsystemId);
    std::set<long> elementIds;
    GetSFElectromechanicalElementRefs(safetyFunction, elementIds);
    for (long elementId : elementIds) {
        BElement* element = GetElById(elementId);
        if (!element)
            continue;
        if (IsUniqueElIdRefOnSFs(elementId)) {
            element->SetNop(safetyFunction->GetNop());
            continue;
        }
        std::set<long> users;
        GetSFRefsForElementRef(elementId, users, 0);
        // Only an element worn out by its operations counts them all.
        if (!users.empty() && element->GetMTTFdFrom() == ElementMTTFdFromB10d) {
            element->SetNop(GetNopForSFSet(users));
            ReCalculateSetOfSF(users);
        }
    }
    return 1;
}

int CPLDiagramData::AttachSBRefListToSF(const CIdRefList* subsystemIds, long safetyFunctionId)
{
    if (!subsystemIds || subsystemIds->IdRefGetcount() == 0)
        return 0;
    FuncDataPLGfx* safetyFunction = GetSafetyFunctionById(safetyFunctionId);
    int attached = 0;
    for (long id : subsystemIds->IdRefGetSet())
        attached += AttachSBRefToSF(id, safetyFunction);
    return attached;
}

long CPLDiagramData::NegotiateNewBElementRef(const CPLDiagramData& source, CPLDiagramData& target, long elementId,
                                             const CLayoutElement* layoutElement)
{
    const BElement* element = source.GetElById(elementId);
    if (!element || !layoutElement)
        return 0;
    const long layoutId = layoutElement->GetId();
    const long present = target.GetElRefByLayoutId(layoutId);
    if (present != -1)
        return present;
    BElement copy(*element);
    copy.SetLayoutElementId(layoutId);
    return target.AddElement(copy);
}

// ---- Replacing

int CPLDiagramData::ReplaceBElement(long id, const BElement& element)
{
    BElement* stored = GetElById(id);
    if (!stored)
        return 0;
    stored->Copy(element);
    return 1;
}

int CPLDiagramData::ReplaceLayoutElementImageWithSBImage(long layoutId, const SubsystemBase* subsystem, int keep)
{
    CLayoutElement* layoutElement = FindLayoutElementByLayoutId(layoutId);
    auto* image = dynamic_cast<CElementImage*>(layoutElement);
    if (!image)
        return 0;
    if (const CPicture* picture = subsystem ? subsystem->GetPicture() : nullptr) {
        image->SetImage(picture);
    } else if (!keep) {
        if (IAppInterface* app = IAppInterface::instance()) {
            const auto type = uint16_t(layoutElement->GetType());
            image->SetGenericBitmap(app->LookupFirstIdMap(type), app->LookupSecondIdMap(type));
        }
    }
    return 1;
}

// ---- Ids and access points

int CPLDiagramData::ChangeSafetyFunctionId(long oldId, long newId)
{
    if (newId < 1 || !SFExits(oldId) || SFExits(newId))
        return 0;
    auto node = SafetyFunctionsMap.extract(oldId);
    node.key() = newId;
    SafetyFunctionsMap.insert(std::move(node));
    SafetyFunctionIds.FreeId(quint32(oldId));
    SafetyFunctionIds.MarkID(quint32(newId));
    ChangeSFRefsOnRiskAssesment(oldId, newId);
    return 1;
}

int CPLDiagramData::ChangeSFRefsOnRiskAssesment(long oldId, long newId)
{
    if (!AccessPoints)
        return 0;
    int changed = 0;
    for (int index = 0; index < AccessPoints->GetCount(); ++index) {
        if (CRiskZone* point = AccessPoints->GetAt(index))
            changed += point->ChangeSFRefFromCorrectiveMeasures(quint32(oldId), quint32(newId));
    }
    return changed;
}

int CPLDiagramData::ChangeAllSafetyFunctionsAccessPointId(long oldAccessPointId, long newAccessPointId)
{
    int count = 0;
    for (auto& entry : SafetyFunctionsMap) {
        if (entry.second.GetAccessPointId() != oldAccessPointId)
            continue;
        ++count;
        entry.second.SetAccessPointId(qint32(newAccessPointId));
    }
    return count;
}

int CPLDiagramData::ResortSafetyFunctionsOnAP(long accessPointId)
{
    std::vector<FuncDataPLGfx*> placed;
    for (auto& entry : SafetyFunctionsMap) {
        if (entry.second.GetAccessPointId() == accessPointId)
            placed.push_back(&entry.second);
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const FuncDataPLGfx* a, const FuncDataPLGfx* b) { return a->GetApOrder() < b->GetApOrder(); });
    unsigned order = 0;
    for (FuncDataPLGfx* safetyFunction : placed)
        safetyFunction->SetApOrder(++order);
    return int(placed.size());
}

int CPLDiagramData::RenumerateSafetyFunctions()
{
    if (SafetyFunctionsMap.empty() || AreSFIdsCorrelative())
        return 0;
    // Every measure is gathered before any changes, so that none is renumbered twice.
    std::map<long, std::set<MCData*>> measures;
    for (const auto& entry : SafetyFunctionsMap) {
        std::vector<CRiskZone::RiskAndPLrData> rows;
        GetHazardsForSF(entry.first, rows);
        for (const auto& row : rows) {
            if (!row.Risk || !row.Risk->GetMCData())
                continue;
            for (const auto& measure : *row.Risk->GetMCData()) {
                if (qint64(measure->GetSFId()) == qint64(entry.first))
                    measures[entry.first].insert(measure.get());
            }
        }
    }
    SafetyFunctionMap renumbered;
    long newId = 0;
    while (!SafetyFunctionsMap.empty()) {
        auto node = SafetyFunctionsMap.extract(SafetyFunctionsMap.begin());
        const long oldId = node.key();
        node.key() = ++newId;
        renumbered.insert(std::move(node));
        for (MCData* measure : measures[oldId])
            measure->SetSFId(quint32(newId));
    }
    SafetyFunctionsMap.swap(renumbered);
    resyncSequence(SafetyFunctionIds, SafetyFunctionsMap);
    return int(newId);
}

CPLDiagramData CPLDiagramData::operator+(const CPLDiagramData& other) const
{
    CPLDiagramData sum(*this);
    long base = std::max(GetMaxBElementId(), other.GetMaxBElementId());
    if (base >= LONG_MAX - long(other.ElementsMap.size()))
        return sum;
    std::map<long, long> elementIds;
    for (const auto& [id, element] : other.ElementsMap) {
        if (sum.InsertElPair(++base, element))
            elementIds[id] = base;
    }
    // New ids lie above every old one, so that no replacement meets an id made by another.
    base = std::max(GetMaxSubsystemId(), other.GetMaxSubsystemId());
    std::map<long, long> subsystemIds;
    for (const auto& [id, subsystem] : other.SubsystemsMap) {
        SubsistemaPLGfx copy;
        copy.Copy(subsystem, 0);
        for (const auto& [oldId, newId] : elementIds)
            copy.ReplaceElementRef(oldId, newId);
        if (sum.AddSubsystem(++base, copy))
            subsystemIds[id] = base;
    }
    base = std::max(GetMaxSafetyFunctionId(), other.GetMaxSafetyFunctionId());
    for (const auto& entry : other.SafetyFunctionsMap) {
        FuncDataPLGfx copy(entry.second);
        // A subsystem that did not come over is no subsystem of this model either.
        CIdRefList& ids = *copy.GetPLGfxSubsystems();
        const std::set<long> former = ids.IdRefGetSet();
        ids.IdRefClear();
        for (long id : former) {
            const auto found = subsystemIds.find(id);
            if (found != subsystemIds.end())
                ids.IdRefAdd(found->second);
        }
        sum.InsertSFPair(++base, copy);
    }
    sum.ResyncIdSequences();
    return sum;
}

void CPLDiagramData::ResyncIdSequences()
{
    resyncSequence(ElementIds, ElementsMap);
    resyncSequence(SubsystemIds, SubsystemsMap);
    resyncSequence(SafetyFunctionIds, SafetyFunctionsMap);
}

} // namespace PerformanceLevelCalculation
