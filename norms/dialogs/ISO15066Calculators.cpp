#include "norms/dialogs/ISO15066Calculators.h"

#include "norms/CalculatorRegistry.h"
#include "norms/dialogs/CEN15066Dlg.h"
#include "norms/dialogs/CEN15066QSDlg.h"

namespace NormativeDialogs {

void RegisterISO15066Calculators(CalculatorRegistry& registry)
{
    // Both start from the hazard's contact data, never from saved inputs.
    registry.Register(QStringLiteral("EN-15066"),
                      [](QWidget* parent, CalculatorRegistry::Values*, CalculatorRegistry::Values*,
                         const QString& operation2) -> std::unique_ptr<ITableOpCalculator> {
                          if (operation2.compare(QLatin1String("QS"), Qt::CaseInsensitive) == 0)
                              return std::make_unique<CEN15066QSDlg>(parent);
                          return std::make_unique<CEN15066Dlg>(parent);
                      });
}

} // namespace NormativeDialogs
