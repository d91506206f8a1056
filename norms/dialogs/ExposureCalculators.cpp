#include "norms/dialogs/ExposureCalculators.h"

#include "norms/CalculatorRegistry.h"
#include "norms/dialogs/CEN1032VibCuerpoDlg.h"
#include "norms/dialogs/CEN1037Dlg.h"

namespace NormativeDialogs {

void RegisterExposureCalculators(CalculatorRegistry& registry)
{
    registry.Register(QStringLiteral("EN-1032"), CalculatorRegistry::WithValues<CEN1032VibCuerpoDlg>());
    registry.Register(QStringLiteral("EN-1037"), CalculatorRegistry::WithValues<CEN1037Dlg>());
}

} // namespace NormativeDialogs
