#pragma once

#include "riskui/OkCancelButtons.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace RisksAssessmentSpace {
class CRiskZone;
class ModeData;
} // namespace RisksAssessmentSpace

namespace RiskAssessmentUI {

// Asks how a hazard on the clipboard joins an access point. The two options are kept for the
// life of the program, so a later paste starts from the choice confirmed last (Cancel keeps
// them); after MsgBox::IDOK DestinationMode is the mode chosen for PasteOption 1, null for 0.
class CPasteHazardDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId {
        IDD = 431,
        IDC_COPYALL = 1559,
        IDC_COPYMODETOMODE = 1560,
        IDC_EXISTINGONLY = 1842,
        IDC_DESTMODE = 1844,
        IDC_DESTMODELABEL = 1845,
        IDC_OK = 1,
        IDC_CANCEL = 2
    };
    enum Option : int { CopyAllHazard = 0, CopySourceModeToDestinationMode = 1 };

    CPasteHazardDlg(RisksAssessmentSpace::CRiskZone* destination, RisksAssessmentSpace::ModeData* mode,
                    QWidget* parent = nullptr);

    int DoModal();

    static int PasteOption;
    static int CopyInExistingOnly;
    RisksAssessmentSpace::ModeData* DestinationMode;

private:
    void OnInitDialog();
    void OnOptionClicked(int option);
    void OnExistingOnlyClicked();
    void OnOK();
    RisksAssessmentSpace::ModeData* selectedMode() const;
    void updateOk();

    RisksAssessmentSpace::CRiskZone* m_destination;
    int m_option = CopyAllHazard;
    bool m_existingOnlyChosen = false;
    QRadioButton* m_copyAll;
    QRadioButton* m_copyModeToMode;
    QCheckBox* m_existingOnly;
    QComboBox* m_modes;
    QLabel* m_modesLabel;
    OkCancelButtons m_buttons;
};

} // namespace RiskAssessmentUI
