#include "norms/dialogs/InformationCalculators.h"

#include "norms/CalculatorRegistry.h"
#include "norms/dialogs/CInfoDlg.h"

namespace NormativeDialogs {

void RegisterInformationCalculators(CalculatorRegistry& registry)
{
    registry.Register(QStringLiteral("CInfoDlg"), CalculatorRegistry::WithValues<CInfoDlg>());
}

} // namespace NormativeDialogs
