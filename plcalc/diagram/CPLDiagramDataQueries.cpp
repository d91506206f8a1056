#include "plcalc/diagram/CPLDiagramData.h"

#include "plcalc/PLUtils.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"

#include <algorithm>
#include <climits>

namespace PerformanceLevelCalculation {

using LayoutMatrixSpace::CIdRefList;
using RisksAssessmentSpace::CAccessPoints;
using RisksAssessmentSpace::CRiskZone;

namespace {

template <class Map>
auto* findIn(Map& map, long id)
{
    const auto found = map.find(id);
    return found == map.end() ? nullptr : &found->second;
}

template <class Map>
long largestKey(const Map& map)
{
    return map.empty() ? 0 : map.rbegin()->first;
}

// Every access point of a list that may hold null entries.
template <class Visit>
void forEachAccessPoint(const CAccessPoints& points, Visit visit)
{
    for (int index = 0; index < points.GetCount(); ++index) {
        if (const CRiskZone* point = points.GetAt(index))
            visit(*point);
    }
}

int accessPointsWithMeasuresFor(const CAccessPoints* points, long safetyFunctionId)
{
    int referencing = 0;
    if (points) {
        forEachAccessPoint(*points, [&](const CRiskZone& point) {
            if (point.GetMCCountForSFId(quint32(safetyFunctionId)) > 0)
                ++referencing;
        });
    }
    return referencing;
}

// The subsystems through which safety functions use an element, one per function.
std::vector<const SubsistemaPLGfx*> subsystemsUsingElement(const CPLDiagramData& model, long elementId)
{
    std::set<long> subsystemIds;
    std::set<long> safetyFunctionIds;
    model.GetSFRefsForElementRef(elementId, -1, &subsystemIds, safetyFunctionIds);
    std::vector<const SubsistemaPLGfx*> subsystems;
    for (long id : subsystemIds) {
        if (const SubsistemaPLGfx* subsystem = model.GetSBById(id))
            subsystems.push_back(subsystem);
    }
    return subsystems;
}

} // namespace

// ---- Lookups

BElement* CPLDiagramData::GetElById(long id)
{
    return findIn(ElementsMap, id);
}

const BElement* CPLDiagramData::GetElById(long id) const
{
    return findIn(ElementsMap, id);
}

SubsistemaPLGfx* CPLDiagramData::GetSBById(long id)
{
    return findIn(SubsystemsMap, id);
}

const SubsistemaPLGfx* CPLDiagramData::GetSBById(long id) const
{
    return findIn(SubsystemsMap, id);
}

FuncDataPLGfx* CPLDiagramData::GetSafetyFunctionById(long id)
{
    return findIn(SafetyFunctionsMap, id);
}

const FuncDataPLGfx* CPLDiagramData::GetSafetyFunctionById(long id) const
{
    return findIn(SafetyFunctionsMap, id);
}

long CPLDiagramData::GetElRefByLayoutId(long layoutId) const
{
    for (const auto& [id, element] : ElementsMap) {
        if (element.GetLayoutElementId() == layoutId)
            return id;
    }
    return -1;
}

BElement* CPLDiagramData::GetElByLayoutId(long layoutId)
{
    return GetElById(GetElRefByLayoutId(layoutId));
}

const BElement* CPLDiagramData::GetConstElByLayoutId(long layoutId) const
{
    return GetElById(GetElRefByLayoutId(layoutId));
}

int CPLDiagramData::IsLayoutIdInUse(long layoutId) const
{
    return GetElRefByLayoutId(layoutId) != -1 ? 1 : 0;
}

long CPLDiagramData::FindElIdRefByLayoutId(long subsystemId, long layoutId) const
{
    return FindElIdRefByLayoutId(GetSBById(subsystemId), layoutId);
}

long CPLDiagramData::FindElIdRefByLayoutId(const SubsistemaPLGfx* subsystem, long layoutId) const
{
    if (!subsystem)
        return -1;
    const auto carries = [&](long elementId) {
        const BElement* element = GetElById(elementId);
        return element && element->GetLayoutElementId() == layoutId;
    };
    if (subsystem->IsPLDirect())
        return carries(subsystem->GetDirectElementRef()) ? GetElRefByLayoutId(layoutId) : -1;
    std::list<long> ids;
    GetAllElementsIdRefs(subsystem, ids, 0);
    return std::any_of(ids.begin(), ids.end(), carries) ? GetElRefByLayoutId(layoutId) : -1;
}

long CPLDiagramData::GetSFByPtr(const FuncDataPLGfx* safetyFunction) const
{
    for (const auto& [id, candidate] : SafetyFunctionsMap) {
        if (&candidate == safetyFunction)
            return id;
    }
    return 0;
}

FuncDataPLGfx* CPLDiagramData::GetSFByUUID(const QString& uuid)
{
    return GetSafetyFunctionById(GetSFIdByUUID(uuid));
}

long CPLDiagramData::GetSFIdByUUID(const QString& uuid) const
{
    for (const auto& [id, safetyFunction] : SafetyFunctionsMap) {
        if (*safetyFunction.GetUUID() == uuid)
            return id;
    }
    return 0;
}

long CPLDiagramData::GetMaxBElementId() const
{
    return largestKey(ElementsMap);
}

long CPLDiagramData::GetMaxSubsystemId() const
{
    return largestKey(SubsystemsMap);
}

long CPLDiagramData::GetMaxSafetyFunctionId() const
{
    return largestKey(SafetyFunctionsMap);
}

int CPLDiagramData::GetSubsystemsMapByRefList(const CIdRefList* ids, SubsystemMap& subsystems) const
{
    subsystems.clear();
    if (!ids)
        return 0;
    for (long id : ids->IdRefGetSet()) {
        if (const SubsistemaPLGfx* subsystem = GetSBById(id))
            subsystems[id].Copy(*subsystem, 0);
    }
    return int(subsystems.size());
}

// ---- Who uses what

int CPLDiagramData::GetSBRefsForElementRef(long elementId, std::list<long>& subsystemIds) const
{
    subsystemIds.clear();
    for (const auto& [id, subsystem] : SubsystemsMap) {
        if (subsystem.IsElementRefOnSB(elementId))
            subsystemIds.push_back(id);
    }
    return int(subsystemIds.size());
}

int CPLDiagramData::IsNonReferencedEl(long elementId) const
{
    std::list<long> users;
    return GetSBRefsForElementRef(elementId, users) == 0 ? 1 : 0;
}

int CPLDiagramData::IsUniqueElIdRef(long elementId) const
{
    std::list<long> users;
    return GetSBRefsForElementRef(elementId, users) == 1 ? 1 : 0;
}

int CPLDiagramData::IsUniqueElIdRefOnSFs(long elementId) const
{
    int uses = 0;
    for (const auto& entry : SafetyFunctionsMap) {
        for (long subsystemId : entry.second.GetPLGfxSubsystems()->IdRefGetSet()) {
            const SubsistemaPLGfx* subsystem = GetSBById(subsystemId);
            if (subsystem && subsystem->IsElementRefOnSB(elementId))
                ++uses;
        }
    }
    return uses > 1 ? 0 : 1;
}

int CPLDiagramData::GetSFRefsForElementRef(long elementId, std::set<long>& safetyFunctionIds, int append) const
{
    if (!BElementExists(elementId))
        return 0;
    if (!append)
        safetyFunctionIds.clear();
    std::set<long> ignored;
    std::set<long> found;
    GetSFRefsForElementRef(elementId, -1, &ignored, found);
    safetyFunctionIds.insert(found.begin(), found.end());
    return int(safetyFunctionIds.size());
}

int CPLDiagramData::GetSFRefsForElementRef(long elementId, long skipSafetyFunctionId, std::set<long>* subsystemIds,
                                           std::set<long>& safetyFunctionIds) const
{
    if (!BElementExists(elementId))
        return 0;
    safetyFunctionIds.clear();
    if (subsystemIds)
        subsystemIds->clear();
    for (const auto& [id, safetyFunction] : SafetyFunctionsMap) {
        if (id == skipSafetyFunctionId)
            continue;
        for (long subsystemId : safetyFunction.GetPLGfxSubsystems()->IdRefGetSet()) {
            const SubsistemaPLGfx* subsystem = GetSBById(subsystemId);
            if (subsystem && subsystem->IsElementRefOnSB(elementId)) {
                if (subsystemIds)
                    subsystemIds->insert(subsystemId);
                safetyFunctionIds.insert(id);
                break;
            }
        }
    }
    return int(safetyFunctionIds.size());
}

int CPLDiagramData::GetSFRefsForSB(long subsystemId, std::set<long>& safetyFunctionIds, int append) const
{
    if (!SBExits(subsystemId))
        return 0;
    std::set<long> users;
    GetSafetyFunctionsForSBRef(subsystemId, users);
    if (!append)
        safetyFunctionIds.clear();
    safetyFunctionIds.insert(users.begin(), users.end());
    return int(safetyFunctionIds.size());
}

int CPLDiagramData::GetSafetyFunctionsForSBRef(long subsystemId, std::set<long>& safetyFunctionIds) const
{
    safetyFunctionIds.clear();
    for (const auto& [id, safetyFunction] : SafetyFunctionsMap) {
        if (safetyFunction.SBExists(subsystemId))
            safetyFunctionIds.insert(id);
    }
    return int(safetyFunctionIds.size());
}

int CPLDiagramData::GetSafetyFunctionsForSBRefList(const CIdRefList* subsystemIds,
                                                   std::set<long>& safetyFunctionIds) const
{
    safetyFunctionIds.clear();
    if (!subsystemIds)
        return 0;
    for (const auto& [id, safetyFunction] : SafetyFunctionsMap) {
        if (safetyFunction.SBExists(*subsystemIds))
            safetyFunctionIds.insert(id);
    }
    return int(safetyFunctionIds.size());
}

int CPLDiagramData::GetSafetyFunctionsIdSet(std::set<long>& safetyFunctionIds) const
{
    safetyFunctionIds.clear();
    for (const auto& entry : SafetyFunctionsMap)
        safetyFunctionIds.insert(entry.first);
    return int(safetyFunctionIds.size());
}

int CPLDiagramData::HasSafetyFunctions(long subsystemId) const
{
    std::set<long> users;
    return GetSafetyFunctionsForSBRef(subsystemId, users) > 0 ? 1 : 0;
}

int CPLDiagramData::IsSharedSB(long subsystemId) const
{
    std::set<long> users;
    return GetSafetyFunctionsForSBRef(subsystemId, users) > 1 ? 1 : 0;
}

int CPLDiagramData::IsSBDirect(long subsystemId) const
{
    const SubsistemaPLGfx* subsystem = GetSBById(subsystemId);
    return subsystem && subsystem->IsPLDirect() ? 1 : 0;
}

int CPLDiagramData::IsDirectRefList(const CIdRefList* subsystemIds) const
{
    return subsystemIds && subsystemIds->IdRefGetcount() == 1 ? IsSBDirect(subsystemIds->IdRefGetFirst()) : 0;
}

quint32 CPLDiagramData::GetSafetyNumOfComponents(long safetyFunctionId) const
{
    const FuncDataPLGfx* safetyFunction = GetSafetyFunctionById(safetyFunctionId);
    return safetyFunction ? safetyFunction->GetPLGfxSubsystems()->IdRefGetcount() : quint32(-1);
}

int CPLDiagramData::HasAnyArchitectureFilled() const
{
    return std::any_of(SafetyFunctionsMap.begin(), SafetyFunctionsMap.end(),
                       [](const auto& entry) { return entry.second.HasComponents() != 0; })
        ? 1
        : 0;
}

int CPLDiagramData::GetSFElectromechanicalElementRefs(const FuncDataPLGfx* safetyFunction,
                                                      std::set<long>& elementIds) const
{
    if (!safetyFunction) {
        elementIds.clear();
        return 0;
    }
    for (long subsystemId : safetyFunction->GetPLGfxSubsystems()->IdRefGetSet()) {
        const SubsistemaPLGfx* subsystem = GetSBById(subsystemId);
        if (subsystem && !subsystem->IsPLDirect())
            subsystem->GetElementsRefs(elementIds, 1);
    }
    return int(elementIds.size());
}

int CPLDiagramData::SFHasElectromechanicalComponents(long safetyFunctionId) const
{
    return SFHasElectromechanicalComponents(GetSafetyFunctionById(safetyFunctionId));
}

int CPLDiagramData::SFHasElectromechanicalComponents(const FuncDataPLGfx* safetyFunction) const
{
    if (!safetyFunction)
        return 0;
    const std::set<long>& ids = safetyFunction->GetPLGfxSubsystems()->IdRefGetSet();
    return std::any_of(ids.begin(), ids.end(),
                       [this](long id) {
                           const SubsistemaPLGfx* subsystem = GetSBById(id);
                           return subsystem && !subsystem->IsPLDirect();
                       })
        ? 1
        : 0;
}

// ---- Access points and hazards

long CPLDiagramData::GetAccessPointIdForSF(long safetyFunctionId) const
{
    const FuncDataPLGfx* safetyFunction = GetSafetyFunctionById(safetyFunctionId);
    return safetyFunction ? safetyFunction->GetAccessPointId() : -1;
}

int CPLDiagramData::GetSFCountForAP(long accessPointId) const
{
    return int(GetSafetyFunctionsbyAPId(accessPointId).size());
}

// The shared place is no place in the row: one after it would wrap round to "not placed".
unsigned CPLDiagramData::GetLastSafetyFunctionOrderForAP(long accessPointId) const
{
    unsigned last = 0;
    for (const auto& entry : SafetyFunctionsMap) {
        const unsigned order = entry.second.GetApOrder();
        if (entry.second.GetAccessPointId() == accessPointId && order != FuncDataPLGfx::SharedApOrder)
            last = std::max(last, order);
    }
    return last;
}

int CPLDiagramData::GetSafetyFunctionsbyAPId(long accessPointId, std::vector<SFPair>& found, int sortMode)
{
    found.clear();
    for (auto& [id, safetyFunction] : SafetyFunctionsMap) {
        if (safetyFunction.GetAccessPointId() == accessPointId)
            found.emplace_back(id, &safetyFunction);
    }
    const auto sortBy = [&found](auto key) {
        std::sort(found.begin(), found.end(),
                  [&key](const SFPair& a, const SFPair& b) { return key(*a.second) < key(*b.second); });
    };
    switch (sortMode) {
    case 1:
        sortBy([](const FuncDataPLGfx& f) { return f.GetName(); });
        break;
    case 2:
        sortBy([](const FuncDataPLGfx& f) { return f.GetIEC61800Type(); });
        break;
    case 3:
        sortBy([](const FuncDataPLGfx& f) { return f.GetNop(); });
        break;
    default:
        break;
    }
    return int(found.size());
}

int CPLDiagramData::GetSafetyFunctionsbyAPId(long accessPointId, std::list<FuncDataPLGfx*>& found)
{
    found.clear();
    for (auto& entry : SafetyFunctionsMap) {
        if (entry.second.GetAccessPointId() == accessPointId)
            found.push_back(&entry.second);
    }
    return int(found.size());
}

int CPLDiagramData::GetSafetyFunctionsbyAPId(long accessPointId, std::map<long, FuncDataPLGfx*>& found)
{
    found.clear();
    for (auto& [id, safetyFunction] : SafetyFunctionsMap) {
        if (safetyFunction.GetAccessPointId() == accessPointId)
            found.emplace(id, &safetyFunction);
    }
    return int(found.size());
}

int CPLDiagramData::GetSafetyFunctionsbyAPId(long accessPointId, std::vector<SFPair>& found)
{
    GetSafetyFunctionsbyAPId(accessPointId, found, 0);
    std::sort(found.begin(), found.end(),
              [](const SFPair& a, const SFPair& b) { return a.second->GetApOrder() < b.second->GetApOrder(); });
    return int(found.size());
}

std::set<long> CPLDiagramData::GetSafetyFunctionsbyAPId(long accessPointId) const
{
    std::set<long> ids;
    for (const auto& [id, safetyFunction] : SafetyFunctionsMap) {
        if (safetyFunction.GetAccessPointId() == accessPointId)
            ids.insert(id);
    }
    return ids;
}

int CPLDiagramData::GetSafetyFunctionsWithoutAP(const CAccessPoints& accessPoints, std::vector<SFPair>& found)
{
    found.clear();
    for (auto& [id, safetyFunction] : SafetyFunctionsMap) {
        if (!accessPoints.GetById(safetyFunction.GetAccessPointId()))
            found.emplace_back(id, &safetyFunction);
    }
    return int(found.size());
}

std::set<long> CPLDiagramData::GetSFAPRefs(long safetyFunctionId) const
{
    std::set<long> ids;
    const FuncDataPLGfx* safetyFunction = GetSafetyFunctionById(safetyFunctionId);
    if (!safetyFunction)
        return ids;
    ids.insert(safetyFunction->GetAccessPointId());
    if (AccessPoints) {
        forEachAccessPoint(*AccessPoints, [&](const CRiskZone& point) {
            if (point.GetMCForSF(quint32(safetyFunctionId)))
                ids.insert(point.GetID());
        });
    }
    return ids;
}

int CPLDiagramData::IsReferencedSF(long safetyFunctionId) const
{
    return SFExits(safetyFunctionId) && accessPointsWithMeasuresFor(AccessPoints, safetyFunctionId) > 0 ? 1 : 0;
}

int CPLDiagramData::IsSharedSFOnAP(long safetyFunctionId) const
{
    return SFExits(safetyFunctionId) && accessPointsWithMeasuresFor(AccessPoints, safetyFunctionId) > 1 ? 1 : 0;
}

int CPLDiagramData::IsSharedSFOnMC(long safetyFunctionId) const
{
    if (!AccessPoints)
        return 0;
    int measures = 0;
    forEachAccessPoint(*AccessPoints,
                       [&](const CRiskZone& point) { measures += point.GetMCCountForSFId(quint32(safetyFunctionId)); });
    return measures > 1 ? 1 : 0;
}

int CPLDiagramData::GetHazardsForSF(long safetyFunctionId, std::vector<CRiskZone::RiskAndPLrData>& rows) const
{
    if (!AccessPoints)
        return 0;
    rows.clear();
    forEachAccessPoint(*AccessPoints,
                       [&](const CRiskZone& point) { point.GetRisksForSF(quint32(safetyFunctionId), rows, 1); });
    return int(rows.size());
}

// ---- Numbers

int CPLDiagramData::GetMaxCatForElement(long elementId) const
{
    int largest = INT_MIN;
    for (const SubsistemaPLGfx* subsystem : subsystemsUsingElement(*this, elementId))
        largest = std::max(largest, int(subsystem->GetCategory()));
    return largest;
}

char CPLDiagramData::GetMaxCatForElementAsChar(long elementId) const
{
    const int category = GetMaxCatForElement(elementId);
    if (category == 0)
        return 'b';
    if (category >= 1 && category <= 4)
        return char('0' + category);
    return NoPL;
}

char CPLDiagramData::GetMaxPLForElement(long elementId) const
{
    signed char largest = 0;
    for (const SubsistemaPLGfx* subsystem : subsystemsUsingElement(*this, elementId)) {
        const char pl = subsystem->GetPL();
        largest = std::max(largest, static_cast<signed char>(pl == NoPL ? 0 : pl));
    }
    return char(largest);
}

double CPLDiagramData::GetMaxNopForSFSet(const std::set<long>& safetyFunctionIds) const
{
    double largest = 0.0;
    for (long id : safetyFunctionIds) {
        if (const FuncDataPLGfx* safetyFunction = GetSafetyFunctionById(id))
            largest = std::max(largest, safetyFunction->GetNop());
    }
    return largest;
}

double CPLDiagramData::GetNopForSFSet(const std::set<long>& safetyFunctionIds) const
{
    double sum = 0.0;
    for (long id : safetyFunctionIds) {
        if (const FuncDataPLGfx* safetyFunction = GetSafetyFunctionById(id))
            sum += safetyFunction->GetNop();
    }
    return sum;
}

int CPLDiagramData::GetNopAndMissionTimeFromLayoutElement(long layoutId, double& nop, double& missionTime) const
{
    // Without an element, "-1" would match every subsystem without a direct element.
    const long elementId = GetElRefByLayoutId(layoutId);
    if (elementId == -1)
        return 0;
    std::list<long> users;
    GetSBRefsForElementRef(elementId, users);
    if (users.size() == 1) {
        const SubsistemaPLGfx* subsystem = GetSBById(users.front());
        if (subsystem && subsystem->IsPLDirect()) {
            // A directly given PL is no count of operations of the element.
            nop = -1.0;
            missionTime = subsystem->GetMT();
            return 1;
        }
    }
    const BElement* element = GetElById(elementId);
    nop = element->GetNop();
    missionTime = element->CalculatePeriod();
    return 1;
}

long CPLDiagramData::SearchSFByName(const QString& pattern, QChar anyOne, QChar anyRun) const
{
    for (const auto& [id, safetyFunction] : SafetyFunctionsMap) {
        int counter = 0;
        if (MatchWildcardNoCase(safetyFunction.GetName(), pattern, anyOne, anyRun, counter))
            return id;
    }
    return -1;
}

} // namespace PerformanceLevelCalculation
