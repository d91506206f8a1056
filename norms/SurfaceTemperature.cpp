#include "norms/SurfaceTemperature.h"

#include <algorithm>
#include <limits>

namespace NormativeDialogs::SurfaceTemperature {

int Celsius(float entered, bool fahrenheit)
{
    // The edit's range ends where a float passes the largest int.
    const double bounded = std::clamp(double(entered), double(std::numeric_limits<int>::min()),
                                      double(std::numeric_limits<int>::max()));
    if (!fahrenheit)
        return int(bounded);
    // Truncated once, after the conversion: 123.9 °F is 51.06 °C and reaches a threshold of 51,
    // where truncating the degrees Fahrenheit first gave 50. Times 5 / 9 keeps whole results whole.
    return int((bounded - 32.0) * 5.0 / 9.0);
}

bool NeedsMeasures(int celsius, const Threshold& threshold)
{
    return celsius >= std::min(threshold.maxTemp, threshold.minTemp);
}

} // namespace NormativeDialogs::SurfaceTemperature
