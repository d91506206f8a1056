#pragma once

#include "plcalc/BElement.h"
#include "plcalc/PLCommonDCData.h"
#include "plcalc/PLTypes.h"
#include "plcalc/Subsistema.h"

#include <QString>

namespace PerformanceLevelCalculation {

// What the application's lookup of a product's library device is asked and gives back:
// the use case it chose, as the standard model's subsystem and element, and how the
// second channel is to be formed on the layout.
struct PLSourceLookup
{
    // Asked
    long elementId = -1;
    // Set once the user chose the copy options.
    int afterOptionsDialog = 0;
    // The VDMA function type that elements of the layout element's type stand for.
    int functionType = 0;

    // Given back: the chosen use case's device type (bits 1 and 16 are whole electronic
    // devices, 2 and 8 components).
    int deviceType = 0;
    Subsistema subsystem;
    BElement element;
    // 0 or 3 no second element, 1 a copy of the element, 2 the element secondElementId.
    redundancyGeneration arrangement = 0;
    long secondElementId = -1;
    PLCommonDCData secondDC;
    QString notEnoughPL;
};

} // namespace PerformanceLevelCalculation
