#pragma once

#include "plcalc/BElement.h"
#include "plcalc/Bloque.h"
#include "plcalc/PLChannelListTemplate.h"
#include "plcalc/SubsystemBase.h"

#include <QString>

#include <initializer_list>
#include <limits>

// Elements, blocks and channels of the standard model built from their numbers.
namespace PLTestObjects {

using namespace PerformanceLevelCalculation;

using Channel = PLChannelListTemplate<Bloque>;

// The MTTFd of a part whose faults are all excluded.
constexpr double Infinity = std::numeric_limits<double>::infinity();
// A name for parts whose name does not matter.
inline const QString A = QStringLiteral("A");

inline BElement element(const QString& name, double mttfd, double dc = 0.0, int faultExclusion = 0)
{
    BElement e;
    e.SetName(name);
    e.SetMTTFdFrom(ElementMTTFdDirect);
    e.SetMTTFdDirect(mttfd);
    e.SetDCFrom(ElementDCDirect);
    e.SetDirectDC(dc);
    e.SetFaultExclusion(faultExclusion);
    return e;
}

// An element whose MTTFd follows from its B10d and its operations per year: the safety
// function's and the process's.
inline BElement fromB10d(const QString& name, double b10d, double sfNop, double processCycles = 0.0)
{
    BElement e;
    e.SetName(name);
    e.SetMTTFdFrom(ElementMTTFdFromB10d);
    e.SetB10d(b10d);
    e.SetProcCycles(processCycles);
    e.SetNop(sfNop);
    return e;
}

// A block taking MTTFd and DC from its elements.
inline Bloque block(const QString& name, std::initializer_list<BElement> elements)
{
    Bloque b;
    b.SetName(name);
    for (const BElement& e : elements)
        b.AddElement(e);
    return b;
}

inline Channel channel(std::initializer_list<Bloque> blocks)
{
    Channel c;
    for (const Bloque& b : blocks)
        c.AddBlock(b);
    return c;
}

// A subsystem with the three channels of the standard model; the second channel is the
// test channel in category 2.
class TestSubsystem : public SubsystemBase
{
public:
    Channel first;
    Channel second;
    Channel test;

    PLChannelInterface* GetFirstChannel() override { return &first; }
    const PLChannelInterface* GetFirstChannel() const override { return &first; }
    PLChannelInterface* GetSecondChannel() override { return GetCategory() == Category2 ? &test : &second; }
    const PLChannelInterface* GetSecondChannel() const override
    {
        return GetCategory() == Category2 ? &test : &second;
    }
    PLChannelInterface* GetTestChannel() override { return &test; }
    const PLChannelInterface* GetTestChannel() const override { return &test; }
    void DeleteChannels() override
    {
        first.DeleteBlocks();
        second.DeleteBlocks();
        test.DeleteBlocks();
    }
};

} // namespace PLTestObjects
