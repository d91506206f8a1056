#pragma once

#include "plcalc/PLTypes.h"
#include "plcalc/VDMADeviceRecord.h"
#include "plcalc/VDMAUsecaseRecord.h"

#include <QString>
#include <QtGlobal>

namespace PerformanceLevelCalculation {

class BElement;
class PLCommonDCData;
class Subsistema;

// Turns a use case of a VDMA 66413 device into the standard model's objects: types 1 and 4
// describe a whole subsystem, types 2 and 3 one element of it. The conversion runs in the
// constructor; a caller takes any failure count above 0 as a failed conversion.
class CVDMAToPLObj
{
public:
    // Types 1 and 4 into the subsystem.
    CVDMAToPLObj(const QString& manufacturer, const VDMADeviceRecord& device, const VDMAUsecaseRecord& usecase,
                 Subsistema& subsystem);
    // The device's generic data into the subsystem, types 2 and 3 into the element.
    CVDMAToPLObj(const QString& manufacturer, const VDMADeviceRecord& device, const VDMAUsecaseRecord& usecase,
                 Subsistema& subsystem, BElement& element);

    quint32 GetSBFailCount() const { return FailCount; }

    // Replaces the subsystem's channels by one block "BL01" per channel its category uses,
    // the element in the first; the second holds the element again (redundancy 0) or a
    // copy standing for the second layout element (redundancy 1 or 2). False when the
    // category uses no channel.
    static bool CreateFromSbAndElement(long layoutId, Subsistema& subsystem, BElement& element,
                                       redundancyGeneration redundancy, long secondLayoutId,
                                       const PLCommonDCData* secondDC, const QString& notEnoughPL,
                                       bool fillRequirements);

    // "PL_a" to "PL_e" in any case give 'a' to 'e'; anything else '-'.
    static char vdmaPLtoSbPL(const QString& pl);

private:
    bool ConvertGenericData(const QString& manufacturer, const VDMADeviceRecord& device,
                            const VDMAUsecaseRecord& usecase, Subsistema& subsystem);
    bool ConvertCase1_4(const VDMAUsecaseRecord& usecase, Subsistema& subsystem);
    static void ConvertCase(const VDMAUsecaseRecord& usecase, BElement& element);
    static void ConvertType1(const VDMAUsecaseRecord& usecase, Subsistema& subsystem);
    static void ConvertType2(const VDMAUsecaseRecord& usecase, BElement& element);
    static void ConvertType3(const VDMAUsecaseRecord& usecase, BElement& element);
    bool ConvertType4(const VDMAUsecaseRecord& usecase, Subsistema& subsystem);

    quint32 FailCount = 0;
};

} // namespace PerformanceLevelCalculation
