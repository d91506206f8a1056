#include "plcalc/PLBlockInterface.h"

#include "plcalc/BElement.h"
#include "plcalc/PLCommonDCData.h"
#include "plcalc/PLCommonSubsystemData.h"
#include "plcalc/PLMTTFdData.h"
#include "plcalc/PLWarningTexts.h"

#include <algorithm>
#include <atomic>

namespace PerformanceLevelCalculation {

namespace {

std::atomic<std::uint64_t> lastPass{0};
// 0 outside a pass. Read for every block, so it takes the cheap TLS access: the libraries
// holding it are all loaded with the program, never opened later.
[[gnu::tls_model("initial-exec")]] thread_local std::uint64_t currentPass = 0;

template <class Elements>
bool allExcluded(const Elements& elements)
{
    return std::all_of(elements.begin(), elements.end(),
                       [](const BElement* element) { return element->IsFaultExclusion() != 0; });
}

} // namespace

PLBlockInterface::RecalculationPass::RecalculationPass() : m_outer(currentPass)
{
    currentPass = ++lastPass;
}

PLBlockInterface::RecalculationPass::~RecalculationPass()
{
    currentPass = m_outer;
}

const PLBlockInterface::KeptWalk* PLBlockInterface::keptWalk(long context) const
{
    const bool kept = currentPass != 0 && m_keptWalk.pass == currentPass && m_keptWalk.context == context;
    return kept ? &m_keptWalk : nullptr;
}

int PLBlockInterface::keepWalk(long context, int excluded, bool hasElements) const
{
    if (currentPass != 0) {
        m_keptWalk.pass = currentPass;
        m_keptWalk.context = context;
        m_keptWalk.excluded = excluded;
        m_keptWalk.hasElements = hasElements;
    }
    return excluded;
}

std::vector<const BElement*> PLBlockInterface::GetBlockElements(long context) const
{
    std::vector<const BElement*> elements;
    ForEachElement(context, [&elements](const BElement& element) {
        elements.push_back(&element);
        return true;
    });
    return elements;
}

std::vector<BElement*> PLBlockInterface::GetBlockElements(long context)
{
    std::vector<BElement*> elements;
    ForEachElement(context, [&elements](BElement& element) {
        elements.push_back(&element);
        return true;
    });
    return elements;
}

inline void PLBlockInterface::ElementSums::Add(const BElement& element)
{
    const double mttfd = element.GetMTTFd();
    const double reciprocal = 1.0 / mttfd;
    ++count;
    rate += reciprocal;
    if (element.IsFaultExclusion()) {
        ++excluded;
    } else {
        weightedDC += element.GetdDC() / mttfd;
        coveredRate += reciprocal;
    }
}

template <class Elements>
PLBlockInterface::ElementSums PLBlockInterface::sumOf(const Elements& elements)
{
    ElementSums sums;
    for (const BElement* element : elements)
        sums.Add(*element);
    return sums;
}

PLBlockInterface::ElementSums PLBlockInterface::sumOf(long context) const
{
    ElementSums sums;
    ForEachElement(context, [&sums](const BElement& element) {
        sums.Add(element);
        return true;
    });
    return sums;
}

int PLBlockInterface::storeMTTFd(const ElementSums& sums)
{
    if (sums.count == 0)
        return 0;
    StoreElementsMTTFd(SeriesMTTFd(sums.rate));
    return 1;
}

int PLBlockInterface::storeDC(const ElementSums& sums)
{
    if (sums.count == 0 || !(sums.coveredRate > 0.0))
        return 0;
    StoreElementsDC(WeightedDC(sums.weightedDC, sums.coveredRate));
    return 1;
}

int PLBlockInterface::reCalculate(const ElementSums& sums)
{
    const int mttfd = GetMTTFdFrom() == BlockMTTFdFromElements ? storeMTTFd(sums) : 1;
    const int dc = GetDCFrom() == BlockDCFromElements ? storeDC(sums) : 1;
    return mttfd && dc ? 1 : 0;
}

int PLBlockInterface::excludedBy(bool hasElements, bool allExcluded) const
{
    if (GetMTTFdFrom() != BlockMTTFdDirect && hasElements)
        return allExcluded ? 1 : 0;
    return IsFaultExclusion();
}

int PLBlockInterface::ComputeElementsMTTFd(const std::vector<BElement*>& elements)
{
    return storeMTTFd(sumOf(elements));
}

int PLBlockInterface::ComputeDCAvgFromElements(const std::vector<BElement*>& elements)
{
    return storeDC(sumOf(elements));
}

int PLBlockInterface::IsFaultExclusion(const std::vector<const BElement*>& elements) const
{
    return excludedBy(!elements.empty(), allExcluded(elements));
}

int PLBlockInterface::IsFaultExclusion(const std::vector<BElement*>& elements) const
{
    return excludedBy(!elements.empty(), allExcluded(elements));
}

int PLBlockInterface::ReCalculate(const std::vector<BElement*>& elements)
{
    return reCalculate(sumOf(elements));
}

int PLBlockInterface::ComputeElementsMTTFd(long context)
{
    return storeMTTFd(sumOf(context));
}

int PLBlockInterface::ComputeDCAvgFromElements(long context)
{
    return storeDC(sumOf(context));
}

// The walk ends at the first element that can fail.
int PLBlockInterface::IsFaultExclusion(long context) const
{
    if (GetMTTFdFrom() == BlockMTTFdDirect)
        return IsFaultExclusion();
    if (const KeptWalk* kept = keptWalk(context))
        return kept->excluded;
    bool hasElements = false;
    bool excluded = true;
    ForEachElement(context, [&](const BElement& element) {
        hasElements = true;
        excluded = element.IsFaultExclusion() != 0;
        return excluded;
    });
    return keepWalk(context, excludedBy(hasElements, excluded), hasElements);
}

int PLBlockInterface::ReCalculate(long context)
{
    const ElementSums sums = sumOf(context);
    keepWalk(context, excludedBy(sums.count > 0, sums.excluded == sums.count), sums.count > 0);
    return reCalculate(sums);
}

int PLBlockInterface::ComputeElementsMTTFdAndExclusion(long context)
{
    const ElementSums sums = sumOf(context);
    storeMTTFd(sums);
    return keepWalk(context, excludedBy(sums.count > 0, sums.excluded == sums.count), sums.count > 0);
}

// The walk ends at the first element.
int PLBlockInterface::HasElements(long context) const
{
    if (const KeptWalk* kept = keptWalk(context))
        return kept->hasElements ? 1 : 0;
    bool found = false;
    ForEachElement(context, [&found](const BElement&) {
        found = true;
        return false;
    });
    return found ? 1 : 0;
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
    return AreComponentsCorrect(GetBlockElements(context)) ? verdict : 0;
}

} // namespace PerformanceLevelCalculation
