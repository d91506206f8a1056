#pragma once

#include <QString>

// Figures as views, reports and exports show them, whatever the user's locale.
namespace NumberText {

// A whole figure with all its digits (2000000, as 1234567 shows), any other in the shortest
// form that gives the same number back: "2e+06" would read as an estimate to an engineer,
// and six digits would change 1234567 into a figure nothing was computed from.
QString Shortest(double value);

// A single-precision figure as Shortest shows it, from the digits the single itself needs:
// widened to a double first, 1.5e-08 would read 1.500000053056283e-08.
QString ShortestSingle(float value);

// Operations per year where only a whole number has room, rounded up: more operations give
// the lower MTTFd, so the figure read is never better than the one computed from.
QString OperationsRoundedUp(double operations);

} // namespace NumberText
