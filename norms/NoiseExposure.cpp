#include "norms/NoiseExposure.h"

namespace NormativeDialogs {

NoiseExposure::Band NoiseExposure::BandOf(int level)
{
    if (level > HighLevel)
        return Band::High;
    if (level > UpperActionValue)
        return Band::Upper;
    if (level > LowerActionValue)
        return Band::Lower;
    return Band::BelowLower;
}

QList<int> NoiseExposure::MeasuresOf(Band band)
{
    switch (band) {
    case Band::Lower:
        return {1, 2, 3};
    case Band::Upper:
        return {1, 2, 4};
    case Band::High:
        return {4, 5, 6, 7};
    case Band::BelowLower:
        break;
    }
    return {};
}

NoiseExposure::Rating NoiseExposure::Rate(int level, int peak)
{
    Rating rating;
    rating.LevelBand = BandOf(level);
    rating.PeakExceeded = peak > PeakActionValue;
    rating.SoundPowerRequired = rating.LevelBand != Band::BelowLower;
    rating.Applies = rating.SoundPowerRequired || rating.PeakExceeded;
    // A peak above its action value under a quiet average level calls for the measures of
    // the lower band: the peak is what makes them due.
    rating.MeasureIds = MeasuresOf(rating.PeakExceeded && rating.LevelBand == Band::BelowLower ? Band::Lower
                                                                                                : rating.LevelBand);
    return rating;
}

} // namespace NormativeDialogs
