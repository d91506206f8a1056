#include "modules/pldiagram/mapping/MappingLogEntry.h"

QString MappingLogEntry::CodeText(int code)
{
    switch (code) {
    case ContainerMet:
    case SubsystemApplied:
    case ElementApplied:
        return {};
    case NotAssigned:
        return QStringLiteral("Mapping not assigned for this type or match condition failed, no PL data assigned.");
    case CalculationError:
        return QStringLiteral("PL calculation error, you must verify the generated component PL Data.");
    case NotAComponent:
        return QStringLiteral("Tried to assign a mapping to an element that could not be a subsystem component, no "
                              "PL data assigned");
    case CreateFailed:
        return QStringLiteral("Failed to create subsystem PL data.");
    case ReplaceFailed:
        return QStringLiteral("Could not replace existing PL data.");
    case MultiComponent:
        return QStringLiteral("Element is a multicomponent system, mapping is not applicable here.");
    default:
        return QStringLiteral("Unknow error code");
    }
}
