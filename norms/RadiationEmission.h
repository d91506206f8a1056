#pragma once

// Emission categories of radiation from machinery (EN 12198-1): 0 no restriction, 1 some
// restrictions, 2 special restrictions. Each upper bound belongs to its category.
namespace NormativeDialogs::RadiationEmission {

// The radiation types of the reference table by their ids.
enum Type : int {
    Ultraviolet = 1,
    BlueLight = 2,
    Infrared = 3,
    Fields = 4,
};

// No category (not computed).
inline constexpr int NotComputed = -1;
// Blue light is rated by its radiance from this source angle (mrad, whole) on.
inline constexpr int RadianceFromAngle = 11;

// Whether blue light at the source angle (mrad, truncated) is rated by its radiance.
bool RatedByRadiance(float angle);
// The category of an effective irradiance (W/m²) of type 1, 2 or 3; NotComputed for another.
int CategoryOfIrradiance(int type, float irradiance);
// The category of an effective blue-light radiance (W/(m²·sr)).
int CategoryOfRadiance(float radiance);

} // namespace NormativeDialogs::RadiationEmission
