#pragma once

#include <QString>

// How the validation reports mark a status cell: in colour with the pass and fail texts, or as
// a blank form with white cells and no texts. One state for the module, set at the start of
// the element and safety-function reports; the corrective-measure report uses it as it is.
namespace StatusMarking {

// Colour indexes of the report colour list.
inline constexpr int MarkedPassColour = 4;
inline constexpr int MarkedFailColour = 1;
inline constexpr int BlankColour = 3;

void SetMarked(bool marked);
bool IsMarked();
int PassColour();
int FailColour();
// The pass and fail texts of the language database while marked; empty for a blank form.
QString PassText();
QString FailText();

} // namespace StatusMarking
