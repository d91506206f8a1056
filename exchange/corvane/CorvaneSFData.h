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
    QString Name;
    // 'a' to 'e', or '-' when the file gives none that is valid.
    char PLr = '-';
    // 0 (category B) to 4; none when the file gives none that is valid.
    std::optional<qint32> Category;
    // None when the file gives no whole number.
    std::optional<double> OperationsPerYear;
    QString SafetyFunctionType;
    QString TriggeringEvent;
    QString Reaction;
    QString SafeState;
    QString QentarDocumentation;
    QString QentarProcessRequirements;
    QString QentarSuccessConditions;
    CorvaneDeviceMap InputDevices;
    CorvaneDeviceMap OutputDevices;
    CorvaneDeviceMap LogicDevices;
};

using CorvaneSFMap = std::map<QString, CorvaneSFData>;
