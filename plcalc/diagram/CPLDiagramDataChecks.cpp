#include "plcalc/diagram/CPLDiagramData.h"

namespace PerformanceLevelCalculation {

int CPLDiagramData::AreSFIdsCorrelative() const
{
    long expected = 1;
    for (const auto& entry : SafetyFunctionsMap) {
        if (entry.first != expected++)
            return 0;
    }
    return 1;
}

} // namespace PerformanceLevelCalculation
