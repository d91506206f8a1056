#pragma once

#include "layoutui/CBasePropertyGrid.h"

namespace LayoutMatrixSpace {
class CIdRefList;
}

namespace PropertyPanels {

// The Performance Level data the project's graphic PL model holds about one layout element:
// the subsystems that stand for it with their figures, the safety functions that use them,
// and the embedded inputs, outputs and subsystems of an embedded safety device. It shows only:
// nothing it holds is ever written back.
class CPLDataPropertyGrid : public CBasePropertyGrid
{
    Q_OBJECT
public:
    // What SetLayoutElement fills.
    static constexpr int PLRowsFlag = 0x20;
    static constexpr int EmbeddedDeviceRowsFlag = 0x08;

    explicit CPLDataPropertyGrid(QWidget* parent = nullptr);
    ~CPLDataPropertyGrid() override;

    bool Create();
    bool CreatePropertyGroups() override;
    bool SetLayoutElement(LayoutMatrixSpace::CLayoutObject* object, int flags) override;
    void UnSelectLayoutElement() override;
    void UnSelectIfSelected(const LayoutMatrixSpace::CLayoutObject* object) override;
    bool ValidateItemData(CustomUICtrls::CMFCPropertyGridProperty*) override { return true; }

    // Whether the element has subsystem references.
    bool PopulatePLProps(LayoutMatrixSpace::CLayoutObject* object);
    // Whether the object is an embedded safety or monitoring device.
    bool PopulateESDProps(LayoutMatrixSpace::CLayoutObject* object);
    // Whether at least one referenced subsystem (safety function) was found in the model.
    bool PopulateSubsystems(const LayoutMatrixSpace::CIdRefList& references);
    int PopulateSubsystem(long id);
    bool PopulateSafetyFunctions(const LayoutMatrixSpace::CIdRefList& references);
    int PopulateSafetyFunction(long id);
    void RemoveSBs();
    void RemoveSFs();

    CustomUICtrls::CMFCPropertyGridProperty* GetPLGroup() const { return m_pPLProps; }
    CustomUICtrls::CMFCPropertyGridProperty* GetSubsystemsGroup() const { return m_pSBRefsProps; }
    CustomUICtrls::CMFCPropertyGridProperty* GetSafetyFunctionsGroup() const { return m_pSFRefsProps; }
    CustomUICtrls::CMFCPropertyGridProperty* GetEmbeddedDeviceGroup() const { return m_pESDProps; }

private:
    // The rows a grid starts with and returns to when it shows nothing.
    void resetRows();

    LayoutMatrixSpace::CLayoutObject* m_pSelObject = nullptr;
    CustomUICtrls::CMFCPropertyGridProperty* m_pPLProps = nullptr;
    CustomUICtrls::CMFCPropertyGridProperty* m_pSBRefsProps = nullptr;
    CustomUICtrls::CMFCPropertyGridProperty* m_pSFRefsProps = nullptr;
    CustomUICtrls::CMFCPropertyGridProperty* m_pESDProps = nullptr;
};

} // namespace PropertyPanels
