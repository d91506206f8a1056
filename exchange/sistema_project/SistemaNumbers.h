#pragma once

#include <QString>

// Number texts of the SISTEMA project file: the C library's printf forms ("%f", "%.2f",
// "%g", "%G", "%E") in the C locale, whatever locale the program runs in, as SISTEMA reads them.
namespace SistemaNumbers {

QString Format(const char* format, double value);
// "%G" where its six digits give the value back, else the "%G" form with as many digits as
// that takes: six would change a B10d of 1234567 into the 1234570 SISTEMA then computes from.
QString EveryDigitG(double value);
// A fraction from a percent with the form; a value that is not a number gives "0.000000".
QString Fraction(const char* format, double percent);
// An MTTFd in years, never below 3 (a value that is not a number stays as printed), with "%G".
QString AtLeastThreeYears(double years);
// The failure rate that SISTEMA derives from an MTTFd in years, with "%G".
QString Lambda(double mttfdYears);

} // namespace SistemaNumbers
