#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace RisksAssessmentSpace {
class ExpData;
class SustanciaData;
} // namespace RisksAssessmentSpace

namespace NormativeDialogs {

// A worker's exposure to a mixture of chemical agents over a working day: the daily
// exposure ED (8 h reference period), the short-term exposure EC (15 min reference period),
// their comparison with the agents' limit values VLA-ED and VLA-EC, and the additive
// indices of the mixture. Concentrations and limits are in the hazard's concentration unit,
// period times in its time unit.
class ChemicalExposure
{
public:
    enum ConcentrationUnit : int { MgPerM3 = 0, Ppm = 1, FibresPerCc = 2 };
    enum TimeUnit : int { Hours = 0, Minutes = 1 };
    // The reference period a value or limit belongs to.
    enum class Basis { Daily, ShortTerm };

    using Exposures = std::vector<std::unique_ptr<RisksAssessmentSpace::ExpData>>;
    using Substances = std::vector<std::unique_ptr<RisksAssessmentSpace::SustanciaData>>;

    // Molar volume of an ideal gas at 20 °C and 101.3 kPa, in l/mol.
    static constexpr double MolarVolume = 24.04;
    // Without a short-term limit, excursions are bounded by these multiples of VLA-ED.
    static constexpr double ExcursionFactor30Min = 3.0;
    static constexpr double ExcursionFactorPeak = 5.0;

    static Basis BasisOf(int timeUnits) { return timeUnits == Minutes ? Basis::ShortTerm : Basis::Daily; }

    // Σ c·t over the periods divided by the reference period (8 h or 15 min), the times read
    // in timeUnits; c is the concentration of the substance at that position in each period.
    static double Exposure(const Exposures& periods, int substanceIndex, int timeUnits, Basis basis);
    // Weekly value of a daily exposure over that many periods: periods × ED / 5.
    static double WeeklyValue(int periodCount, double dailyExposure);

    static double ToPpm(double mgPerM3, double molecularWeight);
    static double ToMgPerM3(double ppm, double molecularWeight);

    // Tables mark a limit they do not give with -1; a missing value reads as 0, which is no
    // limit either.
    static bool IsGiven(double limit) { return limit > 0.0; }
    // The substance's limit of the basis in the unit; none for fibres and for a limit not given.
    static std::optional<double> Limit(const RisksAssessmentSpace::SustanciaData& substance, int ciUnits,
                                       Basis basis);
    // An exposure at its limit is within it.
    static bool Exceeds(double exposure, double limit) { return exposure > limit; }

    // Σ(ED_i / VLA-ED_i) or Σ(EC_i / VLA-EC_i) of the substances' stored exposures, over the
    // substances that have that limit in the unit. None for fewer than two substances or
    // when no substance has the limit. Each share is weighed against its own limit: a
    // quotient of sums would let a substance at its limit pass beside one far below a large
    // limit.
    static std::optional<double> CombinedIndex(const Substances& substances, int ciUnits, Basis basis);
    // The sum must stay below 1 (the screens say "sum of ED/TWA < 1"): a mixture at 1 has reached
    // its additive limit, unlike a single substance at its own limit.
    static bool CombinedExceeds(double index) { return index >= 1.0; }

    // The limits of the substance that are missing, in the order they are reported.
    struct MissingLimits
    {
        bool dailyPpm = false;
        bool dailyMg = false;
        bool shortTermPpm = false;
        bool shortTermMg = false;
        bool any() const { return dailyPpm || dailyMg || shortTermPpm || shortTermMg; }
    };
    // Whether the limit that the units need is missing, so that a molecular weight is asked.
    static bool NeedsConversion(const RisksAssessmentSpace::SustanciaData& substance, int ciUnits, int timeUnits);
    // Derives each missing limit from its twin in the other unit through the molecular
    // weight; answers the limits that stay missing because their twin is missing too.
    static MissingLimits DeriveMissingLimits(RisksAssessmentSpace::SustanciaData& substance, double molecularWeight);

    // " mg/m3", " ppm", " fib/cc"; empty for any other unit.
    static QString UnitText(int ciUnits);
};

} // namespace NormativeDialogs
