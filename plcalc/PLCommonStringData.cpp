#include "plcalc/PLCommonStringData.h"

#include "plcalc/PLXMLMapping.h"

namespace PerformanceLevelCalculation {

void PLCommonStringData::DeepCopy(const PLCommonStringData& source, int copyName)
{
    if (copyName)
        Name = source.Name;
    Reference = source.Reference;
    Manufacturer = source.Manufacturer;
    Documentation = source.Documentation;
}

int PLCommonStringData::MapXMLMembers(ISerializableObject& owner)
{
    MapOptionalStrings(owner, {{&Name, "Name"},
                               {&Reference, "Reference"},
                               {&Manufacturer, "Manufacturer"},
                               {&Documentation, "Documentation"}});
    return 1;
}

} // namespace PerformanceLevelCalculation
