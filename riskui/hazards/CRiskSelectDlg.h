#pragma once

#include "controls/CDialogExPos.h"

#include <vector>

class IDocumentDialogs;
enum class PreCalculationKind;
class QComboBox;
class QLabel;
class QRadioButton;
namespace CustomUICtrls {
class CEditClearButton;
class CMFCButtonEx;
class CMultiLineListBox;
} // namespace CustomUICtrls
namespace RisksAssessmentSpace {
class RiskData;
}

namespace RiskAssessmentUI {

// Picks one hazard of the catalogue, by hazard type or by words of its description. A hazard
// that its norm calculates beforehand runs that calculator at once, through the dialog
// factory, into the hazard being created; declining the calculation keeps the dialog open.
// How the catalogue was browsed is kept for the rest of the program run.
class CRiskSelectDlg : public CDialogExPos
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 110,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_HAZARDS = 1023,
        IDC_TYPES = 1031,
        IDC_STATICTYPE = 1032,
        IDC_BYTYPE = 1559,
        IDC_BYDESCRIPTION = 1560,
        IDC_SEARCH = 1881,
        IDC_STATICBROWSEBY = 1882,
    };
    enum BrowseMode { ByType = 0, ByDescription = 1 };
    // The calculator a hazard's type and code ask for before the hazard is taken.
    enum class PreCalculation { None, Thermal, Acoustic, Vibration, Radiation, Chemical, Collaborative };
    static constexpr int NextButtonBitmap = 230;

    // Without a factory no calculator can run, as when none is installed.
    CRiskSelectDlg(QWidget* parent, bool next, IDocumentDialogs* dialogs);
    ~CRiskSelectDlg() override;

    // The hazard being created; it takes the results of a pre-calculation.
    void SetTargetHazard(RisksAssessmentSpace::RiskData* hazard) { m_target = hazard; }
    int DoModal() { return exec(); }
    // One code after OK.
    const std::vector<int>& GetSelectedRisks() const { return m_selected; }

    static PreCalculation PreCalculationFor(int type, int code);
    // The same for a code, of the type the language database gives it.
    static PreCalculation PreCalculationForCode(int code);
    // The kind the factory is asked about; None is never asked.
    static PreCalculationKind InstalledKind(PreCalculation kind);
    // How the next dialog browses as a program run starts: by type, no search text, no type.
    static void ResetBrowseState();

private:
    void OnInitDialog();
    void TranslateControls();
    void FillTypes();
    void OnBrowseModeChanged();
    void OnTypeChanged();
    void RefillHazards();
    void OnOK();
    // Runs the calculator the hazard asks for; true when the hazard is to be taken.
    bool PreCalculationAccepted(int code);
    bool RunPreCalculation(PreCalculation kind, int code);

    IDocumentDialogs* m_dialogs;
    RisksAssessmentSpace::RiskData* m_target = nullptr;
    std::vector<int> m_selected;
    bool m_next;

    QLabel* m_browseByLabel;
    QRadioButton* m_byType;
    QRadioButton* m_byDescription;
    QLabel* m_typeLabel;
    QComboBox* m_types;
    CustomUICtrls::CEditClearButton* m_search;
    CustomUICtrls::CMultiLineListBox* m_hazards;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace RiskAssessmentUI
