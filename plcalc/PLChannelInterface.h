#pragma once

#include "plcalc/FunctionRef.h"
#include "plcalc/SBError.h"
#include "serialization/NodeWriter.h"

#include <QString>

#include <vector>

namespace PerformanceLevelCalculation {

class BElement;
class PLBlockInterface;
class PLCommonSubsystemData;

// One channel of a PL subsystem: a chain of blocks in series. The plug-in modules call
// the operations through this table, so their order is fixed.
class PLChannelInterface
{
public:
    // A channel above this MTTFd is trimmed for the look-up (category 4 allows more).
    static constexpr double MTTFdLimit = 100.0;
    static constexpr double MTTFdLimitCat4 = 2500.0;

    PLChannelInterface() = default;
    PLChannelInterface(const PLChannelInterface&) = default;
    PLChannelInterface& operator=(const PLChannelInterface&) = default;
    virtual ~PLChannelInterface() = default;

    // Null for a channel without blocks.
    virtual PLBlockInterface* GetFirstBlock() = 0;
    virtual int IsTestCh() const = 0;
    virtual int IsTrimmed() const = 0;
    virtual double GetMTTFd() const = 0;
    virtual void SetTrimmed(int trimmed) = 0;
    virtual void SetTest(int test) = 0;
    virtual void SetMTTFd(double years) = 0;
    // Calls visit with each block of the channel, in series order.
    virtual void ForEachBlock(FunctionRef<void(PLBlockInterface&)> visit) = 0;
    virtual std::vector<BElement*> GetElements(long context) = 0;
    virtual int IsEmpty() const = 0;
    virtual int IsFaultExclusion(long context) const = 0;
    virtual void DeleteBlocks() = 0;
    virtual int GetElementCount() const = 0;
    virtual int GetBlockCount() const = 0;

    std::vector<PLBlockInterface*> ToVectorOfBlockInterfaces();

    // MTTFd = 1 / sum(1 / MTTFd) over the blocks that are not fault-excluded, stored
    // uncapped; 1 when computed, which leaves a positive MTTFd and is the only way to
    // leave one. Every block's MTTFd from its elements is refreshed, except that of the
    // blocks taking it from their elements when the caller has just refreshed those.
    int ComputeMTTFd(int category, long context, bool elementsMTTFdCurrent = false);
    // The MTTFd-weighted mean DC of the blocks that are not fault-excluded; 0 when none.
    double ComputeDCAvg(long context);
    // The number of elements given the layout element id.
    int PropagateLayoutId(long layoutElementId);

    // Appends the channel's findings under the name given, then with verifyComponents its
    // blocks'; a warning among those marks the subsystem. In category 2 the test channel
    // is compared with the partner, its functional channel. 1 when the channel is correct.
    int Verify(PLCommonSubsystemData& data, PLChannelInterface* partner, int verifyComponents,
               const QString& channelName, std::vector<SBError>& errors, long context);
    // 1 when every block is correct.
    int VerifyComponents(std::vector<SBError>& errors, long context);
    // The Performance Level XML export of the channel under the number given.
    int SaveAsXML(XMLDocument& doc, XMLNode& parent, int number, long context);
};

} // namespace PerformanceLevelCalculation
