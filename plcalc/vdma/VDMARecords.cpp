#include "plcalc/vdma/VDMARecords.h"

#include "complib/CDevice.h"
#include "complib/CVDMALib.h"

namespace PerformanceLevelCalculation::VDMARecords {

VDMADeviceRecord FromDevice(const vdml::CDevice& device)
{
    const vdml::CVDMALib* library = device.GetLibraryOwner();
    return {device.GetName(), device.GetDescription(), device.GetPartNumber(), device.GetLibraryIconName(),
            library ? library->GetFolder() : QString()};
}

VDMAUsecaseRecord FromUsecase(const vdml::CUsecase& usecase)
{
    VDMAUsecaseRecord record;
    record.DeviceType = usecase.GetDeviceType();
    record.Category = usecase.GetInfoConfig();
    switch (usecase.GetDeviceType()) {
    case vdml::eDevType1: {
        const vdml::CDeviceType1& data = *usecase.GetDeviceType1_Obj();
        record.PL = data.GetPL();
        record.PFHd = data.GetPFH_D();
        record.MissionTime = data.GetTM_T1();
        break;
    }
    case vdml::eDevType2:
        record.MTTFd = usecase.GetDeviceType2_Obj()->GetMTTFd();
        record.MissionTime = usecase.GetDeviceType2_Obj()->GetTM_T1();
        break;
    case vdml::eDevType3:
        record.B10d = usecase.GetDeviceType3_Obj()->GetB10d();
        record.MissionTime = usecase.GetDeviceType3_Obj()->GetTM_T1();
        break;
    case vdml::eDevType4:
        record.PL = usecase.GetDeviceType4_Obj()->GetPL();
        record.MissionTime = usecase.GetDeviceType4_Obj()->GetTM_T1();
        break;
    default:
        break;
    }
    return record;
}

} // namespace PerformanceLevelCalculation::VDMARecords
