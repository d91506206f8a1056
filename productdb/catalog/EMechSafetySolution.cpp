#include "productdb/catalog/EMechSafetySolution.h"

#include <algorithm>
#include <set>

namespace ESDCatalogData {

QENTAR_IMPLEMENT_SERIAL(ESafetyChannel, CObject, VERSIONABLE_SCHEMA | 1)
QENTAR_IMPLEMENT_SERIAL(EMechSafetySolution, ESafetySolution, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr elementDbTypes ElectromechanicalElementType = 55;

// Calls visit on every element of the channel, blocks and elements in list order.
template <class Channel, class Visit>
void forEachChannelElement(Channel& channel, Visit visit)
{
    for (auto& block : channel.GetBlockLst())
        for (auto& element : block.GetElementList())
            visit(element);
}

// Calls visit on every element of the id; their number.
template <class Visit>
int forEachElementOfId(ESafetyChannel& channel, unsigned long id, Visit visit)
{
    int visited = 0;
    forEachChannelElement(channel, [&](ESafetyChannelElement& element) {
        if (element.GetId() == id) {
            visit(element);
            ++visited;
        }
    });
    return visited;
}

template <class Channel, class Test>
int countElements(Channel& channel, Test test)
{
    int count = 0;
    forEachChannelElement(channel, [&](const ESafetyChannelElement& element) { count += test(element) ? 1 : 0; });
    return count;
}

bool sameStrings(const PerformanceLevelCalculation::PLCommonStringData& first,
                 const PerformanceLevelCalculation::PLCommonStringData& second)
{
    return first.GetName() == second.GetName() && first.GetReference() == second.GetReference()
        && first.GetManufacturer() == second.GetManufacturer() && first.GetDocumentation() == second.GetDocumentation();
}

bool sameDC(const PerformanceLevelCalculation::PLCommonDCData& first, const PerformanceLevelCalculation::PLCommonDCData& second)
{
    return first.GetDCOption() == second.GetDCOption() && first.GetDirectDC() == second.GetDirectDC()
        && first.GetMeasurestDC() == second.GetMeasurestDC() && first.GetElementsDC() == second.GetElementsDC()
        && first.GetDCMin() == second.GetDCMin() && first.GetDCMax() == second.GetDCMax()
        && first.GetDCDocumentation() == second.GetDCDocumentation() && first.GetMeasureType() == second.GetMeasureType()
        && first.GetMeasureDesc() == second.GetMeasureDesc() && first.GetMeasureDependsOn() == second.GetMeasureDependsOn();
}

bool sameMTTFd(const PerformanceLevelCalculation::PLMTTFdData& first, const PerformanceLevelCalculation::PLMTTFdData& second)
{
    return first.GetMT() == second.GetMT() && first.GetMTTFdOpt() == second.GetMTTFdOpt()
        && first.GetDFT() == second.GetDFT() && first.GetMTTFdDirect() == second.GetMTTFdDirect()
        && first.GetMTTFdElements() == second.GetMTTFdElements();
}

// Pictures are not compared: an element with one never counts as the same.
bool sameElement(const ESafetyChannelElement& first, const ESafetyChannelElement& second)
{
    return first == second && sameStrings(first, second) && sameDC(first, second) && !first.GetPicture()
        && !second.GetPicture() && first.GetId() == second.GetId() && first.GetQentarType() == second.GetQentarType()
        && first.IsLinkingAllowed() == second.IsLinkingAllowed() && first.GetNotEnoughPL() == second.GetNotEnoughPL()
        && first.GetLayoutElementId() == second.GetLayoutElementId();
}

bool sameBlock(const ESafetyChannelBlock& first, const ESafetyChannelBlock& second)
{
    return sameStrings(first, second) && sameDC(first, second) && sameMTTFd(first, second)
        && first.GetNotEnoughPL() == second.GetNotEnoughPL() && first.GetShortestMT() == second.GetShortestMT()
        && first.IsFaultExclusion() == second.IsFaultExclusion()
        && std::equal(first.GetElementList().begin(), first.GetElementList().end(), second.GetElementList().begin(),
                      second.GetElementList().end(), sameElement);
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

namespace {

// The channels that count for the category, in order.
template <class Solution, class Channel>
std::vector<Channel*> countedChannels(Solution& solution, Channel& first, Channel& second)
{
    switch (solution.GetCategory()) {
    case PerformanceLevelCalculation::CategoryB:
    case PerformanceLevelCalculation::Category1: return {&first};
    case PerformanceLevelCalculation::Category2:
    case PerformanceLevelCalculation::Category3:
    case PerformanceLevelCalculation::Category4: return {&first, &second};
    default: return {};
    }
}

} // namespace

void EMechSafetySolution::EmptyChannels()
{
    DeleteChannels();
    SameSecondChArchitecture = 1;
}

void EMechSafetySolution::SetCategory(int category, int fillRequirements)
{
    ESafetySolution::SetCategory(PerformanceLevelCalculation::sbCategories(category));
    if (fillRequirements)
        FillCategoryRequeriments(category);
    Channel2.SetTest(category == PerformanceLevelCalculation::Category2 ? 1 : 0);
}

std::vector<ESafetyChannelElement*> EMechSafetySolution::GetUniqueElements()
{
    std::set<unsigned long> ids;
    std::vector<ESafetyChannelElement*> unique;
    for (ESafetyChannel* channel : countedChannels(*this, Channel1, Channel2))
        GetChUniqueElements(ids, unique, *channel);
    return unique;
}

int EMechSafetySolution::GetChUniqueElements(std::set<unsigned long>& ids, std::vector<ESafetyChannelElement*>& unique,
                                             ESafetyChannel& channel)
{
    const size_t before = unique.size();
    forEachChannelElement(channel, [&](ESafetyChannelElement& element) {
        if (element.GetId() != 0 && !ids.insert(element.GetId()).second)
            return;
        unique.push_back(&element);
    });
    return int(unique.size() - before);
}

std::set<unsigned long> EMechSafetySolution::GetUsedIds() const
{
    std::set<unsigned long> ids;
    for (const ESafetyChannel* channel : countedChannels(*this, Channel1, Channel2))
        ids.merge(GetChannelUsedIds(*channel));
    return ids;
}

std::set<unsigned long> EMechSafetySolution::GetChannelUsedIds(const ESafetyChannel& channel)
{
    std::set<unsigned long> ids;
    forEachChannelElement(channel, [&](const ESafetyChannelElement& element) { ids.insert(element.GetId()); });
    return ids;
}

int EMechSafetySolution::SetLayoutIdById(unsigned long id, long layoutId)
{
    return SetLayoutIdById(id, layoutId, Channel2) + SetLayoutIdById(id, layoutId, Channel1);
}

int EMechSafetySolution::SetLayoutIdById(unsigned long id, long layoutId, ESafetyChannel& channel)
{
    return forEachElementOfId(channel, id,
                              [layoutId](ESafetyChannelElement& element) { element.SetLayoutElementId(layoutId); });
}

int EMechSafetySolution::DeleteElementById(unsigned long id)
{
    return DeleteElementByIdFromCh(id, Channel2) + DeleteElementByIdFromCh(id, Channel1);
}

int EMechSafetySolution::DeleteElementByIdFromCh(unsigned long id, ESafetyChannel& channel)
{
    int removed = 0;
    for (ESafetyChannelBlock& block : channel.GetBlockLst()) {
        auto& elements = block.GetElementList();
        for (auto element = elements.begin(); element != elements.end();) {
            if (element->GetId() != id) {
                ++element;
                continue;
            }
            element->DeletePicture();
            element = elements.erase(element);
            ++removed;
        }
    }
    return removed;
}

int EMechSafetySolution::EnableLinkageOfElementById(unsigned long id, bool allow)
{
    return EnableLinkageOfElementById(id, allow, Channel2) + EnableLinkageOfElementById(id, allow, Channel1);
}

int EMechSafetySolution::EnableLinkageOfElementById(unsigned long id, bool allow, ESafetyChannel& channel)
{
    return forEachElementOfId(channel, id, [allow](ESafetyChannelElement& element) { element.EnableLinking(allow); });
}

int EMechSafetySolution::GetCountOfIds(unsigned long id, const ESafetyChannelBlock& block)
{
    const auto& elements = block.GetElementList();
    return int(std::count_if(elements.begin(), elements.end(),
                             [id](const ESafetyChannelElement& element) { return element.GetId() == id; }));
}

int EMechSafetySolution::GetCountOfLinkableElements() const
{
    return GetCountOfLinkableElements(Channel1) + GetCountOfLinkableElements(Channel2);
}

int EMechSafetySolution::GetCountOfLinkableElements(const ESafetyChannel& channel)
{
    return countElements(channel, [](const ESafetyChannelElement& element) { return element.IsLinkingAllowed(); });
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
            if (GetCountOfIds(element.GetId(), *block) != GetCountOfIds(element.GetId(), *other))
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

int EMechSafetySolution::HaveChannelsIdenticalContent() const
{
    const auto& first = Channel1.GetBlockLst();
    const auto& second = Channel2.GetBlockLst();
    return HaveChannelsIdenticalArchitecture()
            && std::equal(first.begin(), first.end(), second.begin(), second.end(), sameBlock)
        ? 1
        : 0;
}

bool EMechSafetySolution::secondChannelImpliedByFirst() const
{
    const int category = GetCategory();
    return (category == PerformanceLevelCalculation::Category3 || category == PerformanceLevelCalculation::Category4)
        && HaveChannelsIdenticalContent();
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
    if (!storing || !secondChannelImpliedByFirst()) {
        NodeWriter::Serializer second = [this, serialize = channelSerializer(Channel2)](
                                            const char* name, XMLNode* node, int storingNow, NodeWriter* writer) {
            SecondChannelRead = true;
            return serialize(name, node, storingNow, writer);
        };
        MapMemberToXMLNodeByFunction(&Channel2, std::move(second), "Channel2");
    }
    MapMemberToXMLNode(&SameSecondChArchitecture, "HasSameSecondChArchitecture");
    return 1;
}

int EMechSafetySolution::ReadMembersFromXML(XMLNode* element)
{
    SecondChannelRead = false;
    if (!ISerializableObject::ReadMembersFromXML(element))
        return 0;
    takeValidationsFromXML();
    // Channel 2 from the file is kept: ids and counts alone do not say its elements' data.
    if (SameSecondChArchitecture && !SecondChannelRead)
        ReplicateFirstChannelOnSecondChannel();
    return 1;
}

} // namespace ESDCatalogData
