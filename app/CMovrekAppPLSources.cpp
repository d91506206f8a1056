// PL data of layout elements from the devices that products of the product databases link to.

#include "app/CMovrekAppServices.h"

#include "app/LanguageSections.h"
#include "complib/CDevice.h"
#include "complib/CVDMALib.h"
#include "layout/CLayoutElement.h"
#include "plcalc/CVDMAToPLObj.h"
#include "plcalc/PLSourceLookup.h"
#include "plcalc/vdma/VDMARecords.h"
#include "productdb/CPLSourceLink.h"
#include "productdb/manager/CUDMProductBrowserDlg.h"
#include "riskui/measures/UseCaseDataParams.h"
#include "serialization/SafeFormat.h"

#include <algorithm>

namespace {

// The first of the device's use cases that is of one of the types.
const vdml::CUsecase* firstUseCaseOfTypes(const vdml::CDevice& device, vdml::eDeviceType types)
{
    const std::vector<vdml::CUsecase>& useCases = device.GetUseCases();
    const auto found = std::find_if(useCases.begin(), useCases.end(),
                                    [types](const vdml::CUsecase& useCase) { return useCase.IsType(types); });
    return found == useCases.end() ? nullptr : &*found;
}

} // namespace

CMovrekAppServices::LinkedDevice CMovrekAppServices::findLinkedDevice(const UniversalDb::CPLSourceLink& link,
                                                                      int& status) const
{
    status = -1;
    const vdml::CVDMALib* library =
        link.HasDevice() ? m_vdmaLibManager.GetLibrary(link.GetFileName(), link.GetLibName(), link.GetCRC32()) : nullptr;
    if (!library)
        return {nullptr, nullptr};
    const vdml::CDevice* device = library->QueryByIdentifier(link.GetDeviceVDMA());
    if (!device) {
        status = -2;
        return {nullptr, nullptr};
    }
    status = 0;
    return {library, device};
}

CMovrekAppServices::LinkedDevice CMovrekAppServices::GetDeviceFromPLSourceLink(const UniversalDb::CPLSourceLink& link,
                                                                               int& status) const
{
    status = -1;
    return m_vdmaLoaded ? findLinkedDevice(link, status) : LinkedDevice{nullptr, nullptr};
}

int CMovrekAppServices::GetPartNumberFromSourceLink(const UniversalDb::CPLSourceLink& link, QString& out) const
{
    int status = 0;
    const vdml::CDevice* device = findLinkedDevice(link, status).second;
    out = device ? device->GetPartNumber() : QString();
    return device ? 1 : 0;
}

int CMovrekAppServices::GetSBOrElementFromPLSourceLink(USECASEDATA_INPARAMS& request, vdml::eDeviceType types,
                                                       const UniversalDb::CPLSourceLink& link,
                                                       USECASEDATA_OUTPARAMS& reply)
{
    int status = 0;
    const auto [library, device] = GetDeviceFromPLSourceLink(link, status);
    if (status != 0)
        return status;
    request.Device = const_cast<vdml::CDevice*>(device);
    request.Library = library;

    // The device's own list may hold use cases of other types before the one that fits.
    const unsigned count = device->GetUseCasesCount(types);
    const vdml::CUsecase* only = count == 1 ? firstUseCaseOfTypes(*device, types) : nullptr;
    if (count == 0)
        return 0;
    if (count > 1 || (request.CategoryChoice && only->NoInfoConfigAssigned())) {
        if (AskDeviceUseCase(request, types, reply) != 1)
            return 0;
    } else {
        reply.UseCase = *only;
    }

    // The chooser's CCF and DC answers are already in the reply's objects; the conversion
    // leaves them as they are.
    const QString source = library->GetVDMAData()->GetName();
    const auto deviceRecord = PerformanceLevelCalculation::VDMARecords::FromDevice(*device);
    const auto useCaseRecord = PerformanceLevelCalculation::VDMARecords::FromUsecase(reply.UseCase);
    if (reply.UseCase.IsElectronic())
        return PerformanceLevelCalculation::CVDMAToPLObj(source, deviceRecord, useCaseRecord, reply.Subsystem)
                       .GetSBFailCount() == 0
                   ? 1
                   : 0;
    return PerformanceLevelCalculation::CVDMAToPLObj(source, deviceRecord, useCaseRecord, reply.Subsystem,
                                                     reply.Element)
                   .GetSBFailCount() == 0
               ? 2
               : 0;
}

int CMovrekAppServices::GetSBOrElementFromPLSourceLink(PerformanceLevelCalculation::PLSourceLookup& lookup,
                                                       int acceptedTypes, const UniversalDb::CPLSourceLink& link)
{
    USECASEDATA_INPARAMS request;
    request.FuncTypes = vdml::eFuncType(lookup.functionType);
    request.SubsystemData = 1;
    request.PickFromLayout = lookup.afterOptionsDialog;
    request.ElementId = int(lookup.elementId);
    USECASEDATA_OUTPARAMS reply;
    const int result = GetSBOrElementFromPLSourceLink(request, vdml::eDeviceType(acceptedTypes), link, reply);
    if (result != 1 && result != 2)
        return result;
    lookup.deviceType = int(reply.UseCase.GetDeviceType());
    lookup.subsystem = reply.Subsystem;
    lookup.element = reply.Element;
    // Without the chooser there is no redundancy to form.
    lookup.arrangement = reply.Redundancy < 0 ? 0 : reply.Redundancy;
    lookup.secondElementId = reply.RedundantElement ? reply.RedundantElement->GetId() : -1;
    lookup.secondDC = reply.DCData2;
    lookup.notEnoughPL = reply.NotEnoughPL2;
    return result;
}

