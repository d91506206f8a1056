#include "plcalc/PLBlockInterface.h"

#include "plcalc/BElement.h"
#include "plcalc/PLCommonSubsystemData.h"
#include "plcalc/PLWarningTexts.h"

#include <algorithm>

namespace PerformanceLevelCalculation {

int PLBlockInterface::ComputeElementsMTTFd(const std::vector<BElement*>& elements)
{
    if (elements.empty())
        return 0;
    double rate = 0.0;
    for (const BElement* element : elements)
        rate += 1.0 / element->GetMTTFd();
    StoreElementsMTTFd(1.0 / rate);
    return 1;
}

int PLBlockInterface::ComputeDCAvgFromElements(const std::vector<BElement*>& elements)
{
    if (elements.empty())
        return 0;
    double weighted = 0.0;
    double rate = 0.0;
    for (const BElement* element : elements) {
        if (element->IsFaultExclusion())
            continue;
        weighted += element->GetdDC() / element->GetMTTFd();
        rate += 1.0 / element->GetMTTFd();
    }
    if (!(rate > 0.0))
        return 0;
    StoreElementsDC(weighted / rate);
    return 1;
}

int PLBlockInterface::IsFaultExclusion(const std::vector<const BElement*>& elements) const
{
    if (GetMTTFdFrom() != BlockMTTFdDirect && !elements.empty())
        return std::all_of(elements.begin(), elements.end(),
                           [](const BElement* element) { return element->IsFaultExclusion() != 0; })
            ? 1
            : 0;
    return IsFaultExclusion();
}

int PLBlockInterface::IsFaultExclusion(const std::vector<BElement*>& elements) const
{
    return IsFaultExclusion(std::vector<const BElement*>(elements.begin(), elements.end()));
}

int PLBlockInterface::ReCalculate(const std::vector<BElement*>& elements)
{
    const int mttfd = GetMTTFdFrom() == BlockMTTFdFromElements ? ComputeElementsMTTFd(elements) : 1;
    const int dc = GetDCFrom() == BlockDCFromElements ? ComputeDCAvgFromElements(elements) : 1;
    return mttfd && dc ? 1 : 0;
}

int PLBlockInterface::AreComponentsCorrect(const std::vector<BElement*>& elements) const
{
    return std::all_of(elements.begin(), elements.end(), [](const BElement* e) { return e->IsCorrect() != 0; }) ? 1 : 0;
}

int PLBlockInterface::HasWarnings(const std::vector<BElement*>& elements) const
{
    return std::any_of(elements.begin(), elements.end(), [](const BElement* e) { return e->HasWarnings() != 0; }) ? 1
                                                                                                                   : 0;
}

int PLBlockInterface::Verify(std::vector<SBError>& errors, long context)
{
    int verdict = 1;
    const bool empty = IsEmpty() != 0;
    const QString name = GetName();
    if (GetMTTFdFrom() == BlockMTTFdFromElements && empty)
        errors.emplace_back(2, PLWarningTexts::Format(BlockWithoutElementsForMTTFd, {name}));
    if (GetMTTFdFrom() == BlockMTTFdDirect && GetMTTFdDirect() < PLCommonSubsystemData::MinimumMTTFd) {
        errors.emplace_back(0, PLWarningTexts::Format(BlockMTTFdBelow3, {name}));
        verdict = 0;
    }
    if (GetDCFrom() == BlockDCFromElements && empty) {
        errors.emplace_back(2, PLWarningTexts::Format(BlockWithoutElementsForDC, {name}));
        if (GetMTTFdFrom() == BlockMTTFdDirect) {
            errors.emplace_back(0, PLWarningTexts::Format(BlockWithoutElementsForDCWithDirectMTTFd, {name}));
            verdict = 0;
        }
    }
    // The tables assume the default mission time.
    if (GetMT() < PLCommonSubsystemData::DefaultMissionTime) {
        errors.emplace_back(1, PLWarningTexts::Format(MissionTimeBelow20, {name}));
        verdict = 0;
    }
    if (name.isEmpty()) {
        errors.emplace_back(1, PLWarningTexts::Text(BlockWithoutName));
        verdict = 0;
    }
    if (!empty && !VerifyComponents(errors, context))
        verdict = 0;
    const std::vector<BElement*> elements = GetBlockElements(context);
    return AreComponentsCorrect(elements) ? verdict : 0;
}

} // namespace PerformanceLevelCalculation
