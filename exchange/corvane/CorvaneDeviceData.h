#pragma once

#include "exchange/corvane/CorvaneSistemaData.h"

#include <QString>

#include <map>
#include <vector>

// One device the outside tool chose for a safety function. Its own ID is its key in the
// map of its list, not a field.
struct CorvaneDeviceData
{
    // The element type whose devices carry accessories: the embedded safety device.
    static constexpr qint16 EmbeddedDeviceType = 47;

    qint32 Version = 1;
    double XPos = 0.0;
    double YPos = 0.0;
    double Height = 0.0;
    double Width = 0.0;
    // The project's own layout element type number; a device without a valid one is refused,
    // so an accepted record always holds the one read.
    qint16 QentarDeviceType = 0;
    qint32 Quantity = 0;
    QString CatalogNumber;
    QString VDMA_Identifier;
    QString VDMA_Hierarchy;
    QString CorvaneDeviceType;
    QString DeviceImageFile;
    QString SistemaTableName;
    QString ComponentBlocName;
    QString ComponentBlocChannelName;
    bool IsConfigured = false;
    bool IsCustom = false;
    bool IsProductShared = false;
    bool IsComponentBloc = false;
    // The SistemaData was read with version 1.
    bool HasSistemaData = false;
    CorvaneSistemaData SistemaData;
    // Filled only for embedded safety devices; in file order.
    std::vector<CorvaneDeviceData> Accessories;

    // A device we asked the tool for that it has not configured yet, as every device of a file
    // we wrote comes back: it has no catalog number and nothing to bring, and that is no fault.
    bool AwaitsTheTool() const { return !IsConfigured && !HasSistemaData; }
};

// Devices of one list by their ID; the first device read under an ID stays.
using CorvaneDeviceMap = std::map<QString, CorvaneDeviceData>;
