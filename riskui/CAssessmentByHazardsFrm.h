#pragma once

#include "riskui/CAssessmentFormView.h"

#include <memory>

class CImageList;
class QLabel;
class QListWidgetItem;

namespace CustomUICtrls {
class CComboBoxImg;
class CMFCButtonEx;
class CMultiLineListBox;
} // namespace CustomUICtrls
namespace RisksAssessmentSpace {
class CRiskZone;
class ModeData;
} // namespace RisksAssessmentSpace

namespace RiskAssessmentUI {

// The assessment view of projects assessed by hazards: the table shows the hazards of one mode
// of operation of an access point, chosen in a selector and a list, and the document's working
// access point and mode follow that choice. Modes are added, renamed, edited, ordered and
// deleted here.
class CAssessmentByHazardsFrm : public CAssessmentFormView
{
    Q_OBJECT
public:
    enum ControlId : int
    {
        IDD = 111,
        IDC_ACCESSPOINTS = 1036,
        IDC_ADDMODE = 1040,
        IDC_MODES = 1041,
        IDC_DELETEMODE = 1042,
        IDC_ACCESSPOINTLABEL = 1056,
        IDC_MODESLABEL = 1333,
        IDC_DELETECONTENTS = 1551,
        IDC_EDITMODE = 1571,
        IDC_MODEUP = 1683,
        IDC_MODEDOWN = 1684,
    };
    // The grid mode the view opens in: initial HRN by hazards.
    static constexpr int FirstGridMode = 0;

    explicit CAssessmentByHazardsFrm(QWidget* parent = nullptr);
    ~CAssessmentByHazardsFrm() override;

    // ---- what the base view asks of it
    RisksAssessmentSpace::CRiskZone* GetCurrentAccessPoint() const override;
    RisksAssessmentSpace::ModeData* GetCurrentMode() const override;
    int ReloadHazards() override;
    void TranslateControls() override;
    qintptr OnHazardPasted(qintptr wParam, RisksAssessmentSpace::CRiskZone* accessPoint) override;
    qintptr OnDocumentClosing() override;
    void LayoutControls(int sizeType, int width, int height) override;
    void OnInitialUpdate() override;
    void OnUpdate(QWidget* sender, qintptr hint, CObject* hintObject) override;
    bool OnUpdateCommandUI(CCmdUI& state) override;
    // The view became (or stopped being) the active one: it takes the document's working
    // access point and mode.
    void OnActivateView(bool activate, QWidget* activated, QWidget* deactivated);

    // Whether add hazard (32986) is enabled.
    bool IsAddHazardEnabled() const;

    // ---- filling and choosing
    // Selects the access point, makes it the working one and shows the hazards of its last
    // chosen mode with the last row selected; false when it is not offered or nothing shows.
    bool ShowAccessPoint(RisksAssessmentSpace::CRiskZone* point);
    void ReloadAccessPoints();
    // The number of modes of the access point, those of tasks included.
    int FillModesList(RisksAssessmentSpace::CRiskZone* point);
    bool SelectAccessPointInCombo(const RisksAssessmentSpace::CRiskZone* point);
    bool SelectModeIndex(int index);
    void UpdateAccessPointButtons(RisksAssessmentSpace::CRiskZone* point);
    void OnSelchangeAccessPoint();
    void OnSelchangeMode();

    // ---- the buttons and the list's double click
    void OnAddMode();
    void OnDeleteMode();
    void OnEditMode();
    void OnMoveModeUp();
    void OnMoveModeDown();
    void OnDblclkMode(QListWidgetItem* item);
    void OnDeleteAccessPointContents();

    CustomUICtrls::CComboBoxImg& GetAccessPointSelector() const { return *m_accessPoints; }
    CustomUICtrls::CMultiLineListBox& GetModeList() const { return *m_modes; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The user may edit and the project is not certified.
    bool EditAllowed() const;
    // The document when modes may change; a certified project says so and gives none.
    CMovrekDoc* DocumentToChangeModes() const;
    void EmptyModesAndTable();
    void MoveMode(bool up);
    // The mode's place in the list: among the modes that belong to no task; -1 when not there.
    static int ModePosition(const RisksAssessmentSpace::CRiskZone& point, const RisksAssessmentSpace::ModeData* mode);

    std::unique_ptr<CImageList> m_accessPointImages;
    QLabel* m_accessPointLabel;
    QLabel* m_modesLabel;
    CustomUICtrls::CMFCButtonEx* m_deleteContents;
    CustomUICtrls::CMFCButtonEx* m_modeUp;
    CustomUICtrls::CMFCButtonEx* m_modeDown;
    CustomUICtrls::CMFCButtonEx* m_addMode;
    CustomUICtrls::CMFCButtonEx* m_deleteMode;
    CustomUICtrls::CMFCButtonEx* m_editMode;
    CustomUICtrls::CComboBoxImg* m_accessPoints;
    CustomUICtrls::CMultiLineListBox* m_modes;
    bool m_firstUpdateDone = false;
};

} // namespace RiskAssessmentUI
