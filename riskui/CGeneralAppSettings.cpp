#include "riskui/CGeneralAppSettings.h"

namespace RiskAssessmentUI {

CGeneralAppSettings::CGeneralAppSettings(Preferences* preferences, QWidget* parent) : CPreferencesPage(preferences, 435, parent)
{
    addSwitch("SpellCheck", QStringLiteral("Check spelling"), &Preferences::IsSpellCheckEnabled,
              &Preferences::SetSpellCheck);
    addSwitch("VDMALoadOnStartUp", QStringLiteral("Load the VDMA 66413 libraries at start-up"),
              &Preferences::IsVDMALoadOnStartUp, &Preferences::SetVDMALoadOnStartUp);
    addSwitch("AutoSaveBackup", QStringLiteral("Save a backup copy automatically"),
              &Preferences::IsAutoSaveBackupEnabled, &Preferences::SetAutoSaveBackup);
    addSwitch("TextScaleFromOS", QStringLiteral("Scale texts as the system does"), &Preferences::IsTextScaleFromOS,
              &Preferences::SetTextScaleFromOS);
    addSwitch("AskUserSFOnSRSWhenLinking", QStringLiteral("Ask for the safety function when linking requirements"),
              &Preferences::IsAskUserSFOnSRSWhenLinking, &Preferences::SetAskUserSFOnSRSWhenLinking);
}

} // namespace RiskAssessmentUI
