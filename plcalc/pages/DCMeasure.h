#pragma once

#include <QString>

namespace PerformanceLevelCalculation {

class PLCommonDCData;

// A diagnostic measure of the DC table taken into DC data: its type, description, range and
// dependency; the DC claimed becomes the range's minimum.
namespace DCMeasure {

// What the measure alone is not sufficient for goes into notEnoughPL. False, changing
// nothing, when the table has no measure of the id.
bool Take(int measureId, PLCommonDCData& data, QString& notEnoughPL);
// As Take, but an unknown id empties the measure's texts and range and claims no DC, as the
// old measure's would no longer describe the claimed DC. The performance levels the measure
// alone is not sufficient for; empty for an unknown id.
QString Apply(int measureId, PLCommonDCData& data);

} // namespace DCMeasure
} // namespace PerformanceLevelCalculation
