#pragma once

#include <cmath>

namespace PerformanceLevelCalculation {

// The MTTFd parameters of an element or a block, in years. Its owners declare these
// members under their own XML keys. The option is the owner's: an element takes the
// direct MTTFd (0) or the one from B10d (1); a block its elements' (0) or the direct one (1).
class PLMTTFdData
{
public:
    PLMTTFdData() = default;
    PLMTTFdData(const PLMTTFdData&) = default;
    PLMTTFdData& operator=(const PLMTTFdData&) = default;
    virtual ~PLMTTFdData() = default;

    virtual double GetMT() const { return MissionTime; }
    virtual int IsFaultExclusion() const { return FaultExclusion; }

    int GetMTTFdOpt() const { return MTTFdOption; }
    void SetMTTFdOpt(int option) { MTTFdOption = option; }
    void SetFaultExclusion(int flag) { FaultExclusion = flag; }
    void SetMT(double years) { MissionTime = years; }
    double GetDFT() const { return DangerousFailureTime; }
    void SetDFT(double value) { DangerousFailureTime = value; }
    double GetMTTFdDirect() const { return DirectMTTFd; }
    void SetMTTFdDirect(double years) { DirectMTTFd = years; }
    // One member: an element keeps its MTTFd from B10d in it, a block its elements'.
    double GetMTTFdB10d() const { return DerivedMTTFd; }
    double GetMTTFdElements() const { return DerivedMTTFd; }
    void SetMTTFdFromB10d(double years) { DerivedMTTFd = years; }
    void SetMTTFdFromElements(double years) { DerivedMTTFd = years; }

protected:
    void DeepCopy(const PLMTTFdData& source) { *this = source; }

    // Addresses for the owners' XML declarations.
    int MTTFdOption = 0;
    int FaultExclusion = 0;
    double MissionTime = 20.0;
    double DangerousFailureTime = 0.0;
    double DirectMTTFd = 3.0;
    double DerivedMTTFd = 3.0;
};

// The MTTFd of parts in series from the sum of their 1 / MTTFd. Only rounding noise lifts it
// to the whole year above: seven parts of 210 years are 30 years, the lowest high MTTFd,
// where the plain quotient falls an ulp short and would lose category 1 its table.
inline double SeriesMTTFd(double rate)
{
    constexpr double RelativeRounding = 1e-12;
    const double mttfd = 1.0 / rate;
    const double whole = std::ceil(mttfd);
    return whole - mttfd <= mttfd * RelativeRounding ? whole : mttfd;
}

} // namespace PerformanceLevelCalculation
