#pragma once

#include "riskdata/CPreferencesConfiguration.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The page of the preferences dialog with the two values the web image search needs: the API
// key and the search engine id. Every keystroke goes into the preferences object at once;
// keeping it is the dialog's business. The key is shown masked except while it is edited.
class CGoogleSearchSettingsDlg : public QWidget
{
    Q_OBJECT
public:
    using Preferences = RisksAssessmentSpace::CPreferencesConfiguration;
    enum ControlId {
        IDD = 4005,
        IDC_LBL_APIKEY = 2080,
        IDC_LBL_ENGINEID = 2081,
        IDC_APIKEY = 2082,
        IDC_ENGINEID = 2083,
        IDC_GETKEYANDID = 2084
    };
    // The provider's page on creating the key and the search engine.
    static constexpr const char* KeyAndIdHelpUrl = "https://developers.google.com/custom-search/v1/overview";

    // The preferences object stays the caller's.
    CGoogleSearchSettingsDlg(Preferences* preferences, QWidget* parent);

private:
    void buildControls();
    void TranslateStaticCtrls();
    void OnEnChangeApiKey();
    void OnEnChangeSearchEngineId();
    void OnBnClickedGetKeyAndId();

    Preferences* m_pPreferences;

    QLabel* m_keyLabel;
    QLineEdit* m_keyEdit;
    QLabel* m_engineLabel;
    QLineEdit* m_engineEdit;
    QPushButton* m_keyAndIdButton;
};
