#include "plcalc/diagram/CPLDiagramData.h"

#include <algorithm>

namespace PerformanceLevelCalculation {

namespace {

// Places 1, 2, 3, ... in the order that before gives; equal keys keep the id order the
// map walk gives. True when a place changed.
template <class Before>
bool placeInOrder(SafetyFunctionMap& functions, long accessPointId, Before before)
{
    std::vector<SFPair> found;
    for (auto& [id, safetyFunction] : functions) {
        if (safetyFunction.GetAccessPointId() == accessPointId)
            found.emplace_back(id, &safetyFunction);
    }
    std::stable_sort(found.begin(), found.end(),
                     [&before](const SFPair& a, const SFPair& b) { return before(*a.second, *b.second); });
    bool changed = false;
    unsigned order = 0;
    for (const SFPair& entry : found)
        changed = entry.second->SetApOrder(++order) || changed;
    return changed;
}

} // namespace

bool CPLDiagramData::SortSafetyFunctionsOnAPByIECType(long accessPointId)
{
    return placeInOrder(SafetyFunctionsMap, accessPointId, [](const FuncDataPLGfx& a, const FuncDataPLGfx& b) {
        return a.GetIEC61800Type() < b.GetIEC61800Type();
    });
}

bool CPLDiagramData::SortSafetyFunctionsOnAPById(long accessPointId)
{
    // The map walk is the id order already.
    return placeInOrder(SafetyFunctionsMap, accessPointId, [](const FuncDataPLGfx&, const FuncDataPLGfx&) {
        return false;
    });
}

bool CPLDiagramData::SortSafetyFunctionsOnAPByName(long accessPointId)
{
    return placeInOrder(SafetyFunctionsMap, accessPointId, [](const FuncDataPLGfx& a, const FuncDataPLGfx& b) {
        return a.GetName() < b.GetName();
    });
}

bool CPLDiagramData::SortSafetyFunctionsOnAPByPFh(long accessPointId)
{
    return placeInOrder(SafetyFunctionsMap, accessPointId,
                        [](const FuncDataPLGfx& a, const FuncDataPLGfx& b) { return a.GetPFh() > b.GetPFh(); });
}

bool CPLDiagramData::SortSafetyFunctionsOnAPByPLr(long accessPointId)
{
    return placeInOrder(SafetyFunctionsMap, accessPointId, [](const FuncDataPLGfx& a, const FuncDataPLGfx& b) {
        return a.GetPLrAsNumber() > b.GetPLrAsNumber();
    });
}

bool CPLDiagramData::SortSafetyFunctionsOnAPUsingNewIndexes(long accessPointId,
                                                            const std::map<unsigned, unsigned>& orders)
{
    const std::set<long> ids = GetSafetyFunctionsbyAPId(accessPointId);
    if (ids.empty() || ids.size() != orders.size())
        return false;
    auto order = orders.begin();
    for (long id : ids) {
        const unsigned place = IsSharedSFOnAP(id) ? FuncDataPLGfx::SharedApOrder : order->second;
        SafetyFunctionsMap.at(id).SetApOrder(place);
        ++order;
    }
    return true;
}

} // namespace PerformanceLevelCalculation
