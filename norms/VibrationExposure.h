#pragma once

namespace NormativeDialogs {

// Daily vibration exposure A(8) as the vibration directive rates it: the frequency-weighted
// acceleration scaled to an eight-hour reference period. Whole-body exposure takes the
// highest of the three axes with the horizontal ones weighted by 1.4, so the dominant axis
// always carries its factor.
class VibrationExposure
{
public:
    enum class Axis { X, Y, Z };

    struct WholeBody
    {
        double A8 = 0.0;
        // The axis whose weighted value gives A(8); on a tie the vertical axis first.
        Axis Dominant = Axis::Z;
        // The weighted value of that axis before the time scaling.
        double Weighted = 0.0;
    };

    // The limits the engineer compares with: the exposure limit and action values.
    static constexpr double HandArmLimitValue = 5.0;
    static constexpr double HandArmActionValue = 2.5;
    static constexpr double WholeBodyLimitValue = 1.15;
    static constexpr double WholeBodyActionValue = 0.5;
    static constexpr double HorizontalFactor = 1.4;
    static constexpr double ReferenceHours = 8.0;

    // ahw in m/s², T in hours; negative inputs count as 0.
    static double HandArm(double hours, double ahw);
    static WholeBody WholeBodyExposure(double hours, double awx, double awy, double awz);
    // A value equal to its limit is within it.
    static bool Exceeds(double value, double limit) { return value > limit; }
};

} // namespace NormativeDialogs
