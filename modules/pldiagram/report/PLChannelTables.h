#pragma once

#include "modules/common/PLSubsystemReport.h"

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

// Nothing for a PL given directly or a fault-excluded subsystem.
void DoPrintSBChannels(PLReportTable& table, CMovrekDoc& document, PerformanceLevelCalculation::SubsistemaPLGfx& subsystem);
void DoPrintElementColumnsHeader(PLReportTable& table);
void DoPrintChannelBlocks(PLReportTable& table, CMovrekDoc& document, PerformanceLevelCalculation::SCanalPLGfx& channel);
void DoPrintBlockElements(PLReportTable& table, CMovrekDoc& document,
                          const PerformanceLevelCalculation::BloquePLGfx& block);

} // namespace PLReport
