// Product records of the product databases made from devices of the component libraries
// and of the safety-solution catalogs.

#include "app/CMovrekAppServices.h"

#include "complib/CDevice.h"
#include "complib/CVDMALib.h"
#include "productdb/CPLSourceLink.h"
#include "productdb/CProductDataReg.h"
#include "productdb/UDMCopyOptionsFlags.h"

int CMovrekAppServices::VDMADeviceToProductData(const vdml::CVDMALib& library, const vdml::CDevice& device,
                                                UniversalDb::CProductDataReg& product, unsigned options)
{
    using namespace UniversalDb;
    const vdml::CVDMAData* data = library.GetVDMAData();
    if (options & CopyPLData)
        product.SetPLSourceData(PLSourceVDMA, CPLSourceLink(data->GetFileName(), data->GetName(),
                                                            data->GetManufacturerVersion(), device.GetIdentifier(),
                                                            data->GetCRC32()));
    if (options & CopyReference)
        product.SetReference(device.GetPartNumber());
    if (options & CopyDescription)
        product.SetDescription(device.GetName());
    if (options & CopyDocumentation)
        product.SetDocumentation(device.GetDocFilename());
    if (options & CopyManufacturer)
        product.SetManufacturer(data->GetName());
    // A device without icon leaves no stale picture behind.
    if ((options & CopyImage) && !product.SetImage(device.GetIconFilename()))
        product.DeleteImagePath();
    return 1;
}
