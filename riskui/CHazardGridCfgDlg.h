#pragma once

#include "riskui/CPreferencesPage.h"

namespace RiskAssessmentUI {

// How the hazard tables show their rows, pictures and colours.
class CHazardGridCfgDlg : public CPreferencesPage
{
    Q_OBJECT
public:
    CHazardGridCfgDlg(Preferences* preferences, QWidget* parent);
};

} // namespace RiskAssessmentUI
