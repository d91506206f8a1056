#pragma once

#include <QString>

namespace PerformanceLevelCalculation {

class PLCommonDCData;

// A diagnostic measure of the DC table taken into DC data: its type, description, range and
// dependency; the DC claimed becomes the range's minimum. An unknown id empties all of them,
// as the old measure's texts and range would no longer describe the claimed DC.
namespace DCMeasure {

// The performance levels the measure alone is not sufficient for; empty for an unknown id.
QString Apply(int measureId, PLCommonDCData& data);

} // namespace DCMeasure
} // namespace PerformanceLevelCalculation
