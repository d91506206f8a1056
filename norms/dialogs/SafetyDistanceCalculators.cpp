#include "norms/dialogs/SafetyDistanceCalculators.h"

#include "norms/CalculatorRegistry.h"
#include "norms/dialogs/CEN999Dlg.h"
#include "norms/dialogs/CEN999Multi.h"

#include <map>

namespace NormativeDialogs {

namespace {

using SafetyDistanceValues = CalculatorRegistry::Values;
using DeviceDialogMaker = std::unique_ptr<ITableOpCalculator> (*)(QWidget*, SafetyDistanceValues*,
                                                                  SafetyDistanceValues*);

// Each device dialog takes the measure's two collections: its own values and the reaching-over
// sub-calculation's.
template <class Dialog>
std::unique_ptr<ITableOpCalculator> makeDeviceDialog(QWidget* parent, SafetyDistanceValues* values,
                                                     SafetyDistanceValues* values2)
{
    return std::make_unique<Dialog>(parent, values, values2);
}

// The device kinds by the second operation of an "EN-999" option.
const std::map<QString, DeviceDialogMaker>& deviceKinds()
{
    static const std::map<QString, DeviceDialogMaker> kinds = {
        {QStringLiteral("COMPACT"), makeDeviceDialog<CEN999Dlg>},
        {QStringLiteral("MULTI"), makeDeviceDialog<CEN999Multi>},
    };
    return kinds;
}

} // namespace

void RegisterSafetyDistanceCalculators(CalculatorRegistry& registry)
{
    registry.Register(QStringLiteral("EN-999"),
                      [](QWidget* parent, SafetyDistanceValues* values, SafetyDistanceValues* values2,
                         const QString& operation2) -> std::unique_ptr<ITableOpCalculator> {
                          const auto kind = deviceKinds().find(operation2);
                          return kind == deviceKinds().end() ? nullptr : kind->second(parent, values, values2);
                      });
}

} // namespace NormativeDialogs
