#pragma once

#include "layoutui/CElementsPane.h"
#include "platform/CImageList.h"
#include "productdb/catalog/ESafetySolutionCatalog.h"

#include <vector>

namespace PropertyPanels {

// A page listing the devices of a safety-solution catalog, dragged onto a layout view as
// embedded safety devices.
class CESDPane : public CElementsPane
{
    Q_OBJECT
public:
    using CElementsPane::CElementsPane;
    ~CESDPane() override;

    void SetDropView(const QMetaObject* viewClass) override;
    // Fills the names of the installed catalog files; their number (none here).
    virtual int GetListOfInstalledCatalogs(std::vector<QString>& names);
    // The device of the loaded catalog; null for none.
    ESDCatalogData::ESafetySolutionDevice* FindESDByGUID(const QUuid& guid) const;
    const DeviceEntries& GetDeviceEntries() const { return m_devices; }

protected:
    bool OnInitDialog() override;
    void OnSize(int width, int height) override;
    // The height the system gives a horizontal scroll bar, which the pages lay out by.
    int ScrollBarExtent() const;

    CImageList m_images;
    ESDCatalogData::ESafetySolutionCatalog m_catalog;
    std::vector<QString> m_catalogNames;
    DeviceEntries m_devices;
};

} // namespace PropertyPanels
