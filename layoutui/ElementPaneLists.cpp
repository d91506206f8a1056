#include "layoutui/ElementPaneLists.h"

#include "app/CMovrekAppServices.h"
#include "platform/CImageList.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/catalog/ESafetySolutionCatalog.h"
#include "riskui/hazards/CElementsLstCtrl.h"
#include "serialization/ISerializableXMLConfig.h"

#include <QDir>
#include <QFileInfo>

namespace PropertyPanels {

namespace {
const QString ElementPaneSection = QStringLiteral("RODEDEZAV_UI");
constexpr int DevicePictureSize = 64;

QListWidgetItem* addPaneItem(RiskAssessmentUI::CElementsLstCtrl& list, const QString& text, const QIcon& icon)
{
    // Sorting is held back while the item is made, so it lands in place once it has its text.
    auto* item = new QListWidgetItem(icon, text);
    list.addItem(item);
    return item;
}
} // namespace

void ElementPaneLists::SetUpList(RiskAssessmentUI::CElementsLstCtrl& list)
{
    list.setViewMode(QListView::ListMode);
    list.setFlow(QListView::LeftToRight);
    list.setWrapping(true);
    list.setResizeMode(QListView::Adjust);
    list.setWordWrap(true);
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setSelectionRectVisible(false);
    list.setSortingEnabled(true);
    list.sortItems(Qt::AscendingOrder);
}

bool ElementPaneLists::FillElementTypes(RiskAssessmentUI::CElementsLstCtrl& list, const ElementTypeFilter& filter)
{
    list.clear();
    const IAppInterface* app = IAppInterface::instance();
    if (!app)
        return false;
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    const CImageList* images = services ? &services->GetLayoutElementsImageList() : nullptr;
    if (images && images->IsCreated())
        list.setIconSize(images->CellSize());
    bool listed = false;
    for (const auto& [type, entry] : app->GetLayoutElementsMap()) {
        if (!filter(elementDbTypes(type), entry.Tipo))
            continue;
        // The application's list leaves out types without a picture: its own index names one.
        const QIcon icon = images ? images->Icon(services->LayoutElementIdToImgIndex(type)) : QIcon();
        addPaneItem(list, entry.Descripcion, icon)->setData(Qt::UserRole, int(type));
        listed = true;
    }
    return listed;
}

int ElementPaneLists::IsInputPaneType(elementDbTypes, functionType kind)
{
    return kind == 0 || kind == 5;
}

int ElementPaneLists::FillDevices(const ESDCatalogData::ESafetySolutionCatalog& catalog, CImageList& images,
                                  RiskAssessmentUI::CElementsLstCtrl& list, DeviceEntries& entries)
{
    list.clear();
    entries.clear();
    for (const auto& [guid, device] : catalog.GetCollectionPtr())
        entries.emplace_back(guid, *device);
    if (entries.empty())
        return list.count();
    const IAppInterface* app = IAppInterface::instance();
    QStringList pictures;
    for (DeviceEntry& entry : entries) {
        ESDCatalogData::ESafetySolutionDevice& device = entry.second;
        if (!device.IsPathURL() && app)
            device.SetPicPath(app->GetESDDeviceImagePath(catalog.GetDescription(), device.GetPicPath()));
        pictures << device.GetPicPath();
    }
    if (const CMovrekAppServices* services = CMovrekAppServices::Instance())
        services->BuildImageListForFiles(DevicePictureSize, true, images, qRgb(255, 255, 255), pictures);
    else
        images.Create(QSize(DevicePictureSize, DevicePictureSize));
    list.setIconSize(images.CellSize());
    for (size_t index = 0; index < entries.size(); ++index) {
        const ESDCatalogData::ESafetySolutionDevice& device = entries[index].second;
        const QString text = QStringLiteral("%1\n, %2").arg(device.GetManufacturer(), device.GetDeviceName());
        addPaneItem(list, text, images.Icon(int(index)))
            ->setData(EntryRole, QVariant::fromValue(qintptr(&entries[index])));
    }
    return list.count();
}

int ElementPaneLists::LoadCatalog(const QString& path, const QString& pictureFolder,
                                  ESDCatalogData::ESafetySolutionCatalog& catalog, CImageList& images,
                                  RiskAssessmentUI::CElementsLstCtrl& list, DeviceEntries& entries)
{
    const CWaitCursor wait;
    if (!QFileInfo(path).isFile())
        return 0;
    ISerializableXMLConfig::SetDefaultPathForImages(pictureFolder);
    if (catalog.Load(path))
        return FillDevices(catalog, images, list, entries);
    catalog.DeleteAll();
    list.clear();
    entries.clear();
    // Panes filled while the program starts stay silent.
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (IAppInterface* app = IAppInterface::instance(); app && services && services->IsStartupFinished()) {
        const QString message = app->Text(ElementPaneSection, QStringLiteral("MSG_ERRCATFILE"),
                                          QStringLiteral("Could not load catalog file, the selected file is invalid:\n%s."));
        app->DoMessageBox(QString(message).replace(QLatin1String("%s"), path), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    }
    return 0;
}

QStringList ElementPaneLists::InstalledCatalogs(const QString& folder)
{
    if (folder.isEmpty())
        return {};
    QStringList names;
    const QDir dir(folder);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name))
        if (entry.suffix().compare(QLatin1String("esc"), Qt::CaseInsensitive) == 0 && !entry.isHidden())
            names << entry.fileName();
    return names;
}

QString ElementPaneLists::CatalogFolder()
{
    const IAppInterface* app = IAppInterface::instance();
    return app ? app->GetESSCatalogPath() : QString();
}

} // namespace PropertyPanels
