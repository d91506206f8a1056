#include "norms/dialogs/GuardCalculators.h"

#include "norms/CalculatorRegistry.h"
#include "norms/dialogs/CEN13855_1Dlg.h"
#include "norms/dialogs/CEN13855_2Dlg.h"
#include "norms/dialogs/CEN13855_3Dlg.h"
#include "norms/dialogs/CEN13855_4Dlg.h"
#include "norms/dialogs/CEN294Dlg.h"
#include "norms/dialogs/CEN294_3Dlg.h"
#include "norms/dialogs/CEN294_4Dlg.h"
#include "norms/dialogs/CEN349Dlg.h"
#include "norms/dialogs/CEN547_3Dlg.h"
#include "norms/dialogs/CEN842Dlg.h"
#include "norms/dialogs/CEN811_A1Dlg.h"

namespace NormativeDialogs {

namespace {
CalculatorRegistry::Factory openings()
{
    return [](QWidget* parent, CalculatorRegistry::Values* values, CalculatorRegistry::Values*, const QString&) {
        return std::unique_ptr<ITableOpCalculator>(std::make_unique<CEN294_4Dlg>(parent, values, false));
    };
}
} // namespace

void RegisterGuardCalculators(CalculatorRegistry& registry)
{
    registry.Register(QStringLiteral("EN-13855-1"), CalculatorRegistry::WithValues<CEN13855_1Dlg>());
    registry.Register(QStringLiteral("EN-13855-2"), CalculatorRegistry::WithValues<CEN13855_2Dlg>());
    registry.Register(QStringLiteral("EN-13855-3"), CalculatorRegistry::WithValues<CEN13855_3Dlg>());
    registry.Register(QStringLiteral("EN-13855-4"), CalculatorRegistry::WithValues<CEN13855_4Dlg>());
    registry.Register(QStringLiteral("EN-294-3"), CalculatorRegistry::WithValues<CEN294_3Dlg>());
    registry.Register(QStringLiteral("EN-294-4"), openings());
    registry.Register(QStringLiteral("EN-811-1"), openings());
    registry.Register(QStringLiteral("EN-294"), CalculatorRegistry::WithValues<CEN294Dlg>());
    registry.Register(QStringLiteral("EN-349"), CalculatorRegistry::WithValues<CEN349Dlg>());
    registry.Register(QStringLiteral("EN-811-A1"), CalculatorRegistry::WithValues<CEN811_A1Dlg>());
    registry.Register(QStringLiteral("EN-547"), CalculatorRegistry::WithValues<CEN547_3Dlg>());
    // The signals are a formula option: the wizard asks for them by the class name.
    registry.Register(QStringLiteral("CEN842Dlg"), CalculatorRegistry::WithValues<CEN842Dlg>());
}

} // namespace NormativeDialogs
