#include "productdb/catalog/EMechSafetySolution.h"

#include <algorithm>
#include <set>

namespace ESDCatalogData {

QENTAR_IMPLEMENT_SERIAL(ESafetyChannel, CObject, VERSIONABLE_SCHEMA | 1)
QENTAR_IMPLEMENT_SERIAL(EMechSafetySolution, ESafetySolution, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr elementDbTypes ElectromechanicalElementType = 55;

// Calls visit on every element of the channel, blocks and elements in list order.
template <class Visit>
void forEachChannelElement(ESafetyChannel& channel, Visit visit)
{
    for (ESafetyChannelBlock& block : channel.GetBlockLst())
        for (ESafetyChannelElement& element : block.GetElementList())
            visit(element);
}

int countOfId(const ESafetyChannelBlock& block, unsigned long id)
{
    const auto& elements = block.GetElementList();
    return int(std::count_if(elements.begin(), elements.end(),
                             [id](const ESafetyChannelElement& element) { return element.GetId() == id; }));
}

// A channel as one "Block" child per block, written as a nested object; reading takes every
// child that reads as a block.
NodeWriter::Serializer channelSerializer(ESafetyChannel& channel)
{
    return [&channel](const char*, XMLNode* node, int storing, NodeWriter* writer) -> XMLNode* {
        if (storing) {
            for (ESafetyChannelBlock& block : channel.GetBlockLst())
                writer->AddNode(1, "Block", static_cast<ISerializableObject*>(&block));
            return node;
        }
        channel.DeleteBlocks();
        for (XMLNode* child = firstElement(node); child; child = nextElement(child)) {
            ESafetyChannelBlock block;
            if (writer->LoadNode(child, static_cast<ISerializableObject*>(&block)))
                channel.AddBlock(block);
        }
        return node;
    };
}

} // namespace

EMechSafetySolution::EMechSafetySolution()
{
    SetCCFFrom(0);
    SetDCFrom(0);
    SetPLFrom(0);
    SetMTTFdFrom(0);
    SetType(Mechanical);
    SetQentarType(ElectromechanicalElementType);
    SetIECType(-1);
    EnablePLData(1);
}

std::unique_ptr<ESafetySolution> EMechSafetySolution::Duplicate() const
{
    return std::make_unique<EMechSafetySolution>(*this);
}

PerformanceLevelCalculation::PLChannelInterface* EMechSafetySolution::GetTestChannel()
{
    return GetCategory() == PerformanceLevelCalculation::Category2 ? &Channel2 : nullptr;
}

const PerformanceLevelCalculation::PLChannelInterface* EMechSafetySolution::GetTestChannel() const
{
    return GetCategory() == PerformanceLevelCalculation::Category2 ? &Channel2 : nullptr;
}

void EMechSafetySolution::DeleteChannels()
{
    Channel1.DeleteBlocks();
    Channel2.DeleteBlocks();
}

std::vector<ESafetyChannelElement*> EMechSafetySolution::GetUniqueElements()
{
    std::vector<ESafetyChannel*> channels;
    switch (GetCategory()) {
    case PerformanceLevelCalculation::CategoryB:
    case PerformanceLevelCalculation::Category1: channels = {&Channel1}; break;
    case PerformanceLevelCalculation::Category2:
    case PerformanceLevelCalculation::Category3:
    case PerformanceLevelCalculation::Category4: channels = {&Channel1, &Channel2}; break;
    default: break;
    }
    std::set<unsigned long> ids;
    std::vector<ESafetyChannelElement*> unique;
    for (ESafetyChannel* channel : channels)
        forEachChannelElement(*channel, [&](ESafetyChannelElement& element) {
            if (element.GetId() != 0 && !ids.insert(element.GetId()).second)
                return;
            unique.push_back(&element);
        });
    return unique;
}

int EMechSafetySolution::SetLayoutIdById(unsigned long id, long layoutId)
{
    int changed = 0;
    for (ESafetyChannel* channel : {&Channel2, &Channel1})
        forEachChannelElement(*channel, [&](ESafetyChannelElement& element) {
            if (element.GetId() == id) {
                element.SetLayoutElementId(layoutId);
                ++changed;
            }
        });
    return changed;
}

int EMechSafetySolution::HaveChannelsIdenticalArchitecture() const
{
    const auto& first = Channel1.GetBlockLst();
    const auto& second = Channel2.GetBlockLst();
    if (first.size() != second.size())
        return 0;
    auto other = second.begin();
    for (auto block = first.begin(); block != first.end() && other != second.end(); ++block, ++other) {
        if (block->GetElementList().size() != other->GetElementList().size())
            return 0;
        for (const ESafetyChannelElement& element : block->GetElementList())
            if (countOfId(*block, element.GetId()) != countOfId(*other, element.GetId()))
                return 0;
    }
    return 1;
}

int EMechSafetySolution::ReplicateFirstChannelOnSecondChannel()
{
    if (GetCategory() != PerformanceLevelCalculation::Category3 && GetCategory() != PerformanceLevelCalculation::Category4)
        return 0;
    Channel2 = Channel1;
    SameSecondChArchitecture = 1;
    return 1;
}

int EMechSafetySolution::MapMembersOfClassToXML()
{
    if (!MapXMLMembers(*this))
        return 0;
    mapValidationsToXML();
    const bool storing = IsStoring();
    if (storing)
        SameSecondChArchitecture = HaveChannelsIdenticalArchitecture();
    MapMemberToXMLNodeByFunction(&Channel1, channelSerializer(Channel1), "Channel1");
    // Channel 2 is always written: a reader rebuilds it from channel 1 only for categories
    // 3 and 4, and ids alone say nothing of its elements' data.
    MapMemberToXMLNodeByFunction(&Channel2, channelSerializer(Channel2), "Channel2");
    MapMemberToXMLNode(&SameSecondChArchitecture, "HasSameSecondChArchitecture");
    return 1;
}

int EMechSafetySolution::ReadMembersFromXML(XMLNode* element)
{
    if (!ISerializableObject::ReadMembersFromXML(element))
        return 0;
    takeValidationsFromXML();
    if (SameSecondChArchitecture)
        ReplicateFirstChannelOnSecondChannel();
    return 1;
}

} // namespace ESDCatalogData
