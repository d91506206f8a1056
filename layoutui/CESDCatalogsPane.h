#pragma once

#include "layoutui/CESDPane.h"

class QComboBox;
namespace CustomUICtrls {
class CMFCButtonEx;
}

namespace PropertyPanels {

// The "ESD" page: a catalog chosen among the catalog files of the catalogs folder, its devices
// listed below.
class CESDCatalogsPane : public CESDPane
{
    Q_OBJECT
public:
    enum ControlId { IDC_CATALOGS = 1536, IDC_REFRESH = 1617, RefreshBitmap = 385 };

    using CESDPane::CESDPane;
    ~CESDCatalogsPane() override;

    // The ".esc" files of the catalogs folder, in any letter case.
    int GetListOfInstalledCatalogs(std::vector<QString>& names) override;
    // The installed catalogs listed anew, the first chosen; their number.
    virtual int FillCatalogList();
    // The devices of the catalog at the index of the catalog list; their number.
    int PopulateCatalogDevices(int index);
    // Empties the device list and lists the catalogs anew.
    void Refresh();

    QComboBox* GetCatalogCombo() const { return m_catalogs; }
    CustomUICtrls::CMFCButtonEx* GetRefreshButton() const { return m_refresh; }

protected:
    bool OnInitDialog() override;
    void OnSize(int width, int height) override;

private:
    QComboBox* m_catalogs = nullptr;
    CustomUICtrls::CMFCButtonEx* m_refresh = nullptr;
};

} // namespace PropertyPanels
