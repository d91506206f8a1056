#pragma once

#include "plcalc/PLTypes.h"
#include "plcalc/SBError.h"

#include <QString>

#include <vector>

namespace PerformanceLevelCalculation {

class BElement;
class PLChannelInterface;
class PLCommonSubsystemData;

// One PL subsystem, whichever model holds it. The plug-in modules call the operations
// through this table, so their order is fixed. The computations below turn channels into
// the subsystem's MTTFd and DCavg by category and end in the Annex K look-up; each
// takes the subsystem's own data explicitly.
class PLSubsystemInterface
{
public:
    PLSubsystemInterface() = default;
    PLSubsystemInterface(const PLSubsystemInterface&) = default;
    PLSubsystemInterface& operator=(const PLSubsystemInterface&) = default;
    virtual ~PLSubsystemInterface() = default;

    virtual sbCategories GetCategory() const = 0;
    // The test channel in category 2.
    virtual PLChannelInterface* GetSecondChannel() = 0;
    virtual const PLChannelInterface* GetSecondChannel() const = 0;
    virtual PLChannelInterface* GetFirstChannel() = 0;
    virtual const PLChannelInterface* GetFirstChannel() const = 0;
    virtual PLChannelInterface* GetTestChannel() = 0;
    virtual const PLChannelInterface* GetTestChannel() const = 0;
    virtual void DeleteChannels() = 0;
    virtual int IsMTTFdDirect() const = 0;
    virtual double GetChDCAvg() const = 0;
    virtual double GetDirectDCAvg() const = 0;
    virtual QString GetDCAvgReason() const = 0;
    virtual sbDCFrom GetDCFrom() const = 0;
    virtual void SetDCFrom(sbDCFrom source) = 0;
    virtual void SetDirectDCAvg(double value) = 0;
    virtual void SetChannelsDCAvg(double value) = 0;
    virtual double GetDirectMTTFd() const = 0;
    virtual void SetDirectMTTFd(double years) = 0;
    virtual void SetDCAvgReason(const QString& text) = 0;
    virtual void SetFaultExclusion(int flag) = 0;
    virtual void SetMTTFdFrom(sbMTTFdFrom source) = 0;
    virtual sbMTTFdFrom GetMTTFdFrom() const = 0;
    virtual double GetChannelsMTTFd() const = 0;
    virtual PLCommonSubsystemData* GetSubsystemData() = 0;
    virtual operator PLCommonSubsystemData&() const = 0;
    virtual std::vector<BElement*> GetElements(long context) = 0;

    // Refreshes the blocks when asked, then the channels' MTTFd and DCavg and the PL
    // letter; a fault-excluded subsystem gets its category's letter and counts with no
    // PFH, keeping a PFH the user entered for when the exclusion is lifted.
    int ReCalculate(PLCommonSubsystemData& data, int recalcBlocks, long context);
    // 1 when the channels gave an MTTFd (B, 1, 2 capped at 100 years; 3 and 4 the
    // symmetrised MTTFd of two channels capped at 100 or 2500 years).
    int ComputeMMTFdCh(PLCommonSubsystemData& data, long context);
    // 1 when a DCavg was stored; categories B and 1 have none.
    int ComputeDCAvgCh(PLCommonSubsystemData& data, long context);
    int IsFaultExclusion(const PLCommonSubsystemData& data, long context) const;
    // 1 when the channels the category uses hold no block.
    int IsEmptyArchitecture() const;
    int GetChannelsElementCount() const;
    // Appends the findings of the checks that flags enable, in the order of ISO 13849-1's
    // requirements, and sets the correct and warning flags of data; 1 when correct.
    int Verify(PLCommonSubsystemData& data, sbVerifyFlags flags, std::vector<SBError>& errors, long context);

private:
    void recalculateBlocks(long context);
    int mttfdOfChannels(PLCommonSubsystemData& data, long context, bool blocksRecalculated);
    int dcAvgOfChannels(PLCommonSubsystemData& data, long context, bool computeChannelsMTTFd);
    int verifyCategoryRequirements(PLCommonSubsystemData& data, sbVerifyFlags flags, std::vector<SBError>& errors,
                                   long context) const;
    int verifyChannels(PLCommonSubsystemData& data, std::vector<SBError>& errors, long context);
};

} // namespace PerformanceLevelCalculation
