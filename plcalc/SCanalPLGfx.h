#pragma once

#include "plcalc/BloquePLGfx.h"
#include "plcalc/PLChannelListTemplate.h"

#include <list>
#include <set>

namespace PerformanceLevelCalculation {

class SCanal;

// The channel of the graphic PL model: blocks held by value, elements by id.
class SCanalPLGfx : public CObject, public PLChannelListTemplate<BloquePLGfx>
{
    QENTAR_DECLARE_SERIAL(SCanalPLGfx)

public:
    SCanalPLGfx() = default;
    SCanalPLGfx(const SCanalPLGfx& source) = default;
    SCanalPLGfx& operator=(const SCanalPLGfx& source);
    ~SCanalPLGfx() override = default;

    // With keepBlocks the source's blocks come after the channel's own.
    void Copy(const SCanalPLGfx& source, int keepBlocks) { CopyList(source, keepBlocks); }

    int IsElementRefOnCh(long id) const;
    // The number of blocks that held the id.
    int DeleteElementRef(long id);
    // Every block stays, without elements.
    void DeleteElementRefs();
    // The number of blocks where new came in for old.
    int ReplaceElementRef(long oldId, long newId);
    // The element ids block by block; the output is emptied first unless append.
    int GetElementsRefs(std::list<long>& ids, int append) const;
    int GetElementsRefs(std::set<long>& ids, int append) const;
    // Appends the elements found in the map; 0 for an empty channel.
    int GetElementsLst(ElementMap& elements, std::list<BElement*>& found) const;

    // The class reference, then the channel's blocks.
    void Serialize(CArchive& ar) override;
    // Test flag and MTTFd to the standard channel, then a standard block per block after
    // its own (see BloquePLGfx::CopyToOldBL); 0 for null.
    int CopyToOldCh(SCanal* target, const ElementMap& elements) const;
    // 1 when the map holds every element of every block.
    int HasElementsIn(const ElementMap& elements) const;
    // The standard channel of the same blocks alone; 0, the target unchanged, when an
    // element is missing from the map.
    int ToOldChannel(const ElementMap& elements, SCanal& target) const;
};

} // namespace PerformanceLevelCalculation
