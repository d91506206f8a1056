#include "norms/ChemicalExposure.h"

#include "riskdata/ExpData.h"
#include "riskdata/RiskData.h"
#include "riskdata/SustanciaData.h"

using RisksAssessmentSpace::SustanciaData;

namespace NormativeDialogs {

// A hazard's stored units are these and no others.
static_assert(RisksAssessmentSpace::RiskData::LargestConcentrationUnit == ChemicalExposure::FibresPerCc);
static_assert(RisksAssessmentSpace::RiskData::LargestTimeUnit == ChemicalExposure::Minutes);

namespace {
// The reference period of the basis, in the time unit of the periods.
double chemicalReferencePeriod(int timeUnits, ChemicalExposure::Basis basis)
{
    const bool minutes = timeUnits == ChemicalExposure::Minutes;
    if (basis == ChemicalExposure::Basis::Daily)
        return minutes ? 8.0 * 60.0 : 8.0;
    return minutes ? 15.0 : 15.0 / 60.0;
}

double chemicalLimitValue(const SustanciaData& substance, bool ppm, ChemicalExposure::Basis basis)
{
    if (basis == ChemicalExposure::Basis::Daily)
        return ppm ? substance.GetVLAEDppm() : substance.GetVLAEDmg();
    return ppm ? substance.GetVLAECppm() : substance.GetVLAECmg();
}
} // namespace

double ChemicalExposure::Exposure(const Exposures& periods, int substanceIndex, int timeUnits, Basis basis)
{
    double dose = 0.0;
    for (const auto& period : periods)
        dose += double(period->GetTime()) * double(period->GetCiAt(substanceIndex));
    return dose / chemicalReferencePeriod(timeUnits, basis);
}

double ChemicalExposure::WeeklyValue(int periodCount, double dailyExposure)
{
    return periodCount * dailyExposure / 5.0;
}

double ChemicalExposure::ToPpm(double mgPerM3, double molecularWeight)
{
    return mgPerM3 * MolarVolume / molecularWeight;
}

double ChemicalExposure::ToMgPerM3(double ppm, double molecularWeight)
{
    return ppm * molecularWeight / MolarVolume;
}

std::optional<double> ChemicalExposure::Limit(const SustanciaData& substance, int ciUnits, Basis basis)
{
    if (ciUnits != MgPerM3 && ciUnits != Ppm)
        return std::nullopt;
    const double limit = chemicalLimitValue(substance, ciUnits == Ppm, basis);
    return IsGiven(limit) ? std::optional<double>(limit) : std::nullopt;
}

std::optional<double> ChemicalExposure::CombinedIndex(const Substances& substances, int ciUnits, Basis basis)
{
    if (substances.size() < 2)
        return std::nullopt;
    std::optional<double> index;
    for (const auto& substance : substances) {
        const auto limit = Limit(*substance, ciUnits, basis);
        if (!limit)
            continue;
        const double exposure = basis == Basis::Daily ? substance->GetED() : substance->GetEC();
        index = index.value_or(0.0) + exposure / *limit;
    }
    return index;
}

bool ChemicalExposure::NeedsConversion(const SustanciaData& substance, int ciUnits, int timeUnits)
{
    if (ciUnits != MgPerM3 && ciUnits != Ppm)
        return false;
    return !Limit(substance, ciUnits, BasisOf(timeUnits));
}

ChemicalExposure::MissingLimits ChemicalExposure::DeriveMissingLimits(SustanciaData& substance,
                                                                      double molecularWeight)
{
    MissingLimits missing;
    const auto derive = [&](double ppm, double mg, auto setPpm, auto setMg, bool& ppmMissing, bool& mgMissing) {
        if (!IsGiven(ppm)) {
            if (IsGiven(mg))
                (substance.*setPpm)(ToPpm(mg, molecularWeight));
            else
                ppmMissing = true;
        }
        if (!IsGiven(mg)) {
            if (IsGiven(ppm))
                (substance.*setMg)(ToMgPerM3(ppm, molecularWeight));
            else
                mgMissing = true;
        }
    };
    derive(substance.GetVLAEDppm(), substance.GetVLAEDmg(), &SustanciaData::SetVLAEDppm, &SustanciaData::SetVLAEDmg,
           missing.dailyPpm, missing.dailyMg);
    derive(substance.GetVLAECppm(), substance.GetVLAECmg(), &SustanciaData::SetVLAECppm, &SustanciaData::SetVLAECmg,
           missing.shortTermPpm, missing.shortTermMg);
    return missing;
}

QString ChemicalExposure::UnitText(int ciUnits)
{
    switch (ciUnits) {
    case MgPerM3:
        return QStringLiteral(" mg/m3");
    case Ppm:
        return QStringLiteral(" ppm");
    case FibresPerCc:
        return QStringLiteral(" fib/cc");
    default:
        return {};
    }
}

} // namespace NormativeDialogs
