// Product, library and catalog data that make layout elements real devices.

#include "document/CMovrekDoc.h"
#include "document/ModuleGuids.h"

#include "services/IAppInterface.h"
#include "document/IDocumentDialogs.h"
#include "document/IDocumentFrame.h"
#include "layout/CAccesoryList.h"
#include "layout/CLayoutEMSElement.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CValidableElement.h"
#include "layout/drawing/CElementImage.h"
#include "layout/libraries/CXMLElementsDataTemplate.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/CVDMAToPLObj.h"
#include "plcalc/PLSourceLookup.h"
#include "productdb/CProductDataReg.h"
#include "productdb/CUsedReferences.h"
#include "productdb/UDMCopyOptionsFlags.h"
#include "productdb/catalog/EMechSafetySolution.h"
#include "productdb/catalog/ESafetySolutionCatalog.h"
#include "serialization/SafeFormat.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QUrl>

#include <algorithm>

using namespace LayoutMatrixSpace;
using namespace UniversalDb;
using ESDCatalogData::EMechSafetySolution;
using ESDCatalogData::ESafetyChannelElement;
using ESDCatalogData::ESafetySolution;
using ESDCatalogData::ESafetySolutionCatalog;
using ESDCatalogData::ESafetySolutionDevice;

namespace {

const QString PlUiSection = QStringLiteral("PL_UI");
const QString ProductsMovrekUi = QStringLiteral("MOVREK_UI");

// Elements placed inside a device show their label on light grey.
constexpr quint32 ContainedLabelBackground = 0x00D7D7D7;
constexpr elementDbTypes NoPLC = -1;
// The function kind of the element types that are outputs.
constexpr functionType OutputFunction = 1;

// VDMA 66413 device types: whole electronic subsystems and components.
constexpr int VDMAElectronicTypes = 1 | 16;
constexpr int VDMAComponentTypes = 2 | 8;
bool isElectronicDevice(int deviceType)
{
    return deviceType == 1 || deviceType == 16;
}

// The message of the key with its arguments; nothing without an application.
void showProductMessage(const QString& section, const char* key, const QString& englishDefault,
                        std::initializer_list<QVariant> arguments, unsigned icon = MsgBox::MB_ICONEXCLAMATION)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(SafeFormat(app->Text(section, QLatin1String(key), englishDefault), arguments),
                          MsgBox::MB_OK | icon);
}

// Product images come from the web or from a picture file of this machine, nothing else.
bool isProductImageSource(const QString& path)
{
    const QUrl url(path, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return url.isValid() && !url.host().isEmpty();
    const QString file = scheme == QLatin1String("file") ? url.toLocalFile() : path;
    const QFileInfo info(file);
    return info.isFile() && !QImageReader::imageFormat(file).isEmpty();
}

// The element shows the product's picture; false when there is none, the element then
// showing the generic pictures of its type.
bool takeProductImage(CLayoutElement& element, const QString& path)
{
    auto* image = dynamic_cast<CElementImage*>(&element);
    IAppInterface* app = IAppInterface::instance();
    if (!image || !app)
        return false;
    const QImage picture = isProductImageSource(path) ? app->GetProductImage(path) : QImage();
    if (!picture.isNull() && image->SetImage(picture))
        return true;
    image->SetGenericBitmap(app->LookupFirstIdMap(uint16_t(element.GetType())),
                            app->LookupSecondIdMap(uint16_t(element.GetType())));
    return false;
}

void setGenericBitmaps(CLayoutElement& element)
{
    auto* image = dynamic_cast<CElementImage*>(&element);
    IAppInterface* app = IAppInterface::instance();
    if (image && app)
        image->SetGenericBitmap(app->LookupFirstIdMap(uint16_t(element.GetType())),
                                app->LookupSecondIdMap(uint16_t(element.GetType())));
}

bool canBeValidated(const CLayoutElement& element)
{
    return dynamic_cast<const CValidableElement*>(&element) != nullptr;
}

// A catalog named by a product must be a file of the catalogs folder itself.
bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char(':'));
}

