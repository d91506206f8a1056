#pragma once

namespace NormativeDialogs {

class CalculatorRegistry;

// Registers the wizard's calculators of vibration measures ("EN-1032") and of measures
// against unexpected start-up ("EN-1037").
void RegisterExposureCalculators(CalculatorRegistry& registry);

} // namespace NormativeDialogs
