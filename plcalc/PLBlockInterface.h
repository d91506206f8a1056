#pragma once

#include "plcalc/FunctionRef.h"
#include "plcalc/PLTypes.h"
#include "plcalc/SBError.h"
#include "serialization/NodeWriter.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace PerformanceLevelCalculation {

class BElement;

// One block of a PL channel, whichever model holds it. The plug-in modules call the
// operations through this table, so their order is fixed. The computations below are
// written once against them (ISO 13849-1: a block's MTTFd is 1 / sum(1 / MTTFd) of its
// elements, its DC the MTTFd-weighted mean of theirs).
class PLBlockInterface
{
public:
    // A subsystem's recalculation asks every block for its exclusion three more times after
    // recalculating it, and whether it has elements once. While a pass lives, a block answers
    // from the recalculation's own walk.
    // Elements can change through their pointers between passes, so the answer never
    // outlives the pass: each pass has a number of its own, never used again.
    class RecalculationPass
    {
    public:
        RecalculationPass();
        ~RecalculationPass();
        RecalculationPass(const RecalculationPass&) = delete;
        RecalculationPass& operator=(const RecalculationPass&) = delete;

    private:
        std::uint64_t m_outer;
    };

    PLBlockInterface() = default;
    PLBlockInterface(const PLBlockInterface&) = default;
    PLBlockInterface& operator=(const PLBlockInterface&) = default;
    virtual ~PLBlockInterface() = default;

    // The context lets the graphic model pass its element map; the standard model ignores it.
    virtual BElement* GetFirstElement(long context) = 0;
    virtual int VerifyComponents(std::vector<SBError>& errors, long context) = 0;
    virtual int IsEmpty() const = 0;
    virtual int GetElementCount() const = 0;
    virtual void SetShortestMT(int years) = 0;
    virtual int GetShortestMT() const = 0;
    virtual QString GetName() const = 0;
    virtual double GetMT() const = 0;
    virtual double GetMTTFdDirect() const = 0;
    virtual double GetdDC() const = 0;
    virtual double GetMTTFd() const = 0;
    virtual blDCFrom GetDCFrom() const = 0;
    virtual blockMTTFdOpt GetMTTFdFrom() const = 0;
    virtual void SetMTTFdFrom(blockMTTFdOpt source) = 0;
    virtual void SetDCFrom(blDCFrom source) = 0;
    virtual void DeleteElements() = 0;
    virtual int PropagateLayoutId(long layoutElementId) = 0;
    // The block's own flag.
    virtual int IsFaultExclusion() const = 0;
    // Calls visit with each element of the block, in the block's order, until it returns false.
    virtual void ForEachElement(long context, FunctionRef<bool(const BElement&)> visit) const = 0;
    virtual void ForEachElement(long context, FunctionRef<bool(BElement&)> visit) = 0;

    std::vector<const BElement*> GetBlockElements(long context) const;
    std::vector<BElement*> GetBlockElements(long context);

    // 1 when computed; 0 for no elements. Every element fault-excluded gives +infinity.
    int ComputeElementsMTTFd(const std::vector<BElement*>& elements);
    // 1 when a DC was stored: not without elements that can fail.
    int ComputeDCAvgFromElements(const std::vector<BElement*>& elements);
    // With its MTTFd from elements, a block is excluded when all of them are; a direct
    // MTTFd or no elements leave it to the block's own flag.
    int IsFaultExclusion(const std::vector<const BElement*>& elements) const;
    int IsFaultExclusion(const std::vector<BElement*>& elements) const;
    // 1 when both computations that apply succeeded.
    int ReCalculate(const std::vector<BElement*>& elements);
    // The same on the elements the context gives, walked where they are: the recalculation
    // of a whole project runs these for every block, several times.
    int ComputeElementsMTTFd(long context);
    int ComputeDCAvgFromElements(long context);
    int IsFaultExclusion(long context) const;
    int ReCalculate(long context);
    // ComputeElementsMTTFd, then IsFaultExclusion, from one walk over the elements.
    int ComputeElementsMTTFdAndExclusion(long context);
    // 1 when the context gives the block an element; within a pass, from the walk that found
    // the block's exclusion.
    int HasElements(long context) const;
    int AreComponentsCorrect(const std::vector<BElement*>& elements) const;
    int HasWarnings(const std::vector<BElement*>& elements) const;
    int IsMTTFdFromElements() const { return GetMTTFdFrom() == BlockMTTFdFromElements ? 1 : 0; }
    // Appends the block's findings, then its elements'; 1 when the block is correct.
    int Verify(std::vector<SBError>& errors, long context);
    // The Performance Level XML export of the block with the elements given.
    int SaveAsXML(XMLDocument& doc, XMLNode& parent, const std::vector<const BElement*>& elements) const;
    // 0 with nothing written when the MTTFd is direct or there are no elements.
    int SaveComponentsAsXML(XMLDocument& doc, XMLNode& parent, const std::vector<const BElement*>& elements) const;

protected:
    // Where the computations keep their results: after the operations above so that
    // their order stays as the modules know it.
    virtual void StoreElementsMTTFd(double years) = 0;
    virtual void StoreElementsDC(double percent) = 0;

private:
    // What the block's MTTFd and DC come from, summed in the elements' order.
    struct ElementSums
    {
        int count = 0;
        int excluded = 0;
        // 1 / MTTFd of every element; an excluded one adds nothing, its MTTFd is infinite.
        double rate = 0.0;
        // Of the elements that can fail only.
        double coveredRate = 0.0;
        double weightedDC = 0.0;

        // Inline, though defined with the walks that use it: a project's recalculation adds
        // every element, and a call from a shared library may not be inlined otherwise.
        inline void Add(const BElement& element);
    };

    template <class Elements>
    static ElementSums sumOf(const Elements& elements);
    ElementSums sumOf(long context) const;
    int storeMTTFd(const ElementSums& sums);
    int storeDC(const ElementSums& sums);
    int reCalculate(const ElementSums& sums);
    int excludedBy(bool hasElements, bool allExcluded) const;
    // A copy is another block: it keeps nothing of the original's pass.
    struct KeptWalk
    {
        KeptWalk() = default;
        KeptWalk(const KeptWalk&) {}
        KeptWalk& operator=(const KeptWalk&)
        {
            pass = 0;
            return *this;
        }

        std::uint64_t pass = 0;
        long context = 0;
        int excluded = 0;
        bool hasElements = false;
    };
    // What the walk kept for this context in the pass under way, or null.
    const KeptWalk* keptWalk(long context) const;
    // Returns the exclusion.
    int keepWalk(long context, int excluded, bool hasElements) const;

    mutable KeptWalk m_keptWalk;
};

} // namespace PerformanceLevelCalculation
