#include "productdb/manager/UDMCrossReferenceMatch.h"

#include "plcalc/PLUtils.h"

#include <algorithm>
#include <vector>

namespace UniversalDbUI {

namespace {

// The leader of one kind of match and the devices that tied with it.
struct MatchLeader
{
    int score = 0;
    const vdml::CDevice* device = nullptr;
    std::vector<const vdml::CDevice*> ties;

    void Offer(const vdml::CDevice* candidate, int candidateScore)
    {
        if (candidateScore > score) {
            score = candidateScore;
            device = candidate;
            ties.clear();
        } else if (score > 0 && candidateScore == score) {
            ties.push_back(candidate);
        }
    }
    void AddTo(std::vector<const vdml::CDevice*>& candidates) const
    {
        candidates.insert(candidates.end(), ties.begin(), ties.end());
        if (device)
            candidates.push_back(device);
    }
};

} // namespace

const vdml::CDevice* CrossReferenceDevice(const QString& reference, const vdml::PartNumberList& partNumbers,
                                          QChar singleWildcard, QChar multipleWildcard, bool prefixMatching)
{
    MatchLeader wildcard;
    MatchLeader prefix;
    for (const auto& [device, partNumber] : partNumbers) {
        int count = 0;
        if (PerformanceLevelCalculation::MatchWildcardNoCase(reference, partNumber, singleWildcard, multipleWildcard,
                                                             count))
            wildcard.Offer(device, count);
        else if (prefixMatching && reference.startsWith(partNumber, Qt::CaseSensitive))
            prefix.Offer(device, int(partNumber.size()));
    }
    std::vector<const vdml::CDevice*> candidates;
    wildcard.AddTo(candidates);
    if (prefixMatching)
        prefix.AddTo(candidates);
    // Two part numbers of one device are one candidate.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    return candidates.size() == 1 ? candidates.front() : nullptr;
}

} // namespace UniversalDbUI