// The safety function name of a device's solutions: the description on one line, at most
// 16 characters, and the id.
QString solutionFunctionName(const CLayoutElement& device)
{
    QString description = device.GetDescription();
    description.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    return QStringLiteral("%1 (%2)").arg(description.left(16)).arg(device.GetId());
}

// Every embedded-solution device of the list in order, each container followed by those
// it holds.
void appendDevices(const CLayoutObjectList& objects, CLayoutObjectList& devices)
{
    for (CLayoutObject* object : objects) {
        if (dynamic_cast<CLayoutESSElement*>(object))
            devices.push_back(object);
        auto* container = dynamic_cast<CLayoutContainer*>(object);
        if (!container)
            continue;
        for (CLayoutElement* element : container->GetContainedElements())
            if (dynamic_cast<CLayoutESSElement*>(element))
                devices.push_back(element);
    }
}

} // namespace

// ---------------------------------------------------------------- product records

int CMovrekDoc::AddUDMProduct(const QPoint& clientPoint, QWidget* view, const CProductDataReg& product,
                              unsigned options)
{
    CLayoutElement* element = DropElement(view, clientPoint, product.GetElementType(), 0, 1).first;
    if (!element)
        return 0;
    int electronic = 0;
    CopyUDMProductDataToLayoutElement(element, product, options, m_plModule, electronic, 0);
    if (!element->GetContainer() && m_frame)
        m_frame->SelectLayoutObject(view, element, 1, 1);
    if (m_frame)
        m_frame->UpdateLayoutViewTabs(view);
    return 1;
}

int CMovrekDoc::CopyUDMProductDataToLayoutElement(CLayoutElement* element, const CProductDataReg& product,
                                                  unsigned options, int plModule, int& electronic,
                                                  int afterOptionsDialog)
{
    electronic = 0;
    if (!element)
        return 0;
    if (options & CopyDescription)
        element->SetManufacturerDescription(product.GetDescription());
    if (options & CopyReference)
        element->SetReference(product.GetReference());
    if (options & CopyManufacturer)
        element->SetManufacturer(product.GetManufacturer());
    if (options & CopyCertificate)
        element->SetCertificate(product.GetCertificate());
    int imageSet = 0;
    const QString imagePath = product.GetImagePath();
    if ((options & CopyImage) && !imagePath.isEmpty() && dynamic_cast<CElementImage*>(element))
        imageSet = takeProductImage(*element, imagePath) ? 1 : 0;
    if (options & CopyAccessoryList)
        AddUDMAccesoryListToLayoutElement(product.GetAccListId(), element);
    if (options & CopyValidation)
        if (IAppInterface* app = IAppInterface::instance())
            app->UDMValidationsToLayoutElement(product.GetValidationId(), product.GetValidationFile(), element);
    if ((options & CopyPLData) && plModule == PLDiagramModel) {
        int copied = 0;
        if (product.GetPLDataSource() == PLSourceVDMA) {
            int deviceType = 0;
            copied = AddUDMVDMADataToLayoutElement(product.PLSourceLink(), element, imageSet, afterOptionsDialog,
                                                   deviceType);
            if (copied)
                electronic = isElectronicDevice(deviceType) ? 1 : 0;
        } else if (product.GetPLDataSource() == PLSourceESD) {
            copied = AddUDMESDDataToLayoutElement(product.PLSourceLink(), element, 0, !imageSet);
        }
        if (!copied)
            return 0;
        SetModifiedFlag(true);
        if (m_frame)
            m_frame->UpdateModuleViews(nullptr, 1, true);
        return 1;
    }
    SetModifiedFlag(true);
    return 1;
}

