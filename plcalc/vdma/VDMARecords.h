#pragma once

#include "plcalc/VDMADeviceRecord.h"
#include "plcalc/VDMAUsecaseRecord.h"

namespace vdml {
class CDevice;
class CUsecase;
} // namespace vdml

// What the PL conversion needs of the component-library reader's objects.
namespace PerformanceLevelCalculation::VDMARecords {

// The library's folder comes from the library that read the device; a device of none has no folder.
VDMADeviceRecord FromDevice(const vdml::CDevice& device);
// The safety data of the use case's own device type; those of other types stay zero.
VDMAUsecaseRecord FromUsecase(const vdml::CUsecase& usecase);

} // namespace PerformanceLevelCalculation::VDMARecords
