#include "modules/plcalcmodule/PLTreeNodeData.h"

#include "document/CMovrekDoc.h"
#include "plcalc/BElement.h"
#include "plcalc/Bloque.h"
#include "plcalc/FuncData.h"
#include "plcalc/SCanal.h"
#include "plcalc/Subsistema.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"

#include <iterator>

namespace {

using namespace PerformanceLevelCalculation;

// The list's entry at the index; null out of range.
template <class List>
auto* entryAt(List& list, int index)
{
    using Entry = std::remove_reference_t<decltype(*list.begin())>;
    Entry* found = nullptr;
    if (index >= 0 && index < int(list.size()))
        found = &*std::next(list.begin(), index);
    return found;
}

SCanal* channelOf(Subsistema& subsystem, int index)
{
    switch (index) {
    case PLTreeNodeData::FirstChannel: return &subsystem.GetFirstCanal();
    case PLTreeNodeData::SecondChannel: return &subsystem.GetRealSecondCanal();
    case PLTreeNodeData::TestChannel: return &subsystem.GetTestCanal();
    default: return nullptr;
    }
}

} // namespace

PLTreeNodeObjects ResolveNode(const CMovrekDoc* document, const PLTreeNodeData& record)
{
    PLTreeNodeObjects objects;
    if (!document || record.accessPoint < 0 || record.accessPoint >= document->GetAccessPointsArray().GetCount())
        return objects;
    objects.accessPoint = document->GetAccessPointsArray().GetAt(record.accessPoint);
    if (!objects.accessPoint || record.sfPosition < 0)
        return objects;
    auto* sf = entryAt(objects.accessPoint->GetSFList(), record.sfPosition);
    objects.sf = sf ? sf->get() : nullptr;
    if (!objects.sf || record.subsystemPosition < 0 || !objects.sf->GetSubsistemas())
        return objects;
    auto* subsystem = entryAt(*objects.sf->GetSubsistemas(), record.subsystemPosition);
    objects.subsystem = subsystem ? subsystem->get() : nullptr;
    if (!objects.subsystem)
        return objects;
    objects.channel = channelOf(*objects.subsystem, record.channelIndex);
    if (!objects.channel)
        return objects;
    objects.block = entryAt(objects.channel->GetBlockLst(), record.blockPosition);
    if (objects.block)
        objects.element = entryAt(objects.block->GetElementList(), record.elementPosition);
    return objects;
}