unsigned CMovrekDoc::ComposeCopyFlagsFromLayoutElementAndProduct(const CLayoutElement* element,
                                                                 const CProductDataReg& product, int plModule)
{
    if (!element)
        return 0;
    unsigned options = 0;
    if (element->CouldBeSubsystem() && product.HasPLSource() && plModule == PLDiagramModel)
        options |= CopyPLData;
    if (canBeValidated(*element))
        options |= CopyValidation;
    if (!product.GetReference().isEmpty())
        options |= CopyReference;
    if (dynamic_cast<const CAccesoryList*>(element))
        options |= CopyAccessoryList;
    if (!product.GetDescription().isEmpty())
        options |= CopyDescription;
    if (!product.GetManufacturer().isEmpty())
        options |= CopyManufacturer;
    if (!product.GetImagePath().isEmpty())
        options |= CopyImage;
    return options;
}

unsigned CMovrekDoc::DoCopyUDMProductDataToExistingLayoutElement(QWidget* parent, CLayoutElement* element,
                                                                 const CProductDataReg& product, unsigned options)
{
    if (!element || !m_dialogs || !IsEditAllowed())
        return 0;
    if (options == CopyAccessoryList)
        options = ComposeCopyFlagsFromLayoutElementAndProduct(element, product, m_plModule);
    unsigned lacking = 0;
    if (element->GetProductRef().isEmpty())
        lacking |= CopyReference;
    if (element->GetManufacturer().isEmpty())
        lacking |= CopyManufacturer;
    if (element->GetDescription().isEmpty())
        lacking |= CopyDescription;
    if (element->CouldBeSubsystem())
        lacking |= CopyPLData;
    const auto* validable = dynamic_cast<const CValidableElement*>(element);
    if (validable && validable->GetValidationParams().empty())
        lacking |= CopyValidation;
    const auto* accessories = dynamic_cast<const CAccesoryList*>(element);
    if (accessories && accessories->GetAccesoriesEntries() == 0)
        lacking |= CopyAccessoryList;
    const unsigned chosen = m_dialogs->ChooseProductCopyOptions(parent, lacking, options);
    if (!chosen)
        return 0;
    int electronic = 0;
    CopyUDMProductDataToLayoutElement(element, product, chosen, m_plModule, electronic, 1);
    return chosen;
}

int CMovrekDoc::AddUDMAccesoryListToLayoutElement(qint64 listId, CLayoutElement* element)
{
    auto* accessories = dynamic_cast<CAccesoryList*>(element);
    IAppInterface* app = IAppInterface::instance();
    if (listId <= 0 || !accessories || !app || !app->UDMAccListToElementAccList(listId, accessories, 0))
        return 0;
    return accessories->GetAccesoriesEntries();
}

// ---------------------------------------------------------------- VDMA 66413 libraries

