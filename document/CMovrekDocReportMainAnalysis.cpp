#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "reports/CRTFWriter.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"

#include <QScopeGuard>

#include <algorithm>
#include <map>

namespace {

// One entry of a mode: a hazard alone, or the group of the hazards that share a key.
struct MainAnalysisEntry
{
    int index = 0;
    quint32 group = 0;
};

quint32 mainAnalysisGroupOf(const RisksAssessmentSpace::RiskData& hazard)
{
    return hazard.IsKey() ? hazard.GetKeyGroup() : hazard.GetGroup();
}

} // namespace

int CMovrekDoc::GenerateMainAnalisysRTF(CRTFWriter* file, const std::set<long>& accessPointIds)
{
    if (!file)
        return 0;
    using namespace RisksAssessmentSpace;
    const bool compact = GetRptStyle() == 1;
    const bool byTasks = GetAssessmentType() == TaskSteps;
    // A hazard's tables are read as one: none of their rows breaks across a page, and as their
    // paragraphs keep with the next, a table that does not fit moves on whole.
    const bool keptRows = file->GetTableRowFormat().keepTogether;
    file->GetTableRowFormat().keepTogether = true;
    const auto restoreRows = qScopeGuard([&] { file->GetTableRowFormat().keepTogether = keptRows; });
    const int level = GetPrintHeadingStartingLevel();
    int written = 0;
    for (const auto& point : AccessPoints) {
        if (!IsReportedAccessPoint(*point, accessPointIds))
            continue;
        bool pointHeadingWritten = false;
        for (const auto& mode : point->GetModesLst()) {
            if ((mode->GetTaskId() != -1) != byTasks)
                continue;
            // A group is written once, where its first reported member stands; it takes every
            // member, the writers themselves leave out those not reported.
            std::vector<MainAnalysisEntry> entries;
            std::map<quint32, std::vector<sortRiskPair>> groups;
            for (int index = 0; index < mode->GetCount(); ++index) {
                RiskData* hazard = mode->GetAt(index);
                const quint32 group = mainAnalysisGroupOf(*hazard);
                if (group)
                    groups[group].emplace_back(index, hazard);
                if (!IsReportedHazard(*hazard))
                    continue;
                const bool groupListed = group && std::any_of(entries.begin(), entries.end(), [&](const auto& entry) {
                    return entry.group == group;
                });
                if (!groupListed)
                    entries.push_back({index, group});
            }
            if (entries.empty())
                continue;
            if (GetPrintAdditionalHeadings()) {
                if (!pointHeadingWritten)
                    DoPrintTableHeader(file, point->GetAccessPointTag() + QLatin1Char(' ') + point->GetDescription(),
                                       level + 1, nullptr, 0);
                pointHeadingWritten = true;
                DoPrintTableHeader(file, GetReportModeText(*mode), level + 2, nullptr, 0);
            }
            bool first = true;
            for (const MainAnalysisEntry& entry : entries) {
                const int pageBreak = GetPrintPageBreakBefore() && !first ? 1 : 0;
                first = false;
                ++written;
                if (!entry.group) {
                    RiskData& hazard = *mode->GetAt(entry.index);
                    if (compact)
                        DoPrintRiskModeCompact(file, *point, hazard, entry.index, *mode, pageBreak);
                    else
                        DoPrintRisk(file, *point, hazard, entry.index, *mode, pageBreak);
                    continue;
                }
                std::vector<sortRiskPair>& group = groups[entry.group];
                std::sort(group.begin(), group.end(),
                          [](const sortRiskPair& a, const sortRiskPair& b) { return a.first > b.first; });
                const int last = int(group.size()) - 1;
                if (compact)
                    DoPrintRiskGroupCompact(file, *point, group, 0, last, *mode, pageBreak);
                else
                    DoPrintRiskGroup(file, *point, group, 0, last, *mode, pageBreak);
            }
        }
    }
    return written;
}

int CMovrekDoc::GenerateRTFforWord()
{
    SetReportInfoPrinted(0);
    ClearReportTexts();
    return 1;
}
