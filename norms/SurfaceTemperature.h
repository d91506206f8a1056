#pragma once

// Contact with hot surfaces (ISO 13732-1, formerly EN 563): the measured temperature against
// the burn threshold of the surface's material and the contact time.
namespace NormativeDialogs::SurfaceTemperature {

// A burn threshold in whole degrees Celsius; one value when both are equal.
struct Threshold
{
    int maxTemp = 0;
    int minTemp = 0;
};

// The entered temperature in whole degrees Celsius, truncated toward zero; Fahrenheit is
// converted before it is truncated.
int Celsius(float entered, bool fahrenheit);
// Reaching the lower end of the threshold already burns.
bool NeedsMeasures(int celsius, const Threshold& threshold);

} // namespace NormativeDialogs::SurfaceTemperature
