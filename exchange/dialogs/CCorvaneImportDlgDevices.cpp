#include "exchange/dialogs/CCorvaneImportDlg.h"

#include "document/CMovrekDoc.h"
#include "exchange/sistema_library/PathIsNetworkPath.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CProductGenericData.h"
#include "layout/CValidableElement.h"
#include "layoutui/CLayoutViewBasic.h"
#include "plcalc/FuncData.h"
#include "plcalc/PLChannelInterface.h"
#include "plcalc/Subsistema.h"
#include "riskdata/CRiskZone.h"
#include "serialization/SafeFormat.h"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using PerformanceLevelCalculation::Subsistema;

namespace {

// Device pictures are drawn at this size at most.
const QSize DevicePictureSize(196, 196);
// Accessories without PL data are the tool maker's products.
const QString AccessoryManufacturer = QStringLiteral("Tessmark");
const QString FirstChannelName = QStringLiteral("Channel 1");
// The largest coordinate or size taken from an exchange file, in layout pixels: no drawing is
// that large, and beyond it the element's rectangle would leave the integers.
constexpr double LargestLayoutExtent = 1 << 24;

bool withinLayout(double value)
{
    return std::fabs(value) <= LargestLayoutExtent;
}

// Only a picture file on this computer: the exchange file names what it likes, and a URL or a
// network path would be fetched from wherever it points.
bool isLocalPictureFile(const QString& path)
{
    if (path.isEmpty() || path.contains(QLatin1String("://")) || PathIsNetworkPath(path))
        return false;
    if (!QFileInfo(path).isFile())
        return false;
    QImageReader reader(path);
    return reader.canRead();
}

std::unique_ptr<Subsistema> buildDeviceSubsystem(const CorvaneDeviceData& device, const QString& name,
                                                 QStringList& log)
{
    return CorvaneImportParser::BuildSubsystem(device, device.SistemaData, name, log);
}

} // namespace

void CCorvaneImportDlg::SortElement(CLayoutElement* element, CLayoutObjectList& relays, CLayoutObjectList& plcs,
                                    CLayoutObjectList& elements, CLayoutObjectList* ioModules)
{
    if (!element)
        return;
    if (element->IsPLC())
        plcs.push_back(element);
    else if (element->IsSafetyRelay())
        relays.push_back(element);
    else if (element->IsIOModule()) {
        if (ioModules)
            ioModules->push_back(element);
    } else if (element->IsInput() || element->IsOutput())
        elements.push_back(element);
}

int CCorvaneImportDlg::AddDevicesToSafetyFunction(CRiskZone* accessPoint, FuncData* target, const DeviceMap* devices,
                                                  CLayoutObjectList& relays, CLayoutObjectList& plcs,
                                                  CLayoutObjectList& elements, CLayoutObjectList& ioModules,
                                                  QStringList& log)
{
    if (!target || !devices)
        return 0;
    QPoint fallback(0, 0);
    if (accessPoint) {
        QRect box;
        accessPoint->GetBoundBox(box, CRiskZone::LayoutOutline);
        const int right = box.left() + box.width();
        const int bottom = box.top() + box.height();
        fallback = QPoint((box.left() + right) / 2, (box.top() + bottom) / 2);
    }
    const int accessPointId = accessPoint ? accessPoint->GetID() : -1;
    std::set<QString> blocNames;
    BlocSubsystems blocs;
    int handled = 0;
    for (const auto& [id, device] : *devices) {
        if (SkipNonConfiguredDevices && !device.IsConfigured)
            continue;
        bool addsSubsystem = false;
        bool goesOn = false;
        if (device.IsComponentBloc) {
            addsSubsystem = blocNames.insert(device.ComponentBlocName).second;
            goesOn = !addsSubsystem;
        } else if (device.QentarDeviceType == CorvaneDeviceData::EmbeddedDeviceType) {
            goesOn = !device.HasSistemaData;
        } else {
            addsSubsystem = device.HasSistemaData;
        }
        std::unique_ptr<Subsistema> built = buildDeviceSubsystem(device, id, log);
        Subsistema* subsystem = built.get();
        if (addsSubsystem) {
            goesOn = subsystem && target->AddSubsistema(built.release());
            if (device.IsComponentBloc && subsystem)
                blocs.emplace(device.ComponentBlocName, subsystem);
        }
        if (!goesOn) {
            log << (device.AwaitsTheTool() ? LogLine("Device '%s' is not configured in Corvane yet, nothing to add.", {id})
                                           : LogLine("WARNING: Failed to add device: '%s'...", {id}));
            continue;
        }
        if (device.IsProductShared) {
            if (const auto shared = m_sharedDevices.find(id); shared != m_sharedDevices.end()) {
                if (CLayoutElement* element = shared->second) {
                    SortElement(element, relays, plcs, elements, &ioModules);
                    if (const LayoutMatrixSpace::CIdRefList* references = element->GetSBRefs())
                        log << LogLine("Attached %d components of shared device %s to SF %s.",
                                          {target->AttachSBRefList(references), id, target->GetName()});
                }
                ++handled;
                continue;
            }
        }
        CLayoutElement* element = PlaceDeviceInLayout(target, device, fallback, accessPointId, subsystem, blocs, log);
        ++handled;
        if (!element) {
            log << LogLine("ERROR: Could not add device '%s' to layout, type: %d...",
                              {id, int(device.QentarDeviceType)});
            continue;
        }
        log << LogLine("Device '%s' type %d added to layout...", {id, int(device.QentarDeviceType)});
        SortElement(element, relays, plcs, elements, &ioModules);
        m_sharedDevices.emplace(id, element);
        if (element->IsESSElement())
            for (CLayoutElement* contained : static_cast<CLayoutContainer*>(element)->GetContainedElements())
                SortElement(contained, relays, plcs, elements, &ioModules);
    }
    return handled;
}

