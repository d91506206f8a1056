#include "riskui/hazards/PredefinedModes.h"

#include "app/CMovrekAppServices.h"
#include "app/WindowUtils.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace RiskAssessmentUI {

CQentarLanguageDb::IdTextList PredefinedModes()
{
    CQentarLanguageDb::IdTextList modes;
    if (auto* services = dynamic_cast<CMovrekAppServices*>(IAppInterface::instance()))
        services->GetLanguageDb().GetPredefinedModes(modes);
    return modes;
}

void FillWithPredefinedModes(QComboBox& combo)
{
    const QSignalBlocker quiet(&combo);
    combo.clear();
    for (const auto& [id, name] : PredefinedModes())
        combo.addItem(name, id);
    if (combo.count() > 0)
        AdjustComboDropWidth(&combo);
    combo.setCurrentIndex(-1);
}

} // namespace RiskAssessmentUI
