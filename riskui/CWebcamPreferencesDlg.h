#pragma once

#include "riskui/CPreferencesPage.h"

namespace RiskAssessmentUI {

// The texts the webcam writes over its pictures.
class CWebcamPreferencesDlg : public CPreferencesPage
{
    Q_OBJECT
public:
    CWebcamPreferencesDlg(Preferences* preferences, QWidget* parent);
};

} // namespace RiskAssessmentUI
