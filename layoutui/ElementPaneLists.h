#pragma once

#include "services/IAppInterface.h"
#include "productdb/catalog/ESafetySolutionDevice.h"

#include <QStringList>
#include <QUuid>

#include <functional>
#include <utility>
#include <vector>

class CImageList;
namespace ESDCatalogData {
class ESafetySolutionCatalog;
}
namespace RiskAssessmentUI {
class CElementsLstCtrl;
}

namespace PropertyPanels {

// A device of a loaded catalog as a device list shows it: the list items hold the entry's
// address, so the entries stay put while the list shows them.
using DeviceEntry = std::pair<QUuid, ESDCatalogData::ESafetySolutionDevice>;
using DeviceEntries = std::vector<DeviceEntry>;
// Non-zero when a pane lists the element type of that function kind.
using ElementTypeFilter = std::function<int(elementDbTypes, functionType)>;

// The list fill and the catalog reading that the element panes share.
class ElementPaneLists
{
public:
    // The item data of a device item: its entry.
    static constexpr int EntryRole = Qt::UserRole + 1;

    // Tiles sorted by text, one selected at a time.
    static void SetUpList(RiskAssessmentUI::CElementsLstCtrl& list);
    // The element types the filter takes, text the description, item data the type; true
    // when at least one was listed. The pictures come from the application's element list.
    static bool FillElementTypes(RiskAssessmentUI::CElementsLstCtrl& list, const ElementTypeFilter& filter);
    // The inputs and reset elements, as the Inputs pane lists them.
    static int IsInputPaneType(elementDbTypes type, functionType kind);

    // The device list filled from the catalog's devices; the item count.
    static int FillDevices(const ESDCatalogData::ESafetySolutionCatalog& catalog, CImageList& images,
                           RiskAssessmentUI::CElementsLstCtrl& list, DeviceEntries& entries);
    // Reads the catalog file with its pictures in the folder and fills the device list: the
    // number of devices, 0 for a missing file or one that cannot be read (the catalog and list
    // then emptied, which the user is told once the program has started).
    static int LoadCatalog(const QString& path, const QString& pictureFolder,
                           ESDCatalogData::ESafetySolutionCatalog& catalog, CImageList& images,
                           RiskAssessmentUI::CElementsLstCtrl& list, DeviceEntries& entries);
    // The names of the catalog files (".esc" in any case) of the folder, without subfolders
    // and hidden entries.
    static QStringList InstalledCatalogs(const QString& folder);
    // The application's catalogs folder.
    static QString CatalogFolder();
};

} // namespace PropertyPanels
