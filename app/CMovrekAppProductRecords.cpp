// Product records of the product databases made from devices of the component libraries
// and of the safety-solution catalogs.

#include "app/CMovrekAppServices.h"

#include "app/CMainFrame.h"
#include "app/LanguageSections.h"
#include "complib/CDevice.h"
#include "complib/CVDMABrowserDlg.h"
#include "complib/CVDMALib.h"
#include "layoutui/CESDCatalogsPane.h"
#include "productdb/CPLSourceLink.h"
#include "productdb/CProductDataReg.h"
#include "productdb/UDMCopyOptionsFlags.h"
#include "productdb/catalog/dialogs/CSelectESSDeviceDlg.h"
#include "productdb/manager/CUDMDataCopyOptions.h"
#include "productdb/manager/CUDMDlg.h"
#include "serialization/WinUtils.h"

#include <QFileInfo>
#include <QPointer>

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

bool CMovrekAppServices::LoadVDMAProductToUDMProduct(UniversalDb::CProductDataReg& product)
{
    using namespace UniversalDb;
    const auto functions = vdml::eFuncType(GetVDMAFuncTypeByLayoutType(product.GetElementType()));
    if (!m_vdmaLoaded) {
        DoMessageBox(Text(MovrekUi, QStringLiteral("MSG_UDMNOVDMALIBS"), QStringLiteral("Error: VDMA libraries are not loaded.")),
                     MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return false;
    }
    vdml::CVDMABrowserDlg browser(&m_vdmaLibManager, vdml::dlgModeDevice, vdml::eDevTypeAll, functions, mainWindow(), 0,
                                  vdml::dlgLockOpt(vdml::dlgLockFunctionType | vdml::dlgLockElectroMechanical));
    const CPLSourceLink& link = product.PLSourceLink();
    if (product.GetPLDataSource() == PLSourceVDMA) {
        if (link.HasDevice())
            browser.SetDefaultSelection(link.GetFileName(), link.GetDeviceVDMA());
    } else if (!product.GetReference().isEmpty()) {
        browser.SetReference(product.GetReference());
    }
    if (runModal(browser) != MsgBox::IDOK)
        return false;
    const vdml::CDevice* device = browser.GetSelectedDevice();
    const vdml::CVDMALib* library = device ? device->GetLibraryOwner() : nullptr;
    if (!library)
        return false;

    unsigned offered = CopyReference | CopyManufacturer | CopyDescription | CopyDocumentation;
    if (QFileInfo::exists(device->GetIconFilename()))
        offered |= CopyImage;
    if (!device->GetIdentifier().isEmpty())
        offered |= CopyPLData;
    const std::vector<PreselectedCopy> preselection = {
        {CopyReference, product.GetReference().isEmpty(), !device->GetPartNumber().isEmpty()},
        {CopyManufacturer, product.GetManufacturer().isEmpty(), !library->GetVDMAData()->GetName().isEmpty()},
        {CopyDescription, product.GetDescription().isEmpty(), !device->GetName().isEmpty()},
        {CopyDocumentation, product.GetStoredDocumentation().isEmpty(), !device->GetDocFilename().isEmpty()},
        {CopyImage, product.GetStoredImagePath().isEmpty(), true},
        {CopyPLData, product.GetPLDataSource() == PLSourceNone, true}};
    return askCopyOptions(offered, preselection)
           && VDMADeviceToProductData(*library, *device, product, UniversalDbUI::CUDMDataCopyOptions::GetCopyOptions());
}

// A catalog device's picture: a web address, or a file of the catalog's pictures folder when
// the catalog names it relatively.
QString CMovrekAppServices::esdPicturePath(const QString& catalogDescription,
                                           const ESDCatalogData::ESafetySolutionDevice& device) const
{
    if (device.IsPathURL() || !device.IsPathRelative() || device.GetPicPath().isEmpty())
        return device.GetPicPath();
    return GetESDDeviceImagePath(catalogDescription, device.GetPicPath());
}

int CMovrekAppServices::ESafetySolutionDeviceToProductData(const QUuid& guid, const QString& catalogFile,
                                                           const QString& catalogName, const QString& catalogVersion,
                                                           const ESDCatalogData::ESafetySolutionDevice* device,
                                                           UniversalDb::CProductDataReg& product, unsigned options)
{
    using namespace UniversalDb;
    // A null GUID names no device of any catalog.
    const QString guidText = IsNullGUID(guid) ? QString() : GUIDToText(guid);
    if (!device || guidText.isEmpty())
        return 0;
    // The type comes first: it names the folder the product's picture is kept relative to.
    product.SetElementType(device->HasAnyMechanicalSolution() ? CProductDataReg::EMSDeviceType
                                                              : CProductDataReg::ESDDeviceType);
    if (options & CopyPLData)
        product.SetPLSourceData(PLSourceESD, CPLSourceLink(catalogFile, catalogName, catalogVersion, guidText, 0));
    if (options & CopyReference)
        product.SetReference(device->GetModels());
    if (options & CopyDescription)
        product.SetDescription(device->GetDeviceName());
    if (options & CopyManufacturer)
        product.SetManufacturer(device->GetManufacturer());
    if ((options & CopyImage) && !product.SetImage(esdPicturePath(catalogName, *device)))
        product.DeleteImagePath();
    return 1;
}

bool CMovrekAppServices::askCopyOptions(unsigned offered, const std::vector<PreselectedCopy>& preselection)
{
    unsigned preselected = 0;
    for (const PreselectedCopy& field : preselection)
        if ((offered & field.option) && field.productEmpty && field.sourceHasValue)
            preselected |= field.option;
    UniversalDbUI::CUDMDataCopyOptions::SetCopyOptions(preselected);
    UniversalDbUI::CUDMDataCopyOptions dialog(offered, mainWindow());
    return runModal(dialog) == MsgBox::IDOK;
}

bool CMovrekAppServices::LoadESDCatalogEntryToProduct(UniversalDb::CProductDataReg& product)
{
    using namespace UniversalDb;
    if (!product.IsESDorEMSType()) {
        DoMessageBox(Text(MovrekUi, QStringLiteral("MSG_UDMNOVTYPEFPLDATA"),
                          QStringLiteral("Only products of the element types \"Embedded safety solution\" and "
                                         "\"Embedded mechanical solution\" can take their PL data from a safety "
                                         "solution catalog.")),
                     MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return false;
    }
    RiskAssessmentUI::CSelectESSDeviceDlg browser(mainWindow());
    browser.SetAllowSafetySolutions(1);
    if (product.GetPLDataSource() == PLSourceESD)
        browser.SetDefaultSelection(product.GetDeviceGUID(), product.GetPLSourceFileName());
    browser.OnInitDialog();
    if (runModal(browser) != MsgBox::IDOK)
        return false;

    const ESDCatalogData::ESafetySolutionDevice& device = browser.GetDevice();
    const QString picture = esdPicturePath(browser.GetCatalogDescription(), device);
    unsigned offered = CopyReference | CopyManufacturer | CopyDescription;
    if (!picture.isEmpty() && (device.IsPathURL() || QFileInfo::exists(picture)))
        offered |= CopyImage;
    if (!IsNullGUID(browser.GetSelectedDeviceGuid()))
        offered |= CopyPLData;
    const std::vector<PreselectedCopy> preselection = {
        {CopyReference, product.GetReference().isEmpty(), !device.GetModels().isEmpty()},
        {CopyManufacturer, product.GetManufacturer().isEmpty(), !device.GetManufacturer().isEmpty()},
        {CopyDescription, product.GetDescription().isEmpty(), !device.GetDeviceName().isEmpty()},
        {CopyImage, product.GetStoredImagePath().isEmpty(), true},
        {CopyPLData, product.GetPLDataSource() == PLSourceNone, true}};
    if (!askCopyOptions(offered, preselection))
        return false;
    return ESafetySolutionDeviceToProductData(browser.GetSelectedDeviceGuid(), browser.GetCatalogFile(),
                                              browser.GetCatalogDescription(), browser.GetCatalogVersion(), &device,
                                              product, UniversalDbUI::CUDMDataCopyOptions::GetCopyOptions());
}

QString CMovrekAppServices::GetESDDescriptionFromOpenedCatalogs(const QUuid& guid) const
{
    const auto* frame = qobject_cast<CMainFrame*>(mainWindow());
    const auto* pane = frame ? frame->GetESDCatalogsPane() : nullptr;
    const ESDCatalogData::ESafetySolutionDevice* device = pane ? pane->FindESDByGUID(guid) : nullptr;
    return device ? device->GetDeviceName() : QString();
}

int CMovrekAppServices::PickProductFromUDMDatabase(UniversalDb::CProductDataReg&)
{
    // The manager window deletes itself once closed; one never closed goes the same way.
    QPointer<UniversalDbUI::CUDMDlg> manager = new UniversalDbUI::CUDMDlg(nullptr);
    const int result = runModal(*manager);
    if (manager)
        manager->deleteLater();
    return result == MsgBox::IDOK ? 1 : 0;
}
