#pragma once

#include <QString>

namespace ESDCatalogData {

// A parameter of a safety solution of the device catalog: the range it states.
struct ESafetySolutionParam
{
    QString Description;
    QString Units;
    double Value = 0.0;
    double MinValue = 0.0;
    double MaxValue = 0.0;
};

} // namespace ESDCatalogData
