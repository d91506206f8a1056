#pragma once

#include "exchange/corvane/CorvaneDeviceData.h"

#include <QString>

#include <map>
#include <optional>

// One safety function of a zone as the outside tool gives it back.
struct CorvaneSFData
{
    // The identifier of the safety function in the project; also its key.
    QString QentarID;
    // The name and texts: none for an element the file lacks, so that the function keeps its own.
    std::optional<QString> Name;
    // 'a' to 'e', or '-' when the file gives none that is valid.
    char PLr = '-';
    // 0 (category B) to 4; none when the file gives none that is valid.
    std::optional<qint32> Category;
    // None when the file gives no whole number.
    std::optional<double> OperationsPerYear;
    std::optional<QString> SafetyFunctionType;
    std::optional<QString> TriggeringEvent;
    std::optional<QString> Reaction;
    std::optional<QString> SafeState;
    std::optional<QString> QentarDocumentation;
    std::optional<QString> QentarProcessRequirements;
    std::optional<QString> QentarSuccessConditions;
    CorvaneDeviceMap InputDevices;
    CorvaneDeviceMap OutputDevices;
    CorvaneDeviceMap LogicDevices;
};

using CorvaneSFMap = std::map<QString, CorvaneSFData>;
