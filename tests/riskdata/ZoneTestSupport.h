#pragma once

#include "HazardTestSupport.h"
#include "riskdata/CRiskZone.h"

#include <memory>
#include <utility>
#include <vector>

// Shared access-point fixtures of the tests of CRiskZone and its list.
namespace ZoneTest {

using namespace RisksAssessmentSpace;

// The task whose steps the standard access point has.
constexpr int StepTask = 1;

// Hazard i of every mode is labelled with the code of entry i and the mode's description,
// so that a hazard out of step with its entry shows in labelsInStep.
inline QString label(int code, const QString& mode)
{
    return QStringLiteral("%1@%2").arg(code).arg(mode);
}

// An access point with one entry per (code, type), the modes of operation "Normal"
// (mode 1) and "Setting" (mode 2), the task StepTask "Cleaning" with the step "Step 1"
// (mode 3), every hazard labelled and applied, and each hazard of "Normal" carrying one
// measure whose option path is the entry's code.
inline std::unique_ptr<CRiskZone> makeZone(const std::vector<std::pair<int, int>>& entries = {{7, 2}, {3, 1}, {1, 3}})
{
    auto zone = std::make_unique<CRiskZone>();
    zone->SetID(7);
    zone->SetDescription(QStringLiteral("Infeed"));
    zone->GetHazardTasks().Add(StepTask, QStringLiteral("Cleaning"), QStringLiteral("Clean the rollers"),
                               QStringLiteral("hands"));
    for (const auto& [code, type] : entries)
        zone->AddRiskCode(code, type);
    zone->AddMode(1, -1, QStringLiteral("Normal"), nullptr, 0, 0, 0, 0, nullptr);
    zone->AddMode(2, -1, QStringLiteral("Setting"), nullptr, 0, 0, 0, 0, nullptr);
    zone->AddMode(3, StepTask, QStringLiteral("Step 1"), nullptr, 0, 0, 0, 0, nullptr);
    for (const auto& mode : zone->GetModesLst()) {
        for (int i = 0; i < mode->GetCount(); ++i) {
            RiskData& hazard = *mode->GetAt(i);
            const int code = zone->GetGenericRiskData()[size_t(i)]->GetCode();
            hazard.SetDescription(label(code, mode->GetDescription()));
            hazard.SetApplied(1);
            if (mode->GetDescription() == QLatin1String("Normal"))
                HazardTest::giveMeasures(hazard, {HazardTest::measure({code})});
        }
    }
    return zone;
}

inline ModeData* modeNamed(const CRiskZone& zone, const QString& name)
{
    for (const auto& mode : zone.GetModesLst())
        if (mode->GetDescription() == name)
            return mode.get();
    return nullptr;
}

// A value of every entry, in entry order.
template <class Value>
std::vector<int> entryValues(const CRiskZone& zone, Value value)
{
    std::vector<int> values;
    for (const auto& entry : zone.GetGenericRiskData())
        values.push_back(((*entry).*value)());
    return values;
}

inline std::vector<int> entryCodes(const CRiskZone& zone)
{
    return entryValues(zone, &RiskGenData::GetCode);
}

inline std::vector<int> entryTypes(const CRiskZone& zone)
{
    return entryValues(zone, &RiskGenData::GetType);
}

// True when every mode holds one hazard per entry, each labelled for its entry and mode.
inline bool labelsInStep(const CRiskZone& zone)
{
    const auto& entries = zone.GetGenericRiskData();
    for (const auto& mode : zone.GetModesLst()) {
        if (mode->GetCount() != int(entries.size()))
            return false;
        for (int i = 0; i < mode->GetCount(); ++i)
            if (mode->GetAt(i)->GetDescription() != label(entries[size_t(i)]->GetCode(), mode->GetDescription()))
                return false;
    }
    return true;
}

// Makes key the key of group and clone its clone, sharing the key's measures.
inline void linkGroup(RiskData& key, RiskData& clone, quint32 group)
{
    if (key.GetMCCount() == 0)
        HazardTest::giveMeasures(key, {HazardTest::measure({99})});
    key.SetKeyGroup(group);
    clone.CloneMC(key, group);
}

} // namespace ZoneTest
