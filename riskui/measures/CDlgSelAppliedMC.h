#pragma once

#include "platform/CImageList.h"
#include "platform/CRuntimeClass.h"
#include "riskui/hazards/UnknownHazardsMessage.h"

#include <QDialog>

#include <vector>

class CMovrekDoc;
class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace CustomUICtrls {
class CComboBoxImg;
class CListCtrlEx;
class CMFCButtonEx;
class CMultiLineCheckListBox;
class CStaticPicture;
} // namespace CustomUICtrls
namespace RisksAssessmentSpace {
class CRiskZone;
class MCData;
class ModeData;
class RiskData;
} // namespace RisksAssessmentSpace

namespace RiskAssessmentUI {

// Picks corrective measures applied elsewhere in the project, to copy them: an access point,
// one of its modes (or task steps), one of that mode's hazards that has measures, and the
// measures ticked. It shows the details of the measure under the cursor and only selects:
// the caller copies.
class CDlgSelAppliedMC : public QDialog, public CObject
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CDlgSelAppliedMC)
public:
    enum ControlId {
        IDD = 237,
        IDC_ACCESSPOINTS = 1036,
        IDC_ACCESSPOINTS_LABEL = 1021,
        IDC_MODES = 1050,
        IDC_MODES_LABEL = 1509,
        IDC_HAZARDS = 1499,
        IDC_MEASURES_LABEL = 1530,
        IDC_MEASURES = 1510,
        IDC_DETAILS = 1269,
        IDC_PICTURE = 3099,
        IDC_INFO = 3105,
        IDC_INFO_LABEL = 1343,
        IDC_MANUAL = 1090,
        IDC_MANUAL_LABEL = 1344,
        IDC_OK = 1,
        IDC_CANCEL = 2
    };
    enum HazardColumn { ColumnRisk = 0, ColumnDescription = 1 };

    CDlgSelAppliedMC(CMovrekDoc* document, QWidget* parent = nullptr);
    ~CDlgSelAppliedMC() override;

    // MsgBox::IDOK only with an access point, a hazard and at least one measure ticked.
    int DoModal();

    // Set by the caller before DoModal.
    // Index of the mode (or step) to preselect among those listed; -1 for none.
    int m_presetModeIndex = -1;
    // 1 lists the access point's task steps, 0 its modes outside tasks.
    int m_steps = 0;
    RisksAssessmentSpace::CRiskZone* m_presetAccessPoint = nullptr;

    // What OK chose: the measures ticked in list order, their hazard and access point.
    const std::vector<RisksAssessmentSpace::MCData*>& GetSelection() const { return m_selection; }
    RisksAssessmentSpace::RiskData* GetSelectedHazard() const { return m_hazard; }
    // While the dialog is shown, the access point of the combo's selection; afterwards the
    // one kept at OK.
    RisksAssessmentSpace::CRiskZone* GetSelectedAccessPoint() const;
    int GetCheckedCount() const;

    // The handlers of the controls, run by their changes.
    void OnAccessPointChanged();
    void OnFilterChanged();
    void OnHazardChanged();
    void OnMeasureSelChange();
    void OnOK();

    CustomUICtrls::CComboBoxImg* AccessPointCombo() const { return m_accessPoints; }
    QComboBox* ModeCombo() const { return m_modes; }
    CustomUICtrls::CListCtrlEx* HazardList() const { return m_hazards; }
    CustomUICtrls::CMultiLineCheckListBox* MeasureList() const { return m_measures; }
    QPlainTextEdit* DetailsText() const { return m_details; }
    CustomUICtrls::CStaticPicture* Picture() const { return m_picture; }
    QPlainTextEdit* InfoText() const { return m_info; }
    QPlainTextEdit* ManualInfoText() const { return m_manualInfo; }
    CustomUICtrls::CMFCButtonEx* OkButton() const { return m_ok; }

private:
    void OnInitDialog();
    void translateControls();
    void resolvePresetMode();
    RisksAssessmentSpace::CRiskZone* comboAccessPoint() const;
    RisksAssessmentSpace::ModeData* selectedMode() const;
    RisksAssessmentSpace::RiskData* selectedHazard() const;
    // Whether the mode is one the dialog lists: a task step, or a mode outside tasks.
    bool isListedKind(const RisksAssessmentSpace::ModeData& mode) const;
    int FillModeFilter();
    void FillHazardList();
    void FillMCList(const RisksAssessmentSpace::RiskData& hazard);
    void ShowMCDetail();
    // Empties the details of the measure shown: text, picture and information texts.
    void clearDetails();
    void clearMeasures();
    void UpdateOK();

    CMovrekDoc* m_document;
    RisksAssessmentSpace::ModeData* m_presetMode = nullptr;
    RisksAssessmentSpace::CRiskZone* m_accessPoint = nullptr;
    RisksAssessmentSpace::RiskData* m_hazard = nullptr;
    std::vector<RisksAssessmentSpace::MCData*> m_selection;
    QString m_resultHeading;
    CImageList m_accessPointImages;
    // Choosing an access point and a mode fills the hazard list again and again.
    UnknownHazardsMessage m_unknownHazards{this, QStringLiteral("Hazard not found on database %1.")};

    QLabel* m_accessPointsLabel;
    CustomUICtrls::CComboBoxImg* m_accessPoints;
    QLabel* m_modesLabel;
    QComboBox* m_modes;
    CustomUICtrls::CListCtrlEx* m_hazards;
    QLabel* m_measuresLabel;
    CustomUICtrls::CMultiLineCheckListBox* m_measures;
    QPlainTextEdit* m_details;
    CustomUICtrls::CStaticPicture* m_picture;
    QLabel* m_infoLabel;
    QPlainTextEdit* m_info;
    QLabel* m_manualLabel;
    QPlainTextEdit* m_manualInfo;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace RiskAssessmentUI