int CMovrekAppServices::PickUDMProductPLData(vdml::eDeviceType types, elementDbTypes type,
                                             USECASEDATA_INPARAMS& request, USECASEDATA_OUTPARAMS& reply)
{
    UniversalDbUI::CUDMProductBrowserDlg browser(&m_udmLibManager, type, nullptr, mainWindow());
    // Only products whose PL data come from a VDMA library.
    browser.SetFilter(QStringLiteral("[%1] = %2").arg(QStringLiteral("PLSource")).arg(int(UniversalDb::PLSourceVDMA)));
    browser.OnInitDialog();
    if (runModal(browser) != MsgBox::IDOK)
        return 0;
    const UniversalDb::CProductDataReg product = browser.GetSelectedProduct();
    const auto tell = [this](const char* key, const QString& englishDefault, std::initializer_list<QVariant> arguments) {
        DoMessageBox(SafeFormat(Text(PlUi, QLatin1String(key), englishDefault), arguments),
                     MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return 0;
    };
    if (product.GetPLDataSource() != UniversalDb::PLSourceVDMA)
        return tell("MSG_UDMPNOTVDMAINV",
                    QStringLiteral("Products with PL data outside a VDMA library are not allowed as a mapping source."),
                    {});
    const UniversalDb::CPLSourceLink& link = product.PLSourceLink();
    switch (GetSBOrElementFromPLSourceLink(request, types, link, reply)) {
    case -2:
        return tell("MSG_UDMMISSINGDEVICE",
                    QStringLiteral("The specified device '%s' does not exist. Could not use the selected product to "
                                   "map the data."),
                    {link.GetDeviceVDMA()});
    case -1:
        return tell("MSG_UDMMISSINGLIBRARY",
                    QStringLiteral("The specified library '%s' does not exist. Could not use the selected product to "
                                   "map the data."),
                    {link.GetLibName()});
    case 1:
    case 2: return 1;
    default:
        if (types & vdml::eDevTypeElectronic)
            return tell("MSG_UDMELOADDT2_3",
                        QStringLiteral("The selected product is electromechanic an could not be used as an electronic "
                                       "device"),
                        {});
        return tell("MSG_UDMELOADDT1_4",
                    QStringLiteral("The selected product its electronic and could not be used as an electromechanical "
                                   "element"),
                    {});
    }
}

// Each loader starts from a fresh request for the function of the element type.
int CMovrekAppServices::LoadUDMElement(PerformanceLevelCalculation::BElement& element, elementDbTypes type,
                                       vdml::eDeviceCategory required)
{
    USECASEDATA_INPARAMS request;
    request.FuncTypes = vdml::eFuncType(GetVDMAFuncTypeByLayoutType(type));
    USECASEDATA_OUTPARAMS reply;
    if (!PickUDMProductPLData(vdml::eDevTypeElectroMechanical, type, request, reply))
        return 0;
    // A use case without a category cannot be shown to meet a required one.
    const vdml::CUsecase& useCase = reply.UseCase;
    if (required != vdml::eCatNotApplicable
        && (useCase.NoInfoConfigAssigned() || useCase.GetInfoConfig() < required)) {
        DoMessageBox(Text(PlUi, QStringLiteral("MSG_UDMCATBELOWREQ"),
                          QStringLiteral("The selected category does not match the required category, selected "
                                         "category is below required.")),
                     MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return 0;
    }
    element = reply.Element;
    return 1;
}

int CMovrekAppServices::LoadUDMElement(PerformanceLevelCalculation::Subsistema& subsystem,
                                       PerformanceLevelCalculation::BElement& element, elementDbTypes type)
{
    USECASEDATA_INPARAMS request;
    request.FuncTypes = vdml::eFuncType(GetVDMAFuncTypeByLayoutType(type));
    request.SubsystemData = 1;
    USECASEDATA_OUTPARAMS reply;
    if (!PickUDMProductPLData(vdml::eDevTypeElectroMechanical, type, request, reply))
        return 0;
    subsystem = reply.Subsystem;
    element = reply.Element;
    return 1;
}

int CMovrekAppServices::LoadUDMSubsystem(PerformanceLevelCalculation::Subsistema& subsystem, elementDbTypes type)
{
    USECASEDATA_INPARAMS request;
    request.FuncTypes = vdml::eFuncAny;
    USECASEDATA_OUTPARAMS reply;
    if (!PickUDMProductPLData(vdml::eDevTypeElectronic, type, request, reply))
        return 0;
    subsystem = reply.Subsystem;
    return 1;
}
