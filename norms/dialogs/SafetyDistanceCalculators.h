#pragma once

namespace NormativeDialogs {

class CalculatorRegistry;

// The protective-device distance calculators: "EN-999" makes the one of the device kind the
// option's second operation names, and none for another kind.
void RegisterSafetyDistanceCalculators(CalculatorRegistry& registry);

} // namespace NormativeDialogs
