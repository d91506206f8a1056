#include "plcalc/SubsistemaPLGfx.h"

#include <algorithm>

namespace PerformanceLevelCalculation {

QENTAR_IMPLEMENT_SERIAL(SubsistemaPLGfx, CObject, VERSIONABLE_SCHEMA | 4)

namespace {

template <class Ids>
int collectSubsystemRefs(const SCanalPLGfx& first, const SCanalPLGfx& second, const SCanalPLGfx& test, long direct,
                         Ids& ids, int append)
{
    first.GetElementsRefs(ids, append);
    second.GetElementsRefs(ids, 1);
    test.GetElementsRefs(ids, 1);
    if (direct != SubsistemaPLGfx::NoDirectElement)
        ids.insert(ids.end(), direct);
    return int(ids.size());
}

} // namespace

SubsistemaPLGfx::SubsistemaPLGfx()
{
    TestChannel.SetTest(1);
}

SubsistemaPLGfx::SubsistemaPLGfx(const SubsistemaPLGfx& source)
    : CObject(), LayoutMatrixSpace::CValidableElement(), SubsystemBase(), ISerializableObject()
{
    Copy(source, 0);
}

SubsistemaPLGfx& SubsistemaPLGfx::operator=(const SubsistemaPLGfx& source)
{
    if (&source == this)
        return *this;
    CustomCopy(source, 1);
    Channel1 = source.Channel1;
    Channel2 = source.Channel2;
    TestChannel = source.TestChannel;
    return *this;
}

SubsistemaPLGfx::~SubsistemaPLGfx() = default;

void SubsistemaPLGfx::Copy(const SubsistemaPLGfx& source, int keepBlocks)
{
    if (&source == this)
        return;
    CValidableElement::DeepCopy(source);
    CustomCopy(source, 1);
    DirectElementRef = source.DirectElementRef;
    Channel1.Copy(source.Channel1, keepBlocks);
    Channel2.Copy(source.Channel2, keepBlocks);
    TestChannel.Copy(source.TestChannel, keepBlocks);
}

void SubsistemaPLGfx::CopyBasicInfo(const SubsystemBase* source, int copyName)
{
    if (!source)
        return;
    CustomCopy(*source, copyName);
    // An editor's working copy keeps the letter it was opened with; a PL entered directly is
    // read again, so the functions' verdicts never use a letter the user has since changed.
    if (IsPLDirect())
        GetPL();
}

const PLChannelInterface* SubsistemaPLGfx::GetSecondChannel() const
{
    return GetSecondChannelGfx();
}

const SCanalPLGfx* SubsistemaPLGfx::GetSecondChannelGfx() const
{
    return GetCategory() == Category2 ? &TestChannel : &Channel2;
}

void SubsistemaPLGfx::DeleteChannels()
{
    Channel1.DeleteBlocks();
    Channel2.DeleteBlocks();
    TestChannel.DeleteBlocks();
    DirectElementRef = NoDirectElement;
}

void SubsistemaPLGfx::DeleteChannelsElementRefs()
{
    Channel1.DeleteElementRefs();
    Channel2.DeleteElementRefs();
    TestChannel.DeleteElementRefs();
}

int SubsistemaPLGfx::DeleteElementRef(long id)
{
    int removed = Channel1.DeleteElementRef(id) + Channel2.DeleteElementRef(id) + TestChannel.DeleteElementRef(id);
    if (DirectElementRef != NoDirectElement && DirectElementRef == id) {
        DirectElementRef = NoDirectElement;
        ++removed;
    }
    if (removed && GetCategory() >= Category2 && Channel1.GetElementCount() == 0) {
        SCanalPLGfx& second = secondRole();
        std::swap(Channel1, second);
    }
    return removed;
}

int SubsistemaPLGfx::ReplaceElementRef(long oldId, long newId)
{
    int replaced = Channel1.ReplaceElementRef(oldId, newId) + Channel2.ReplaceElementRef(oldId, newId)
        + TestChannel.ReplaceElementRef(oldId, newId);
    if (DirectElementRef != NoDirectElement && DirectElementRef == oldId) {
        DirectElementRef = newId;
        ++replaced;
    }
    return replaced;
}

int SubsistemaPLGfx::GetElementsRefs(std::list<long>& ids, int append) const
{
    return collectSubsystemRefs(Channel1, Channel2, TestChannel, DirectElementRef, ids, append);
}

int SubsistemaPLGfx::GetElementsRefs(std::set<long>& ids, int append) const
{
    return collectSubsystemRefs(Channel1, Channel2, TestChannel, DirectElementRef, ids, append);
}

int SubsistemaPLGfx::GetElementsLst(ElementMap& elements, std::list<BElement*>& found) const
{
    found.clear();
    return Channel1.GetElementsLst(elements, found) + Channel2.GetElementsLst(elements, found)
        + TestChannel.GetElementsLst(elements, found);
}

int SubsistemaPLGfx::IsElementRefOnSB(long id) const
{
    return (Channel1.IsElementRefOnCh(id) || Channel2.IsElementRefOnCh(id) || TestChannel.IsElementRefOnCh(id)
            || (DirectElementRef != NoDirectElement && DirectElementRef == id))
        ? 1
        : 0;
}

int SubsistemaPLGfx::HasOnlyOneElementRef() const
{
    std::set<long> ids;
    return GetElementsRefs(ids, 0) == 1 ? 1 : 0;
}

int SubsistemaPLGfx::IsSameComponent() const
{
    if (IsPLDirect())
        return 0;
    std::list<long> first;
    std::list<long> second;
    Channel1.GetElementsRefs(first, 0);
    GetSecondChannelGfx()->GetElementsRefs(second, 0);
    return first.size() == 1 && second.size() == 1 && first.front() == second.front() ? 1 : 0;
}

int SubsistemaPLGfx::GetSensors() const
{
    if (GetCategory() < Category3)
        return -1;
    std::set<long> ids;
    GetElementsRefs(ids, 0);
    return std::all_of(ids.begin(), ids.end(), [this](long id) { return Channel2.IsElementRefOnCh(id); }) ? 0 : 1;
}

int SubsistemaPLGfx::MapMembersOfClassToXML()
{
    if (!MapXMLMembers(*this))
        return 0;
    MapMemberToXMLNode(&Channel1, "Channel1");
    MapMemberToXMLNode(&Channel2, "Channel2");
    MapMemberToXMLNode(&TestChannel, "TestChannel");
    return 1;
}

} // namespace PerformanceLevelCalculation
