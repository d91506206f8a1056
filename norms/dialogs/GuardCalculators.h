#pragma once

namespace NormativeDialogs {

class CalculatorRegistry;

// Registers the calculators of guard distances, reach distances, crushing gaps, access openings
// and danger signals under the
// names the corrective-measure wizard asks for ("EN-13855-3", "EN-294-4", "EN-811-1", "EN-349"...).
void RegisterGuardCalculators(CalculatorRegistry& registry);

} // namespace NormativeDialogs
