#pragma once

#include <QString>

class CMovrekDoc;
class CRTFWriter;
class PLReportTable;

namespace PerformanceLevelCalculation {
class Bloque;
class SCanal;
class Subsistema;
} // namespace PerformanceLevelCalculation

// The "SF Summary" section of the standard model: per selected access point its safety
// functions, each with its data, PLr, subsystem list and calculated PL, and with the
// subsystem details each subsystem's values against its category, its channels, blocks and
// elements.
namespace PLTreeReport {

struct FuncionData;

void DoPrintSFDataBlock(CRTFWriter& file, CMovrekDoc& document, const FuncionData& entry);
void DoPrintSubsystemData(CRTFWriter& file, CMovrekDoc& document, const FuncionData& entry,
                          PerformanceLevelCalculation::Subsistema& subsystem);
// The channels of a subsystem whose PL comes from its category, continuing its detail table;
// nothing for a PL given directly or a fault-excluded subsystem.
void DoPrintSubsystemChannels(PLReportTable& table, CMovrekDoc& document,
                              PerformanceLevelCalculation::Subsistema& subsystem);
void DoPrintBlockTableHeader(PLReportTable& table);
void DoPrintChannelBlocks(PLReportTable& table, CMovrekDoc& document, PerformanceLevelCalculation::SCanal& channel);
void DoPrintBlockElements(PLReportTable& table, CMovrekDoc& document, PerformanceLevelCalculation::Bloque& block);

} // namespace PLTreeReport
