#include "plcalc/SCanal.h"

#include <algorithm>

namespace PerformanceLevelCalculation {

QENTAR_IMPLEMENT_SERIAL(SCanal, CObject, VERSIONABLE_SCHEMA | 1)

bool SCanal::operator==(const SCanal& other) const
{
    return std::equal(Blocks.begin(), Blocks.end(), other.Blocks.begin(), other.Blocks.end());
}

unsigned SCanal::GetElementsLst(std::list<BElement*>& elements)
{
    unsigned count = 0;
    for (Bloque& block : Blocks)
        count += block.GetElementsLst(elements);
    return count;
}

int SCanal::IsElementOnCh(long layoutElementId) const
{
    return std::any_of(Blocks.begin(), Blocks.end(),
                       [layoutElementId](const Bloque& b) { return b.IsLayoutElementOnBl(layoutElementId); })
        ? 1
        : 0;
}

int SCanal::AllElementsLinkedToLayout() const
{
    return std::all_of(Blocks.begin(), Blocks.end(), [](const Bloque& b) { return b.AllElementsLinkedToLayout(); })
        ? 1
        : 0;
}

unsigned SCanal::GetAllPictures(std::vector<CPicture*>& pictures)
{
    unsigned count = 0;
    for (Bloque& block : Blocks)
        count += block.GetAllPictures(pictures);
    return count;
}

int SCanal::MapMembersOfClassToXML()
{
    return MapChannelMembers("BlockList");
}

} // namespace PerformanceLevelCalculation
