#pragma once

#include "exchange/corvane/CorvaneSFData.h"

#include <QString>

#include <map>
#include <optional>

// One zone of the file: an access point of the project the file was exported from.
struct CorvaneZoneData
{
    // The access point's identifier; also the zone's key.
    QString QentarID;
    // None when the file names the zone not at all.
    std::optional<QString> Name;
    CorvaneSFMap SafetyFunctions;
};

using CorvaneZoneMap = std::map<QString, CorvaneZoneData>;
