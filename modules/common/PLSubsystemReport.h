#pragma once

#include "plcalc/PLTypes.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class CMovrekDoc;
class CRTFWriter;
class PLReportTable;

namespace PerformanceLevelCalculation {
class PLChannelInterface;
class PLCommonBlockInterface;
class PLCommonSubsystemData;
} // namespace PerformanceLevelCalculation

// The detail box of a subsystem in the safety-function summary, the same for both PL models:
// who it serves, its PL data against the ISO 13849-1 limits of its category, its CCF measures,
// its channels with their blocks (written by the model's module), the category's requirements
// beside the circuit picture and the subsystem's own picture, and the legend.
namespace PLReport {

// The module's pictures in front of the rows.
inline constexpr int SubsystemIcon = 1008;
inline constexpr int ChannelIcon = 1156;
inline constexpr int TestChannelIcon = 1007;
inline constexpr int BlockIcon = 1029;
inline constexpr int ElementIcon = 1057;
inline constexpr int RequirementMetIcon = 1058;
inline constexpr int RequirementFailedIcon = 1038;

// The lowest MTTFd the tables know and the mission time, in years: values below are marked.
inline constexpr double MinimumMTTFd = 3.0;
inline constexpr double MissionTimeYears = 20.0;
// The lowest values a category allows (B, 1, 2, 3, 4); a CCF limit of 0 means none applies.
inline constexpr double CategoryMTTFdLimit[] = {3, 30, 3, 3, 30};
inline constexpr double CategoryDCAvgLimit[] = {0, 0, 60, 60, 99};
inline constexpr double CategoryCCFLimit[] = {0, 0, 65, 65, 65};

// Right edges of the block and element rows, in twips.
inline constexpr int BlockGrid[] = {567, 1701, 4536, 5670, 6520, 7370, 8787, 10204};

// What a model tells about its subsystem beyond the data both models share.
struct SubsystemBox
{
    PerformanceLevelCalculation::PLCommonSubsystemData* subsystem = nullptr;
    QString accessPointTag;
    // "SF: ..." of the function the box serves.
    QString functionTitle;
    QString reference;
    QString manufacturer;
    QString documentation;
    // The graphic model shows its element's description before the DCavg reasoning.
    std::optional<QString> description;
    // Ends the mission time's label when the PL is given directly.
    QString directMissionTimeSuffix;
    // The CCF list's title after an empty line and its descriptions emphasised.
    bool emphasisedMeasures = false;
    // The channel rows under "Subsystem components".
    std::function<void(PLReportTable&)> channels;
    // Writes the subsystem's picture into the requirements row; none without a picture.
    std::function<void(CRTFWriter&)> picture;
};

void DoPrintSubsystemBox(CRTFWriter& file, CMovrekDoc& document, const SubsystemBox& box);

// The title row of a function's subsystem list; later cells stay shaded as headers.
void DoPrintSubsystemsTitle(PLReportTable& table);
// The captions of one group of subsystem columns: picture, description and PL.
void DoPrintSubsystemCaptions(PLReportTable& table);

// The circuit picture of the category under the image folder's "general_psmrs"; empty when
// the language database names none, or names something other than a plain file name.
QString CircuitPicturePath(int category);
// One requirement of the category: its text with the met or failed mark.
void DoPrintCategoryRequirement(CRTFWriter& file, const PerformanceLevelCalculation::PLCommonSubsystemData& subsystem,
                                int requirement, const QString& key);
void DoPrintPLLegend(PLReportTable& table, const CMovrekDoc& document);

// A channel of a subsystem's report: its first, or its second (for category 2 the test
// channel), with its label.
struct ReportedChannel
{
    bool second = false;
    QString label;
};
// The channels a category uses, in report order: the first for B and 1, then the test
// channel for 2, the second for 3 and 4; none for another value.
std::vector<ReportedChannel> ReportedChannels(PerformanceLevelCalculation::sbCategories category);
// The channel's label row with its MTTFd, failing below the lowest the tables know.
void DoPrintChannelHeader(PLReportTable& table, const PerformanceLevelCalculation::PLChannelInterface& channel,
                          const QString& name);
// A block or element row: the narrow marker column shaded as a header, the others as the body.
void StartBlockGridRow(PLReportTable& table);
// "FE", or the MTTFd, failing below the lowest MTTFd the tables know.
void MTTFdCell(PLReportTable& table, const CMovrekDoc& document, bool faultExcluded, double mttfd);
// A block's name as the report shows it: one the editors numbered ("BL01") as "Block 1", one
// the user gave as it is.
QString ReportedBlockName(const QString& name);
// A block's row of the grid; its elements are the caller's.
void DoPrintBlockRow(PLReportTable& table, const CMovrekDoc& document,
                     const PerformanceLevelCalculation::PLCommonBlockInterface& block, bool faultExcluded);

} // namespace PLReport
