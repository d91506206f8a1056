#pragma once

namespace NormativeDialogs {

class CalculatorRegistry;

// "EN-15066": the quasi-static contact calculator for the second operation "QS" (in any
// case), the transient one for any other.
void RegisterISO15066Calculators(CalculatorRegistry& registry);

} // namespace NormativeDialogs
