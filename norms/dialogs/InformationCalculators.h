#pragma once

namespace NormativeDialogs {

class CalculatorRegistry;

// Registers the calculators that document a measure rather than compute a distance: the
// information page ("CInfoDlg"), the drive safety functions ("IEC-61800-5-2") and the hazardous
// substances of the hazard ("CEN626Dlg", the wizard's calculator of the formula "EN-626").
void RegisterInformationCalculators(CalculatorRegistry& registry);

} // namespace NormativeDialogs
