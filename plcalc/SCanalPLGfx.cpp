#include "plcalc/SCanalPLGfx.h"

#include "plcalc/SCanal.h"
#include "platform/CArchive.h"

#include <algorithm>

namespace PerformanceLevelCalculation {

QENTAR_IMPLEMENT_SERIAL(SCanalPLGfx, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

template <class Ids>
int collectRefs(const SCanalPLGfx::BlockList& blocks, Ids& ids, int append)
{
    if (!append)
        ids.clear();
    for (const BloquePLGfx& block : blocks) {
        for (long id : block.GetSetOfElementRefs())
            ids.insert(ids.end(), id);
    }
    return int(ids.size());
}

} // namespace

SCanalPLGfx& SCanalPLGfx::operator=(const SCanalPLGfx& source)
{
    CopyList(source, 0);
    return *this;
}

int SCanalPLGfx::IsElementRefOnCh(long id) const
{
    return std::any_of(Blocks.begin(), Blocks.end(), [id](const BloquePLGfx& block) { return block.IsElementRefOnBl(id); })
        ? 1
        : 0;
}

int SCanalPLGfx::DeleteElementRef(long id)
{
    int removed = 0;
    for (BloquePLGfx& block : Blocks)
        removed += block.RemoveElRefFromBl(id);
    return removed;
}

void SCanalPLGfx::DeleteElementRefs()
{
    for (BloquePLGfx& block : Blocks)
        block.DeleteElements();
}

int SCanalPLGfx::ReplaceElementRef(long oldId, long newId)
{
    int replaced = 0;
    for (BloquePLGfx& block : Blocks)
        replaced += block.ReplaceElementRef(oldId, newId);
    return replaced;
}

int SCanalPLGfx::GetElementsRefs(std::list<long>& ids, int append) const
{
    return collectRefs(Blocks, ids, append);
}

int SCanalPLGfx::GetElementsRefs(std::set<long>& ids, int append) const
{
    return collectRefs(Blocks, ids, append);
}

int SCanalPLGfx::GetElementsLst(ElementMap& elements, std::list<BElement*>& found) const
{
    int added = 0;
    for (const BloquePLGfx& block : Blocks) {
        for (long id : block.GetSetOfElementRefs()) {
            const auto entry = elements.find(id);
            if (entry == elements.end())
                continue;
            found.push_back(&entry->second);
            ++added;
        }
    }
    return added;
}

void SCanalPLGfx::Serialize(CArchive& ar)
{
    ar.SerializeClass(staticClass());
    SerializeWithSize(ar);
}

int SCanalPLGfx::CopyToOldCh(SCanal* target, const ElementMap& elements) const
{
    if (!target)
        return 0;
    target->SetTest(Test);
    target->SetMTTFd(MTTFd);
    for (const BloquePLGfx& block : Blocks) {
        Bloque converted;
        if (block.CopyToOldBL(&converted, elements))
            target->AddBlock(converted);
    }
    return 1;
}

int SCanalPLGfx::HasElementsIn(const ElementMap& elements) const
{
    return std::all_of(Blocks.begin(), Blocks.end(),
                       [&](const BloquePLGfx& block) { return block.HasElementsIn(elements) != 0; })
        ? 1
        : 0;
}

int SCanalPLGfx::ToOldChannel(const ElementMap& elements, SCanal& target) const
{
    if (!HasElementsIn(elements))
        return 0;
    target.DeleteBlocks();
    return CopyToOldCh(&target, elements);
}

} // namespace PerformanceLevelCalculation