CLayoutElement* CCorvaneImportDlg::PlaceDeviceInLayout(FuncData* target, const CorvaneDeviceData& device,
                                                       const QPoint& fallback, int accessPointId,
                                                       Subsistema* subsystem, const BlocSubsystems& blocs,
                                                       QStringList& log)
{
    const IAppInterface* app = IAppInterface::instance();
    // The document would tell an unknown type in a message box; the import tells it in its log.
    if (!m_document || !m_layoutView || !app || app->GetLayoutElementFuncByTypeId(device.QentarDeviceType) < 0)
        return nullptr;
    QPoint point = fallback;
    if (device.XPos + device.YPos + device.Width + device.Height > 0) {
        // The tool measures upwards from the drawing's bottom, both axes shifted by 100.
        const double height = m_layoutView->GetTotalSize().height();
        const double x = device.XPos - 100.0;
        const double y = height - (device.YPos - 100.0);
        if (withinLayout(x) && withinLayout(y))
            point = QPoint(int(std::trunc(x)), int(std::trunc(y)));
        else
            log << LogLine("WARNING: Device of type %d lies far outside the layout, it is placed at its access point.",
                           {int(device.QentarDeviceType)});
    }
    const bool sized = device.Width > 0 && device.Height > 0;
    if (sized && !(withinLayout(device.Width) && withinLayout(device.Height)))
        log << LogLine("WARNING: Device of type %d is larger than any layout, it keeps the size of its kind.",
                       {int(device.QentarDeviceType)});
    CLayoutElement* element =
        m_document->DropElement(m_layoutView, m_layoutView->DocToClient(point), device.QentarDeviceType, 0, 0).first;
    if (!element)
        return nullptr;
    QRect rect;
    element->GetRect(rect);
    // The view's client point may round the layout point; an element of the layout itself
    // stands where the tool put it.
    if (!element->GetContainer())
        rect.translate(point - QPoint(rect.left() + rect.width() / 2, rect.top() + rect.height() / 2));
    if (sized && withinLayout(device.Width) && withinLayout(device.Height)) {
        rect.setWidth(int(std::trunc(device.Width)));
        rect.setHeight(int(std::trunc(device.Height)));
        rect.translate(0, -int(std::trunc(device.Height * 0.5)));
    }
    element->SetRect(rect);
    element->SetAccessPointId(accessPointId, 0);
    if (subsystem) {
        element->SetManufacturerDescription(subsystem->GetName());
        element->SetManufacturer(subsystem->GetManufacturer());
        element->SetReference(subsystem->GetReference());
        LinkSubsystemToLayoutElement(device, subsystem, element->GetId(), blocs);
    }
    if (auto* embedded = dynamic_cast<LayoutMatrixSpace::CLayoutESSElement*>(element)) {
        LoadDevicePicture(*element, device);
        AddAccessories(target, *embedded, device, accessPointId, blocs, log);
    } else {
        LoadDevicePicture(*element, device);
    }
    ApplyValidations(*element);
    m_layoutView->InvalidateElementRect(element);
    // The view's own tabbed view: the layout view itself is none.
    m_layoutView->UpdateTabbedViewForElement(element, nullptr);
    m_layoutView->SelectElement(element, 0, 1);
    return element;
}

