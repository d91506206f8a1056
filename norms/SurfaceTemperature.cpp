#include "norms/SurfaceTemperature.h"

#include <algorithm>
#include <limits>

namespace NormativeDialogs::SurfaceTemperature {

int Celsius(float entered, bool fahrenheit)
{
    // The edit's range ends where a float passes the largest int.
    const double bounded = std::clamp(double(entered), double(std::numeric_limits<int>::min()),
                                      double(std::numeric_limits<int>::max()));
    const int whole = int(bounded);
    if (!fahrenheit)
        return whole;
    return int((float(whole) - 32.0f) / 1.8f);
}

bool NeedsMeasures(int celsius, const Threshold& threshold)
{
    return celsius >= std::min(threshold.maxTemp, threshold.minTemp);
}

} // namespace NormativeDialogs::SurfaceTemperature
