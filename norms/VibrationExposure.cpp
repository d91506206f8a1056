#include "norms/VibrationExposure.h"

#include <algorithm>
#include <cmath>

namespace NormativeDialogs {

namespace {

double timeScale(double hours)
{
    return std::sqrt(std::max(hours, 0.0) / VibrationExposure::ReferenceHours);
}

} // namespace

double VibrationExposure::HandArm(double hours, double ahw)
{
    return std::max(ahw, 0.0) * timeScale(hours);
}

VibrationExposure::WholeBody VibrationExposure::WholeBodyExposure(double hours, double awx, double awy, double awz)
{
    const double x = HorizontalFactor * std::max(awx, 0.0);
    const double y = HorizontalFactor * std::max(awy, 0.0);
    const double z = std::max(awz, 0.0);
    WholeBody result;
    result.Weighted = z;
    if (y > result.Weighted) {
        result.Dominant = Axis::Y;
        result.Weighted = y;
    }
    if (x > result.Weighted) {
        result.Dominant = Axis::X;
        result.Weighted = x;
    }
    result.A8 = result.Weighted * timeScale(hours);
    return result;
}

} // namespace NormativeDialogs
