#pragma once

namespace NormativeDialogs {

class CalculatorRegistry;

// Registers the calculators that document a measure rather than compute a distance: the
// information page ("CInfoDlg") and the drive safety functions ("IEC-61800-5-2").
void RegisterInformationCalculators(CalculatorRegistry& registry);

} // namespace NormativeDialogs