int CMovrekDoc::AddUDMVDMADataToLayoutElement(const CPLSourceLink& link, CLayoutElement* element, int imageSet,
                                              int afterOptionsDialog, int& deviceType)
{
    deviceType = 0;
    CIdRefList* references = element ? element->GetSBRefs() : nullptr;
    IAppInterface* app = IAppInterface::instance();
    if (!references || !app)
        return 0;
    const bool hasReferences = references->IdRefGetcount() > 0;
    const bool direct = hasReferences && PLDiagram.IsDirectRefList(references);
    const int accepted = !hasReferences ? VDMAElectronicTypes | VDMAComponentTypes
                         : direct      ? VDMAElectronicTypes
                                       : VDMAComponentTypes;

    PerformanceLevelCalculation::PLSourceLookup lookup;
    lookup.elementId = element->GetId();
    lookup.afterOptionsDialog = afterOptionsDialog;
    lookup.functionType = app->GetVDMAFuncTypeByLayoutType(element->GetType());
    switch (app->GetSBOrElementFromPLSourceLink(lookup, accepted, link)) {
    case -2:
        showProductMessage(PlUiSection, "MSG_UDMMISSINGDEVICE",
                           QStringLiteral("The specified device '%s' does not exist. Could not use the selected "
                                          "product to map the data."),
                           {link.GetDeviceVDMA()});
        return 0;
    case -1:
        showProductMessage(PlUiSection, "MSG_UDMMISSINGLIBRARY",
                           QStringLiteral("The specified library '%s' does not exist. Could not use the selected "
                                          "product to map the data."),
                           {link.GetLibName()});
        return 0;
    case 0:
        showProductMessage(PlUiSection, "MSG_UDMNOCOMPUSECASE",
                           QStringLiteral("The selected device has no valid use case compatible with current element "
                                          "'%s' architecture or Use case was unspecified.\nPL Data was not copied to "
                                          "element."),
                           {element->GetDescription()});
        return 0;
    case 1:
    case 2: deviceType = lookup.deviceType; break;
    default: return 0;
    }
    const bool electronic = isElectronicDevice(deviceType);

    const auto* image = dynamic_cast<const CElementImage*>(element);
    if (imageSet && image && !image->IsBitmapGeneric() && image->GetImage()) {
        lookup.subsystem.SetPictureFromHBitmap(image->GetImage());
        if (!electronic)
            lookup.element.SetPicture(image->GetImage());
    }

    bool built = false;
    if (!electronic) {
        long secondId = -1;
        CLayoutElement* secondCopy = nullptr;
        if (!hasReferences) {
            switch (lookup.arrangement) {
            case 0:
            case 3: break;
            case 1:
                secondCopy = DuplicateLayoutElement(element, CLayoutElement::CopyAll, 1, 1);
                if (!secondCopy)
                    return 0;
                secondId = secondCopy->GetId();
                break;
            case 2: secondId = lookup.secondElementId; break;
            default: return 0;
            }
        }
        built = PerformanceLevelCalculation::CVDMAToPLObj::CreateFromSbAndElement(
            element->GetId(), lookup.subsystem, lookup.element, lookup.arrangement, secondId, &lookup.secondDC,
            lookup.notEnoughPL, true);
        if (!built && lookup.arrangement != 2) {
            if (secondCopy)
                DeleteLayoutElement(nullptr, secondCopy);
            return 0;
        }
    }

    const int taken = putVDMADataIntoPLDiagram(*element, lookup, electronic, imageSet, built);
    if (taken) {
        PLDiagram.ReCalculateElement(element);
        UpdateAlertStatusForSubsystems(*references);
    }
    return taken;
}

int CMovrekDoc::putVDMADataIntoPLDiagram(CLayoutElement& element, PerformanceLevelCalculation::PLSourceLookup& lookup,
                                         bool electronic, int imageSet, bool built)
{
    CIdRefList& references = *element.GetSBRefs();
    const int outcome = built ? 1 : 0;
    if (references.IdRefGetcount() == 0) {
        const long id = PLDiagram.TransformSBToPLGfxData(element.GetId(), &lookup.subsystem, 1, imageSet);
        PerformanceLevelCalculation::SubsistemaPLGfx* subsystem = id >= 1 ? PLDiagram.GetSBById(id) : nullptr;
        if (!subsystem)
            return outcome;
        subsystem->SetDocumentation(element.GetDocumentation());
        // The model may have listed it on its element already.
        references.IdRefAdd(id);
        return references.IdRefExists(id) ? 1 : outcome;
    }
    const long first = references.IdRefGetFirst();
    PerformanceLevelCalculation::SubsistemaPLGfx* referenced = PLDiagram.GetSBById(first);
    const auto takeBasicData = [&] {
        referenced->CopyBasicInfo(&lookup.subsystem, 1);
        element.SetDocumentation(referenced->GetDocumentation());
        return 1;
    };
    if (PLDiagram.IsDirectRefList(&references) && electronic)
        return referenced ? takeBasicData() : outcome;
    if (references.IdRefGetcount() == 1 && !electronic) {
        if (!referenced)
            return outcome;
        if (PLDiagram.IsSelfRedudant(first)
            && PLDiagram.UpdateRedundantSubsystemElements(first, lookup.element, 0, imageSet))
            return takeBasicData();
        if (!built)
            showProductMessage(PlUiSection, "MSG_DEVNOTREDUNDANTNOCHANGE",
                               QStringLiteral("The device '%s' is not a self redundant architecture, PL data could "
                                              "not be changed on this device."),
                               {element.GetDescription()});
        return outcome;
    }
    if (!built)
        showProductMessage(PlUiSection, "MSG_DEVISEMPLNOCHANGE",
                           QStringLiteral("The source device '%s' architecture is not compatible with the selected "
                                          "use case, PL data could not be changed on this device."),
                           {element.GetDescription()});
    return outcome;
}

