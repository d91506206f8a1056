#include "norms/dialogs/InformationCalculators.h"

#include "norms/CalculatorRegistry.h"
#include "norms/dialogs/CEN626Dlg.h"
#include "norms/dialogs/CIEC61800_5_2Dlg.h"
#include "norms/dialogs/CInfoDlg.h"

namespace NormativeDialogs {

void RegisterInformationCalculators(CalculatorRegistry& registry)
{
    registry.Register(QStringLiteral("CInfoDlg"), CalculatorRegistry::WithValues<CInfoDlg>());
    registry.Register(QStringLiteral("IEC-61800-5-2"), CalculatorRegistry::WithValues<CIEC61800_5_2Dlg>());
    registry.Register(QStringLiteral("CEN626Dlg"), CalculatorRegistry::WithValues<CEN626Dlg>());
}

} // namespace NormativeDialogs
