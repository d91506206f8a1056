#include "norms/dialogs/ExposureCalculators.h"

#include "norms/CalculatorRegistry.h"
#include "norms/dialogs/CEN1032VibCuerpoDlg.h"
#include "norms/dialogs/CEN1037Dlg.h"

namespace NormativeDialogs {

namespace {

template <class Dialog>
CalculatorRegistry::Factory withValues()
{
    return [](QWidget* parent, CalculatorRegistry::Values* values, CalculatorRegistry::Values*, const QString&) {
        return std::unique_ptr<ITableOpCalculator>(std::make_unique<Dialog>(parent, values));
    };
}

} // namespace

void RegisterExposureCalculators(CalculatorRegistry& registry)
{
    registry.Register(QStringLiteral("EN-1032"), withValues<CEN1032VibCuerpoDlg>());
    registry.Register(QStringLiteral("EN-1037"), withValues<CEN1037Dlg>());
}

} // namespace NormativeDialogs
