#pragma once

#include "layoutui/CPaneDialog.h"
#include "layoutui/ElementPaneDrops.h"
#include "platform/CImageList.h"
#include "productdb/catalog/ESafetySolutionCatalog.h"


class CPaneSplitter;

namespace PropertyPanels {

// The "Inputs" page: the basic element types above, the devices of the complex-inputs catalog
// below, both dragged onto a layout view.
class CElementsBasicAndComplexPane : public CPaneDialog
{
    Q_OBJECT
public:
    enum ControlId { IDD = 4001 };
    static constexpr const char* ComplexInputsCatalog = "complex_inputs.esc";
    static constexpr const char* ComplexOutputsCatalog = "complex_outputs.esc";

    explicit CElementsBasicAndComplexPane(QWidget* parent = nullptr);
    ~CElementsBasicAndComplexPane() override;

    // The basic list drops element types, the complex list devices, onto views of the class.
    void SetDropView(const QMetaObject* viewClass);
    // The inputs and reset elements.
    int FilterElement(elementDbTypes type, functionType kind) const;
    // The devices of the named catalog of the catalogs folder in the complex list; their number.
    int PopulateComplexElements(const QString& catalogFile);
    void RefreshComplexInputs();
    ESDCatalogData::ESafetySolutionDevice* FindESDByGUID(const QUuid& guid) const;

    void SetDocumentFinder(ElementPaneDrops::DocumentFinder finder) { m_drops.SetDocumentFinder(std::move(finder)); }
    RiskAssessmentUI::CElementsLstCtrl* GetBasicList() const { return m_basic; }
    RiskAssessmentUI::CElementsLstCtrl* GetComplexList() const { return m_complex; }
    CPaneSplitter* GetSplitter() const { return m_splitter; }
    const DeviceEntries& GetDeviceEntries() const { return m_devices; }

    // The ideal height of the basic list on a work area of that height.
    static int TopRowHeight(int workAreaHeight);

protected:
    bool OnInitDialog() override;
    void OnSize(int width, int height) override;
    // Makes the splitter and the lists, the basic one filled through the filter and the
    // complex one from the catalog file.
    bool CreateLists(const ElementTypeFilter& filter, const QString& catalogFile);

private:
    // The height of the work area of the screen that shows the main window.
    int WorkAreaHeight() const;

    CImageList m_images;
    RiskAssessmentUI::CElementsLstCtrl* m_complex = nullptr;
    RiskAssessmentUI::CElementsLstCtrl* m_basic = nullptr;
    DeviceEntries m_devices;
    ESDCatalogData::ESafetySolutionCatalog m_catalog;
    CPaneSplitter* m_splitter = nullptr;
    ElementPaneDrops m_drops;
};

} // namespace PropertyPanels