// ---------------------------------------------------------------- safety-solution catalogs

const ESafetySolutionDevice* CMovrekDoc::loadCatalogDevice(const CPLSourceLink& link, ESafetySolutionCatalog& catalog)
{
    IAppInterface* app = IAppInterface::instance();
    const QString& file = link.GetFileName();
    if (!app || !isPlainFileName(file)
        || !catalog.Load(QDir(app->GetESSCatalogPath()).filePath(file))) {
        showProductMessage(PlUiSection, "MSG_UDMLOADESDERR3", QStringLiteral("Failed to load the ESD catalog '%s'"),
                           {file});
        return nullptr;
    }
    QUuid guid;
    if (!link.GetDeviceGUID(guid)) {
        showProductMessage(PlUiSection, "MSG_UDMLOADESDERR2",
                           QStringLiteral("Failed to load ESD device '%s'.\nDevice GUID is not valid."),
                           {link.GetDeviceVDMA()});
        return nullptr;
    }
    const ESafetySolutionDevice* device = catalog.FindDeviceById(guid);
    if (!device)
        showProductMessage(PlUiSection, "MSG_UDMLOADESDERR1",
                           QStringLiteral("Failed to load ESD device '%s' on catalog '%s'.\nDevice was not found on "
                                          "catalog."),
                           {link.GetDeviceVDMA(), file});
    return device;
}

int CMovrekDoc::AddUDMESDDataToLayoutElement(const CPLSourceLink& link, CLayoutElement* element, int copyDeviceData,
                                             int takeDevicePicture)
{
    auto* essElement = dynamic_cast<CLayoutESSElement*>(element);
    IAppInterface* app = IAppInterface::instance();
    if (!essElement || !app || link.GetFileName().isEmpty() || !link.HasDevice())
        return 0;
    ESafetySolutionCatalog catalog;
    const ESafetySolutionDevice* found = loadCatalogDevice(link, catalog);
    if (!found)
        return 0;
    ESafetySolutionDevice device(*found);
    unsigned flags = 0;
    if (copyDeviceData)
        flags |= ESDTemplateCopyDeviceData;
    if (takeDevicePicture) {
        flags |= ESDTemplateTakePicture;
        if (device.IsPathRelative() && !device.GetPicPath().isEmpty())
            device.SetPicPath(app->GetESDDeviceImagePath(catalog.GetDescription(), device.GetPicPath()));
    }
    const bool diagram = m_plModule == PLDiagramModel;
    if (device.HaseSF() && diagram && app->DialogAskSFCreation(nullptr))
        flags |= ESDTemplateCreateSafetyFunctions;
    QUuid guid;
    link.GetDeviceGUID(guid);
    int assigned = 0;
    if (essElement->CouldBeSubsystem() && essElement->IsEmpty() && !essElement->HasSBRefs()
        && AssignESSDTemplate(essElement, &device, flags, guid)) {
        PLDiagram.ReCalculateElement(essElement);
        UpdateAlertStatusForSubsystems(*essElement->GetSBRefs());
        assigned = 1;
    } else {
        showProductMessage(PlUiSection, "MSG_UDMLOADESDERR4",
                           QStringLiteral("The device is already an ESD and has Subsystems on it, could not replace "
                                          "its PL data with the provided product data."),
                           {});
    }
    if (device.HaseSF() && !diagram)
        showProductMessage(QStringLiteral("RODEDEZAV_UI"), "MSG_WESFNOPLGFX",
                           QStringLiteral("ATTENTION: To be able to use the embedded safety solutions you must run "
                                          "Qentar in PLDiagram Mode, otherwise eSF are not available."),
                           {}, MsgBox::MB_ICONERROR);
    return assigned;
}

