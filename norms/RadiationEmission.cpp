#include "norms/RadiationEmission.h"

namespace NormativeDialogs::RadiationEmission {

namespace {

// The upper bounds of categories 0 and 1; single precision, as the values entered.
struct Bounds
{
    float category0;
    float category1;
};

int categoryWithin(float value, const Bounds& bounds)
{
    if (value <= bounds.category0)
        return 0;
    return value <= bounds.category1 ? 1 : 2;
}

} // namespace

bool RatedByRadiance(float angle)
{
    return int(angle) >= RadianceFromAngle;
}

int CategoryOfIrradiance(int type, float irradiance)
{
    switch (type) {
    case Ultraviolet: return categoryWithin(irradiance, {0.0001f, 0.001f});
    case BlueLight: return categoryWithin(irradiance, {0.001f, 0.01f});
    case Infrared: return categoryWithin(irradiance, {33.0f, 100.0f});
    default: return NotComputed;
    }
}

int CategoryOfRadiance(float radiance)
{
    return categoryWithin(radiance, {10.0f, 100.0f});
}

} // namespace NormativeDialogs::RadiationEmission
