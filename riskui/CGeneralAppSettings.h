#pragma once

#include "riskdata/CPreferencesConfiguration.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QGroupBox;
class QPushButton;

namespace RiskAssessmentUI {

// The "General" page of the preferences: automatic saving, the safety-function question when
// linking, spell checking, the VDMA libraries at start-up and the largest picture resolution.
// Every change goes into the preferences object at once; keeping it is the dialog's business.
class CGeneralAppSettings : public QWidget
{
    Q_OBJECT
public:
    using Preferences = RisksAssessmentSpace::CPreferencesConfiguration;
    enum ControlId {
        IDD = 435,
        IDC_AUTOSAVE = 1636,
        IDC_ASKSFONSRS = 1637,
        IDC_SPELLCHECK = 1638,
        IDC_VDMALOAD = 1900,
        IDC_MAXRES = 1929,
        IDC_LBL_WIDTH = 1931,
        IDC_WIDTH = 1927,
        IDC_LBL_HEIGHT = 1932,
        IDC_HEIGHT = 1928,
        IDC_SET = 1930
    };

    // The preferences object stays the caller's.
    CGeneralAppSettings(Preferences* preferences, QWidget* parent);

private:
    void buildControls();
    void TranslateStaticCtrls();
    // Controls to the copies when saving, else the copies to the controls; false when a
    // field is refused.
    bool DoDataExchange(bool save);
    void OnCheckBoxClicked(void (Preferences::*set)(bool), bool& copy);
    void OnSetResolution();

    Preferences* m_preferences;
    bool m_autoSave;
    bool m_askSFOnSRS;
    bool m_spellCheck;
    bool m_vdmaLoad;
    int m_width;
    int m_height;

    QCheckBox* m_autoSaveBox;
    QCheckBox* m_askSFOnSRSBox;
    QCheckBox* m_spellCheckBox;
    QCheckBox* m_vdmaLoadBox;
    QGroupBox* m_resolutionGroup;
    QLabel* m_widthLabel;
    QLineEdit* m_widthEdit;
    QLabel* m_heightLabel;
    QLineEdit* m_heightEdit;
    QPushButton* m_setButton;
};

} // namespace RiskAssessmentUI
