#pragma once

#include <QList>

namespace NormativeDialogs {

// The rating of a workplace's daily noise exposure LEX,8h (dB(A)) and peak (dB(C)) against
// the action values of the noise directive. Reaching an action value is not exceeding it,
// so 80 dB(A) and a peak of 135 dB(C) still need nothing.
class NoiseExposure
{
public:
    enum class Band { BelowLower, Lower, Upper, High };

    struct Rating
    {
        Band LevelBand = Band::BelowLower;
        bool PeakExceeded = false;
        // The sound power level of the machine is to be declared.
        bool SoundPowerRequired = false;
        // Whether the hazard applies: some value is exceeded.
        bool Applies = false;
        // The ids of the measure texts that apply, in the order they are listed.
        QList<int> MeasureIds;
    };

    static constexpr int LowerActionValue = 80;
    static constexpr int UpperActionValue = 85;
    static constexpr int HighLevel = 90;
    static constexpr int PeakActionValue = 135;

    static Band BandOf(int level);
    static QList<int> MeasuresOf(Band band);
    static Rating Rate(int level, int peak);
};

} // namespace NormativeDialogs