// ---------------------------------------------------------------- catalog solutions

int CMovrekDoc::AssignESSolutionToESDDevice(CLayoutESSElement* device, ESafetySolution* solution,
                                            unsigned char options, int& failedSafetyFunctions, int& failedSubsystems,
                                            int replaceImage)
{
    if (!device || !solution)
        return 0;
    long safetyFunctionId = 0;
    if ((options & 1) && solution->IsSafety()) {
        safetyFunctionId = PLDiagram.AddESSolutionAsSF(solutionFunctionName(*device), device->GetAccessPointId(),
                                                       *solution);
        if (safetyFunctionId < 1)
            ++failedSafetyFunctions;
    }
    const long subsystemId = PLDiagram.AddESSolutionAsSB(device, solution, nullptr, replaceImage);
    PerformanceLevelCalculation::SubsistemaPLGfx* subsystem =
        subsystemId > 0 ? PLDiagram.GetSBById(subsystemId) : nullptr;
    if (!subsystem) {
        ++failedSubsystems;
        return 0;
    }
    PerformanceLevelCalculation::FuncDataPLGfx* function =
        safetyFunctionId > 0 ? PLDiagram.GetSafetyFunctionById(safetyFunctionId) : nullptr;
    if (function)
        function->GetPLGfxSubsystems()->IdRefAdd(subsystemId);
    else if (options & 2)
        subsystem->Replace(&solution->GetValidations());
    else if (options & 4)
        subsystem->AddValidations(&solution->GetValidations());
    return 1;
}

CLayoutElement* CMovrekDoc::placeInDevice(CLayoutElement* made, long id, elementDbTypes idType,
                                          CLayoutESSElement& device)
{
    std::unique_ptr<CLayoutElement> element(made);
    element->SetId(id);
    element->SetAccessPointId(device.GetAccessPointId(), 0);
    element->SetLabelFont(&m_layoutElementsFont);
    element->SetLabelBkColor(ContainedLabelBackground);
    element->SetContainer(&device);
    if (device.CanContainElementsOfClass(element->GetRuntimeClass()) == 0) {
        LayoutIdGenerator.FreeId(qint16(idType), id);
        return nullptr;
    }
    CLayoutElement* placed = element.release();
    device.Add(placed);
    return placed;
}

int CMovrekDoc::CreateElementAndAssignESSolutionIO(CLayoutESSElement* device, ESafetySolution* solution,
                                                   const QString* manufacturer)
{
    if (!device || !solution || solution->IsSafety())
        return 0;
    const elementDbTypes type = solution->GetQentarType();
    long id = 0;
    if (!GenerateLayoutIdForElementType(qint16(type), id))
        return 0;
    CLayoutElement* made = nullptr;
    switch (solution->GetType()) {
    case ESafetySolution::Input: made = new CLayoutOutputElement(type, NoPLC); break;
    case ESafetySolution::Output: made = new CLayoutInputElement(type, NoPLC); break;
    case ESafetySolution::Reset: made = new CLayoutResetElement; break;
    default: LayoutIdGenerator.FreeId(qint16(type), id); return 1;
    }
    setGenericBitmaps(*made);
    made->SetManufacturerDescription(solution->GetName());
    made->SetManufacturer(device->GetManufacturer());
    CLayoutElement* element = placeInDevice(made, id, type, *device);
    if (!element)
        return 1;
    if (m_plModule == PLDiagramModel && solution->HasPLData()
        && (solution->GetType() == ESafetySolution::Input || solution->GetType() == ESafetySolution::Output))
        PLDiagram.AddESSolutionAsSB(element, solution, manufacturer, 0);
    device->UpdateContainerElementRects();
    if (auto* validable = dynamic_cast<CValidableElement*>(element))
        validable->Replace(&solution->GetValidations());
    return 1;
}

