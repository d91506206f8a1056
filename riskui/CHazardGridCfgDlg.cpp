#include "riskui/CHazardGridCfgDlg.h"

namespace RiskAssessmentUI {

CHazardGridCfgDlg::CHazardGridCfgDlg(Preferences* preferences, QWidget* parent) : CPreferencesPage(preferences, 432, parent)
{
    addSwitch("AutoSizeHazardRows", QStringLiteral("Fit row heights to their contents"), &Preferences::IsAutoSizeHazardRows,
              &Preferences::SetAutoSizeHazardRows);
    addSwitch("ForceImageHeight", QStringLiteral("Use the fixed picture height as least row height"),
              &Preferences::IsForceImageHeight, &Preferences::SetForceImageHeight);
    addSwitch("TextScaleFromOS", QStringLiteral("Scale texts as the system does"), &Preferences::IsTextScaleFromOS,
              &Preferences::SetTextScaleFromOS);
    addNumber("FixedImageHeight", QStringLiteral("Fixed picture height"), 16, 1024, preferences->GetFixedImageHeight(),
              [this](int height) { m_preferences->SetFixedImageHeight(height); });
    addNumber("ColorSchema", QStringLiteral("Colour scheme"), 0, 255, preferences->GetColorSchema(),
              [this](int schema) { m_preferences->SetColorSchema(uint8_t(schema)); });
    addNumber("IconType", QStringLiteral("Icon size"), 0, 255, preferences->GetIconType(),
              [this](int type) { m_preferences->SetIconType(uint8_t(type)); });
}

} // namespace RiskAssessmentUI
