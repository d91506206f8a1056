#pragma once

#include "layout/CParamData.h"
#include "layoutui/CBasePropertyGrid.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace LayoutMatrixSpace {
class CLayoutElement;
class CLayoutObject;
class CLayoutPLC;
class CLayoutTypedElement;
class elementAddInfo;
class PLCCfgParams;
} // namespace LayoutMatrixSpace
namespace LayoutMatrixUI {
class CLayoutViewBasic;
}

namespace PropertyPanels {

class CComboBoxExProp;
class CMFCPropertyGridPropertyBase;

// The properties of the layout element selected in a layout view, in groups fitted to its
// class: general data, container counts, position, size, colours and picture, the PLC with
// its parameter values, the additional I/O information and a PLC's timing. Edited rows are
// validated and written back through the element's numbered properties.
class CElementPropertyGrid : public CBasePropertyGrid
{
    Q_OBJECT
public:
    using Row = CustomUICtrls::CMFCPropertyGridProperty;
    using ElementTypeNames = std::map<uint16_t, QString>;
    // The active layout view of the main frame, and the module layout views whose components
    // grids list the elements (requirements matrix, validation, PL diagram); tests set others.
    using ActiveViewFinder = std::function<LayoutMatrixUI::CLayoutViewBasic*()>;
    using ModuleViewsFinder = std::function<std::vector<LayoutMatrixUI::CLayoutViewBasic*>()>;

    // Flags of SetLayoutElement.
    static constexpr int GenericRowsFlag = 0x01;
    static constexpr int ContainerRowsFlag = 0x04;
    static constexpr int GraphicRowsFlag = 0x10;
    static constexpr int PLCElementRowsFlag = 0x80;
    // Flags of PopulateGenericProps.
    static constexpr int PLCParametersFlag = 0x40;
    static constexpr int AdditionalInfoFlag = 0x100;

    // The type names of the language database.
    explicit CElementPropertyGrid(QWidget* parent = nullptr);
    // The given type names.
    CElementPropertyGrid(ElementTypeNames names, QWidget* parent);
    ~CElementPropertyGrid() override;

    // The grid's rows, built once.
    bool Create();
    bool CreatePropertyGroups() override;
    bool SetLayoutElement(LayoutMatrixSpace::CLayoutObject* object, int flags) override;
    void UnSelectLayoutElement() override;
    void UnSelectIfSelected(const LayoutMatrixSpace::CLayoutObject* object) override;
    void UpdateGridPropiertiesContents() override;
    void InvalidateLastPopulatedPLC() override { m_pLastPopulatedPLC = nullptr; }

    bool ValidateItemData(Row* row) override;
    void OnPropertyChanged(Row* row) override;
    // The shown element's row in the components grids of the module views is written anew.
    void UpdateComponentsGrid();

    // The number of entries of the access-point and PLC lists.
    int UpdateZones();
    int UpdatePLCs();
    bool PopulateGenericProps(LayoutMatrixSpace::CLayoutObject* object, int flags);
    bool PopulateGraphicProps(LayoutMatrixSpace::CLayoutObject* object);
    bool PopulateContainerProps(LayoutMatrixSpace::CLayoutObject* object);
    bool AddPLCParameters(LayoutMatrixSpace::CLayoutTypedElement* element);
    bool AddPLCElementPropierties(LayoutMatrixSpace::CLayoutPLC* plc);
    // The number of rows filled.
    int PopulateAdditionalInformation(LayoutMatrixSpace::CLayoutTypedElement* element);
    int PopulateAdditionalInformation(Row* group, const LayoutMatrixSpace::elementAddInfo* info, int elementFlag,
                                      int feedbackFlag);
    void ShowAdditionalInformation(bool showFirst, bool showSecond);
    void ShowPLCElementParams(bool show);
    int PopulatePLCParamMapNames(Row* group, const LayoutMatrixSpace::CParamData::ParamMap& map);
    int PopulatePLCParamMapDescriptions(Row* group, const LayoutMatrixSpace::CParamData::ParamMap& map,
                                        const LayoutMatrixSpace::PLCCfgParams& values);
    void ClearPLCParameters(Row* group, const LayoutMatrixSpace::CParamData::ParamMap& map);
    void RemovePLCInputParameters();
    void RemovePLCOutputParameters();
    LayoutMatrixSpace::CLayoutPLC* FindPLC(long id);
    QString GetElementNameByType(uint16_t type) const;