int CMovrekDoc::CreateElementAndAssignEMSSolutionIO(CLayoutEMSElement* device, EMechSafetySolution* solution)
{
    if (!device || !solution || solution->GetType() != ESafetySolution::Mechanical)
        return 0;
    IAppInterface* app = IAppInterface::instance();
    int result = 1;
    for (ESafetyChannelElement* part : solution->GetUniqueElements()) {
        const elementDbTypes type = part->GetQentarType();
        long id = 0;
        if (!GenerateLayoutIdForElementType(qint16(type), id)) {
            showProductMessage(ProductsMovrekUi, "MSG_ERRORNOINSERT",
                               QStringLiteral("ERROR: Could not insert element '%s' into layout, maybe ID limit was "
                                              "reached."),
                               {part->GetName()});
            return 0;
        }
        const int kind = app ? int(app->GetLayoutElementFuncByTypeId(type)) : -1;
        if (kind != OutputFunction) {
            if (app)
                app->DoMessageBox(SafeFormat(QStringLiteral("ERROR: Could not insert element '%s' into layout, only "
                                                            "element of type (%d) are allowed, found element of "
                                                            "type %d"),
                                             {part->GetName(), OutputFunction, kind}),
                                  MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
            LayoutIdGenerator.FreeId(qint16(type), id);
            result = 0;
            continue;
        }
        auto* made = new CLayoutOutputElement(type, NoPLC);
        made->SetAllowLinkage(part->IsLinkingAllowed() ? 1 : 0);
        solution->SetLayoutIdById(part->GetId(), id);
        if (part->GetPicture() && !made->SetImage(part->GetPicture()))
            setGenericBitmaps(*made);
        made->SetDescription(part->GetName());
        made->SetManufacturerDescription(part->GetDocumentation());
        made->SetManufacturer(part->GetManufacturer());
        if (placeInDevice(made, id, type, *device))
            device->UpdateContainerElementRects();
    }
    return result;
}

// ---------------------------------------------------------------- element-data templates

int CMovrekDoc::AssignGenericDataToElement(CLayoutElement* element, CXMLElementsDataTemplate& dataTemplate)
{
    if (!element)
        return 0;
    const elementDbTypes type = element->GetType();
    const CGenericElementData* record = dataTemplate.Find(type);
    if (!record || !dataTemplate.IsActive(type))
        return 0;
    if (!record->GetDescription().isEmpty())
        element->SetManufacturerDescription(record->GetDescription());
    if (!record->GetManufacturer().isEmpty())
        element->SetManufacturer(record->GetManufacturer());
    if (!record->GetProductRef().isEmpty())
        element->SetReference(record->GetProductRef());
    auto* accessories = dynamic_cast<CAccesoryList*>(element);
    if (CLayoutElement::CouldHaveAccesoryList(type) && accessories && record->GetAccessoriesCount() > 0)
        record->GetAccesoryList(*accessories);
    return 1;
}

int CMovrekDoc::AssignGenericDataToContainerElements(CLayoutContainer* container,
                                                     CXMLElementsDataTemplate& dataTemplate)
{
    if (!container)
        return 0;
    int assigned = 0;
    for (CLayoutElement* element : container->GetContainedElements())
        assigned += AssignGenericDataToElement(element, dataTemplate);
    return assigned;
}

int CMovrekDoc::AssignGenericDataToElementList(const CLayoutObjectList& objects,
                                               CXMLElementsDataTemplate& dataTemplate)
{
    // Plug-ins and the mapping manager reach this directly: a read-only project stays as it is.
    if (!IsEditAllowed())
        return 0;
    const int count = int(objects.size());
    int done = 0;
    int assigned = 0;
    for (CLayoutObject* object : objects) {
        if (!object || !object->IsLayoutElement())
            continue;
        if (auto* container = dynamic_cast<CLayoutContainer*>(object))
            assigned += AssignGenericDataToContainerElements(container, dataTemplate);
        else
            assigned += AssignGenericDataToElement(static_cast<CLayoutElement*>(object), dataTemplate);
        showProgress(++done * 100 / count);
    }
    showProgress(0);
    return assigned;
}

// ---------------------------------------------------------------- questions about the layout

int CMovrekDoc::RemoveAllnonExistingSBRefsFromLayoutElement(CLayoutElement* element)
{
    CIdRefList* references = element ? element->GetSBRefs() : nullptr;
    if (!references)
        return 0;
    const std::set<long> ids = references->IdRefGetSet();
    int removed = 0;
    for (long id : ids)
        if (!PLDiagram.SBExits(id))
            removed += references->IdRefRemove(id);
    return removed;
}

int CMovrekDoc::LayoutGetESDevices(CLayoutObjectList& devices) const
{
    devices.clear();
    appendDevices(LayoutObjects, devices);
    return int(devices.size());
}

int CMovrekDoc::GetAllESDDifferentGUIDs(std::map<QUuid, QImage, GUIDComparer>& pictures) const
{
    pictures.clear();
    for (const CLayoutObject* object : LayoutObjects) {
        const auto* device = dynamic_cast<const CLayoutESSElement*>(object);
        if (!device || device->GetCatalogGUID().isNull())
            continue;
        pictures.emplace(device->GetCatalogGUID(), device->GetImage() ? *device->GetImage() : QImage());
    }
    return int(pictures.size());
}

int CMovrekDoc::GetAllESDDifferentImages(std::vector<std::pair<QImage, QUuid>>& guids) const
{
    guids.clear();
    for (const CLayoutObject* object : LayoutObjects) {
        const auto* device = dynamic_cast<const CLayoutESSElement*>(object);
        const QImage* picture = device ? device->GetImage() : nullptr;
        if (!picture)
            continue;
        const bool known = std::any_of(guids.begin(), guids.end(), [&](const std::pair<QImage, QUuid>& entry) {
            return entry.first.format() == picture->format() && entry.first == *picture;
        });
        if (!known)
            guids.emplace_back(*picture, device->GetCatalogGUID());
    }
    return int(guids.size());
}

int CMovrekDoc::GetProductRefsForElementType(elementDbTypes type, QStringList& references) const
{
    references = layoutProductRefs(type);
    return int(references.size());
}

QStringList CMovrekDoc::layoutProductRefs(std::optional<elementDbTypes> type) const
{
    QStringList references;
    QSet<QString> seen;
    for (const CLayoutObject* object : LayoutObjects) {
        if (!object || !object->IsLayoutElement())
            continue;
        const auto* element = static_cast<const CLayoutElement*>(object);
        const QString& reference = element->GetProductRef();
        if ((!type || element->GetType() == *type) && !reference.isEmpty() && !seen.contains(reference)) {
            seen.insert(reference);
            references.append(reference);
        }
    }
    return references;
}

void CMovrekDoc::UpdateCommonReferences() const
{
    const QStringList references = layoutProductRefs({});
    UniversalDb::CUsedReferences::Products().Replace(references);
    UniversalDb::CUsedReferences::Accessories().Replace(references);
}

bool CMovrekDoc::IsLayoutMatrixAvailable()
{
    IAppInterface* app = IAppInterface::instance();
    return app && app->IsModuleLoaded(ModuleGuids::RequirementsMatrix, false);
}
