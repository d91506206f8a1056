// What the project document takes of the product databases, the component libraries and
// the download cache to put on layout elements.

#include "app/CMovrekAppServices.h"

#include "app/Trace.h"

#include "layout/CAccesoryList.h"
#include "layout/CLayoutElement.h"
#include "layout/CProductGenericData.h"
#include "layout/CValidableElement.h"
#include "layout/libraries/CXMLValidations.h"
#include "plcalc/CVDMAToPLObj.h"
#include "plcalc/PLSourceLookup.h"
#include "plcalc/vdma/VDMARecords.h"
#include "productdb/CPLSourceLink.h"
#include "riskui/measures/UseCaseDataParams.h"

namespace {

// The VDMA function mask of the layout's element function kinds.
vdml::eFuncType functionMaskOf(functionType kind)
{
    switch (kind) {
    case 0: return vdml::eFuncType(2);
    case 1: return vdml::eFuncType(4);
    case 7: return vdml::eFuncType(1);
    case 8: return vdml::eFuncType(0);
    default: return vdml::eFuncType(7);
    }
}

} // namespace

QImage CMovrekAppServices::GetProductImage(const QString& path)
{
    return m_imageCache ? m_imageCache->GetImage(path) : QImage();
}

int CMovrekAppServices::UDMAccListToElementAccList(qint64 listId, LayoutMatrixSpace::CAccesoryList* accessories,
                                                   int append)
{
    UniversalDb::CProductDatabase* database = GetUDMActiveDb();
    if (!database || !database->IsOpen() || !accessories)
        return 0;
    if (!append)
        accessories->Clear();
    for (const UniversalDb::CAccessoryEntry& entry : database->QueryAccessoryEntries(listId))
        accessories->Add(std::make_unique<LayoutMatrixSpace::CProductGenericData>(entry));
    return 1;
}

unsigned CMovrekAppServices::UDMValidationsToLayoutElement(qint64 validationId, const QString& file,
                                                           LayoutMatrixSpace::CLayoutElement* element)
{
    UniversalDb::CProductDatabase* database = GetUDMActiveDb();
    auto* validable = dynamic_cast<LayoutMatrixSpace::CValidableElement*>(element);
    if (validationId <= 0 || !database || !database->IsOpen() || !validable)
        return 0;
    const LayoutMatrixSpace::CXMLValidations* validations = m_validationsManager.GetTemplateByFileName(file);
    const LayoutMatrixSpace::ValidationParamList* tests =
        validations ? validations->Find(elementDbTypes(qint32(validationId))) : nullptr;
    if (!tests)
        return 0;
    validable->Replace(tests);
    return unsigned(tests->size());
}

int CMovrekAppServices::GetVDMAFuncTypeByLayoutType(elementDbTypes type) const
{
    return int(functionMaskOf(GetLayoutElementFuncByTypeId(type)));
}

int CMovrekAppServices::GetPartNumberFromSourceLink(const UniversalDb::CPLSourceLink& link, QString& out) const
{
    const vdml::CVDMALib* library =
        link.HasDevice() && m_vdmaLoaded ? m_vdmaLibManager.GetLibrary(link.GetFileName(), link.GetLibName()) : nullptr;
    const vdml::CDevice* device = library ? library->QueryByIdentifier(link.GetDeviceVDMA()) : nullptr;
    if (!device)
        return 0;
    out = device->GetPartNumber();
    return 1;
}

int CMovrekAppServices::GetSBOrElementFromPLSourceLink(PerformanceLevelCalculation::PLSourceLookup& lookup,
                                                       int acceptedTypes, const UniversalDb::CPLSourceLink& link)
{
    const vdml::CVDMALib* library =
        link.HasDevice() && m_vdmaLoaded
            ? m_vdmaLibManager.GetLibrary(link.GetFileName(), link.GetLibName(), link.GetCRC32())
            : nullptr;
    if (!library)
        return -1;
    const vdml::CDevice* device = library->QueryByIdentifier(link.GetDeviceVDMA());
    if (!device)
        return -2;
    const auto mask = vdml::eDeviceType(acceptedTypes);
    USECASEDATA_INPARAMS request;
    request.FuncTypes = vdml::eFuncType(lookup.functionType);
    request.SubsystemData = 1;
    request.PickFromLayout = lookup.afterOptionsDialog;
    request.ElementId = int(lookup.elementId);
    request.Device = const_cast<vdml::CDevice*>(device);
    USECASEDATA_OUTPARAMS reply;
    const unsigned count = device->GetUseCasesCount(mask);
    const bool asked = count > 1;
    if (count == 0)
        return 0;
    if (asked) {
        if (AskDeviceUseCase(request, mask, reply) != 1)
            return 0;
    } else {
        reply.UseCase = device->GetUsecase(0);
        if (!(reply.UseCase.GetDeviceType() & mask))
            return 0;
    }

    const bool electronic = reply.UseCase.IsElectronic();
    const QString source = library->GetVDMAData()->GetName();
    const auto deviceRecord = PerformanceLevelCalculation::VDMARecords::FromDevice(*device);
    const auto usecaseRecord = PerformanceLevelCalculation::VDMARecords::FromUsecase(reply.UseCase);
    const quint32 failures =
        electronic ? PerformanceLevelCalculation::CVDMAToPLObj(source, deviceRecord, usecaseRecord, lookup.subsystem)
                         .GetSBFailCount()
                   : PerformanceLevelCalculation::CVDMAToPLObj(source, deviceRecord, usecaseRecord, lookup.subsystem,
                                                               lookup.element)
                         .GetSBFailCount();
    if (failures > 0)
        return 0;
    lookup.deviceType = int(reply.UseCase.GetDeviceType());
    // Without the chooser there is no redundancy to form.
    lookup.arrangement = reply.Redundancy < 0 ? 0 : reply.Redundancy;
    lookup.secondElementId = reply.RedundantElement ? reply.RedundantElement->GetId() : -1;
    if (asked && !electronic) {
        static_cast<PerformanceLevelCalculation::PLCCFData&>(lookup.subsystem) = reply.Subsystem;
        lookup.element = static_cast<const PerformanceLevelCalculation::PLCommonDCData&>(reply.Element);
        lookup.secondDC = reply.DCData2;
        lookup.notEnoughPL = reply.NotEnoughPL2;
    }
    return electronic ? 1 : 2;
}

bool CMovrekAppServices::LoadVDMAProductToUDMProduct(UniversalDb::CProductDataReg&)
{
    return traceMissingDialog("component-library device picker");
}

bool CMovrekAppServices::LoadESDCatalogEntryToProduct(UniversalDb::CProductDataReg&)
{
    return traceMissingDialog("safety-solution catalog device picker");
}
