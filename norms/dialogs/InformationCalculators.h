#pragma once

namespace NormativeDialogs {

class CalculatorRegistry;

// Registers the calculators that document a measure rather than compute a distance: the
// information page ("CInfoDlg").
void RegisterInformationCalculators(CalculatorRegistry& registry);

} // namespace NormativeDialogs
