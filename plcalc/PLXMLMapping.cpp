#include "plcalc/PLXMLMapping.h"

#include "serialization/ISerializableObject.h"

namespace PerformanceLevelCalculation {

void MapOptionalStrings(ISerializableObject& owner, std::initializer_list<NamedString> strings)
{
    const bool storing = owner.IsStoring();
    for (const auto& [text, key] : strings) {
        if (!storing)
            text->clear();
        if (!storing || !text->isEmpty())
            owner.MapMemberToXMLNode(text, key);
    }
}

} // namespace PerformanceLevelCalculation
