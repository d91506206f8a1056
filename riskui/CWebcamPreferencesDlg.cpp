#include "riskui/CWebcamPreferencesDlg.h"

namespace RiskAssessmentUI {

CWebcamPreferencesDlg::CWebcamPreferencesDlg(Preferences* preferences, QWidget* parent) : CPreferencesPage(preferences, 434, parent)
{
    addSwitch("CameraOverlayTxt", QStringLiteral("Write the caption over the picture"),
              &Preferences::IsCameraOverlayTxtEnabled, &Preferences::SetCameraOverlayTxt);
    addSwitch("CameraOverlayDateTime", QStringLiteral("Write date and time over the picture"),
              &Preferences::IsCameraOverlayDateTimeEnabled, &Preferences::SetCameraOverlayDateTime);
    addSwitch("CameraOverlayDateMonthFirst", QStringLiteral("Month before day"),
              &Preferences::IsCameraOverlayDateMonthFirst, &Preferences::SetCameraOverlayDateMonthFirst);
}

} // namespace RiskAssessmentUI
