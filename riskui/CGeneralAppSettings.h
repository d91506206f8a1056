#pragma once

#include "riskui/CPreferencesPage.h"

namespace RiskAssessmentUI {

// The program-wide switches.
class CGeneralAppSettings : public CPreferencesPage
{
    Q_OBJECT
public:
    CGeneralAppSettings(Preferences* preferences, QWidget* parent);
};

} // namespace RiskAssessmentUI
