#pragma once

#include <QString>

namespace LayoutMatrixSpace {
class CLayoutObject;
}

// One outcome of applying a mapping template to a layout object.
struct MappingLogEntry
{
    enum Code : int {
        ContainerMet = -3,
        SubsystemApplied = -2,
        ElementApplied = -1,
        NotAssigned = 0,
        CalculationError = 1,
        NotAComponent = 2,
        CreateFailed = 3,
        ReplaceFailed = 4,
        MultiComponent = 5,
    };
    enum Severity : int { Information = 1, Warning = 2, Stop = 3 };

    long ElementId = 0;
    const LayoutMatrixSpace::CLayoutObject* Element = nullptr;
    int Severity = 0;
    int Code = 0;

    // The line the PL error log shows for the code; codes below 0 are not shown.
    static QString CodeText(int code);
};
