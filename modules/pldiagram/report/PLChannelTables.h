#pragma once

#include <QString>

class CMovrekDoc;
class PLReportTable;

namespace PerformanceLevelCalculation {
class BloquePLGfx;
class SCanalPLGfx;
class SubsistemaPLGfx;
} // namespace PerformanceLevelCalculation

// The architecture of a subsystem inside its detail box, continuing the box's table: per
// channel a heading with its MTTFd, a column header, then each block followed by its elements,
// values below the ISO 13849-1 limits in the failing colour and fault exclusions as "FE".
namespace PLReport {

// The module's pictures in front of the rows.
inline constexpr int ChannelIcon = 1156;
inline constexpr int TestChannelIcon = 1007;
inline constexpr int BlockIcon = 1029;
inline constexpr int ElementIcon = 1057;

// The lowest MTTFd the tables know and the mission time, in years: values below are marked.
inline constexpr double MinimumMTTFd = 3.0;
inline constexpr double MissionTimeYears = 20.0;

// Right edges of the block and element rows, in twips.
inline constexpr int BlockGrid[] = {567, 1701, 4536, 5670, 6520, 7370, 8787, 10204};

// Nothing for a PL given directly or a fault-excluded subsystem.
void DoPrintSBChannels(PLReportTable& table, CMovrekDoc& document, PerformanceLevelCalculation::SubsistemaPLGfx& subsystem);
void DoPrintChannelHeader(PLReportTable& table, const PerformanceLevelCalculation::SCanalPLGfx& channel,
                          const QString& name);
void DoPrintElementColumnsHeader(PLReportTable& table);
void DoPrintChannelBlocks(PLReportTable& table, CMovrekDoc& document, PerformanceLevelCalculation::SCanalPLGfx& channel);
void DoPrintBlockElements(PLReportTable& table, CMovrekDoc& document,
                          const PerformanceLevelCalculation::BloquePLGfx& block);

} // namespace PLReport
