#pragma once

namespace NormativeDialogs {

class CalculatorRegistry;

// Registers every norm calculator the program ships, under the names the corrective-measure
// wizard asks for.
void RegisterNormCalculators(CalculatorRegistry& registry);

} // namespace NormativeDialogs