void CCorvaneImportDlg::LoadDevicePicture(CLayoutElement& element, const CorvaneDeviceData& device) const
{
    auto* image = dynamic_cast<LayoutMatrixSpace::CElementImage*>(&element);
    if (!image || !isLocalPictureFile(device.DeviceImageFile) || !image->LoadPicture(device.DeviceImageFile))
        return;
    if (!element.IsESSElement())
        image->ResizePicture(DevicePictureSize);
}

void CCorvaneImportDlg::AddAccessories(FuncData* target, CLayoutContainer& container, const CorvaneDeviceData& device,
                                       int accessPointId, const BlocSubsystems& blocs, QStringList& log)
{
    // Whatever the tool fitted into the device goes inside it, as the tool shows it.
    for (const CorvaneDeviceData& accessory : device.Accessories) {
        std::unique_ptr<CLayoutElement> element(m_document->CreateElementFromType(accessory.QentarDeviceType));
        if (!element)
            continue;
        element->SetAccessPointId(accessPointId, 0);
        element->SetReference(accessory.CatalogNumber);
        element->SetDescription(accessory.VDMA_Identifier);
        ApplyValidations(*element);
        CLayoutElement* added = element.release();
        container.Add(added);
        added->SetContainer(&container);
        if (accessory.IsConfigured && accessory.HasSistemaData) {
            std::unique_ptr<Subsistema> subsystem = buildDeviceSubsystem(accessory, accessory.SistemaData.ID, log);
            if (subsystem && added->GetId() > 0) {
                LinkSubsystemToLayoutElement(accessory, subsystem.get(), added->GetId(), blocs);
                target->AddSubsistema(subsystem.release());
            }
        } else if (!accessory.HasSistemaData) {
            auto record = std::make_unique<LayoutMatrixSpace::CProductGenericData>();
            record->SetDescription(accessory.VDMA_Identifier);
            record->SetManufacturer(AccessoryManufacturer);
            record->SetReference(accessory.CatalogNumber);
            record->SetQuantity(quint32(std::max(0, accessory.Quantity)));
            if (isLocalPictureFile(accessory.DeviceImageFile))
                record->SetImageURLorPath(accessory.DeviceImageFile);
            container.LayoutMatrixSpace::CAccesoryList::Add(std::move(record));
            log << LogLine("Adding simple accesory '%s' to ESD '%s'.",
                              {accessory.CatalogNumber, device.VDMA_Identifier});
        }
    }
    container.UpdateContainerElementRects();
}

void CCorvaneImportDlg::ApplyValidations(CLayoutElement& element) const
{
    if (auto* validable = dynamic_cast<LayoutMatrixSpace::CValidableElement*>(&element))
        validable->Replace(m_validations.Find(element.GetType()));
}

int CCorvaneImportDlg::LinkSubsystemToLayoutElement(const CorvaneDeviceData& device, Subsistema* subsystem,
                                                    long elementId, const BlocSubsystems& blocs)
{
    if (!subsystem)
        return 0;
    if (subsystem->IsPLDirect() || subsystem->IsEmptyArchitecture()) {
        subsystem->SetLayoutId(elementId);
        return 1;
    }
    if (!device.IsComponentBloc) {
        subsystem->SetLayoutId(elementId);
        return subsystem->GetFirstChannel()->PropagateLayoutId(elementId)
            + subsystem->GetSecondChannel()->PropagateLayoutId(elementId);
    }
    const auto bloc = blocs.find(device.ComponentBlocName);
    if (bloc == blocs.end() || !bloc->second)
        return 0;
    Subsistema* blocSubsystem = bloc->second;
    PerformanceLevelCalculation::PLChannelInterface* channel = device.ComponentBlocChannelName == FirstChannelName
        ? blocSubsystem->GetFirstChannel()
        : blocSubsystem->GetSecondChannel();
    return channel->PropagateLayoutId(elementId);
}