    CMFCPropertyGridPropertyBase& GetGenericProps() const { return *m_pGenericProps; }
    Row& GetContainerProps() const { return *m_pContainerProps; }
    CMFCPropertyGridPropertyBase& GetGfxProps() const { return *m_pGfxProps; }
    CMFCPropertyGridPropertyBase& GetPLCProps() const { return *m_pPLCProps; }
    Row& GetPLCOutputProps() const { return *m_pPLCOutputProps; }
    Row& GetPLCInputProps() const { return *m_pPLCInputProps; }
    Row& GetPLCElementProps() const { return *m_pPLCElementProps; }
    Row& GetAddInfoProps() const { return *m_pAddInfoProps; }
    Row& GetAddInfoIOProps() const { return *m_pAddInfoIOProps; }
    Row& GetAddInfoFbProps() const { return *m_pAddInfoFbProps; }
    LayoutMatrixSpace::CLayoutObject* GetSelObject() const { return GetLayoutElement(); }
    LayoutMatrixSpace::CLayoutPLC* GetLastPopulatedPLC() const { return m_pLastPopulatedPLC; }
    CComboBoxExProp& GetZoneCombo() const;
    CComboBoxExProp& GetPLCCombo() const;

    void SetActiveViewFinder(ActiveViewFinder finder) { m_findActiveView = std::move(finder); }
    // The finder's view when one is set, else the main frame's active layout view.
    LayoutMatrixUI::CLayoutViewBasic* GetActiveLayoutView() const { return activeLayoutView(); }
    void SetModuleViewsFinder(ModuleViewsFinder finder) { m_findModuleViews = std::move(finder); }

    // What the grid does on its PLC-list message: the PLC list filled anew.
    int OnUpdatePLCList() { return UpdatePLCs(); }

    // "%04d - %s" of the PLC's id and description.
    static QString PLCEntryText(const LayoutMatrixSpace::CLayoutPLC& plc);

private:
    using ComboEntries = std::vector<std::pair<QString, quint32>>;
    static int fillComboRow(CComboBoxExProp& combo, const ComboEntries& entries);
    void createGenericGroup();
    void createContainerGroup();
    void createGraphicGroup();
    void createPLCGroup();
    void createAdditionalInfoGroup();
    void createPLCElementGroup();
    // Adds a row to the group and gives it the descriptor of the id.
    Row* addRow(Row* group, Row* row, int propertyId = 0);
    void showTypedElementRows(LayoutMatrixSpace::CLayoutTypedElement* element, int flags);
    void hidePLCAndAdditionalInfo();
    void resetRows(Row* row);
    void fillPLCValues(LayoutMatrixSpace::CLayoutTypedElement* element,
                       const LayoutMatrixSpace::CParamData::ParamMap& inputs,
                       const LayoutMatrixSpace::CParamData::ParamMap& outputs);
    // ---- the edit path
    // The value the element takes: ids of the shown element's class only.
    quint32 applyProperty(int propertyId, Row* row);
    quint32 applyAccessPoint(LayoutMatrixSpace::CLayoutElement* element);
    quint32 applyPLC(LayoutMatrixSpace::CLayoutElement* element);
    bool validateElementId(Row* row, const QVariant& value);
    void refreshAfterChange(quint32 flags);
    // False, with the rows shown anew, while the project may not be edited.
    bool mayEdit();
    LayoutMatrixUI::CLayoutViewBasic* activeLayoutView() const;

    CMFCPropertyGridPropertyBase* m_pGenericProps = nullptr;
    Row* m_pContainerProps = nullptr;
    CMFCPropertyGridPropertyBase* m_pGfxProps = nullptr;
    CMFCPropertyGridPropertyBase* m_pPLCProps = nullptr;
    Row* m_pPLCOutputProps = nullptr;
    Row* m_pPLCInputProps = nullptr;
    Row* m_pPLCElementProps = nullptr;
    Row* m_pAddInfoProps = nullptr;
    Row* m_pAddInfoIOProps = nullptr;
    Row* m_pAddInfoFbProps = nullptr;
    LayoutMatrixSpace::CLayoutPLC* m_pLastPopulatedPLC = nullptr;
    ElementTypeNames m_mapElementNames;
    ActiveViewFinder m_findActiveView;
    ModuleViewsFinder m_findModuleViews;
};

} // namespace PropertyPanels
