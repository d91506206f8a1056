#include "plcalc/BloquePLGfx.h"

#include "plcalc/Bloque.h"
#include "plcalc/PLBlockDataRecord.h"
#include "platform/CArchive.h"

#include <algorithm>

namespace PerformanceLevelCalculation {

QENTAR_IMPLEMENT_SERIAL(BloquePLGfx, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

template <class Element>
void forEachElementOf(const std::set<long>& ids, long context, FunctionRef<bool(Element&)> visit)
{
    ElementMap* elements = BloquePLGfx::ElementsOf(context);
    if (!elements)
        return;
    for (long id : ids) {
        const auto entry = elements->find(id);
        if (entry != elements->end() && !visit(entry->second))
            return;
    }
}

} // namespace

BloquePLGfx::BloquePLGfx()
{
    SetMTTFdFrom(BlockMTTFdFromElements);
    SetDCFrom(BlockDCFromElements);
}

BloquePLGfx::BloquePLGfx(const BloquePLGfx& source)
    : CObject(), PLCommonBlockInterface(source), ISerializableObject(), SetOfElements(source.SetOfElements)
{
}

BloquePLGfx::BloquePLGfx(const Bloque& source) : BloquePLGfx(static_cast<const PLCommonBlockInterface&>(source)) {}

BloquePLGfx::BloquePLGfx(const PLCommonBlockInterface& source) : PLCommonBlockInterface(source) {}

BloquePLGfx& BloquePLGfx::operator=(const BloquePLGfx& source)
{
    if (&source != this) {
        PLCommonBlockInterface::operator=(source);
        SetOfElements = source.SetOfElements;
    }
    return *this;
}

int BloquePLGfx::AddElementRefToBl(long id)
{
    return SetOfElements.insert(id).second ? 1 : 0;
}

int BloquePLGfx::IsElementRefOnBl(long id) const
{
    return SetOfElements.count(id) ? 1 : 0;
}

int BloquePLGfx::RemoveElRefFromBl(long id)
{
    return SetOfElements.erase(id) ? 1 : 0;
}

int BloquePLGfx::ReplaceElementRef(long oldId, long newId)
{
    if (!SetOfElements.erase(oldId))
        return 0;
    return SetOfElements.insert(newId).second ? 1 : 0;
}

BElement* BloquePLGfx::GetFirstElement(long context)
{
    // The lowest id only: when it is missing, later ids do not stand in for it.
    ElementMap* elements = ElementsOf(context);
    if (!elements || SetOfElements.empty())
        return nullptr;
    const auto entry = elements->find(*SetOfElements.begin());
    return entry == elements->end() ? nullptr : &entry->second;
}

int BloquePLGfx::VerifyComponents(std::vector<SBError>& errors, long context)
{
    // The elements' verdicts reach the block through their correct flags.
    for (BElement* element : GetBlockElements(context))
        element->Verify(errors);
    return 1;
}

int BloquePLGfx::IsEmpty() const
{
    return SetOfElements.empty() ? 1 : 0;
}

void BloquePLGfx::ForEachElement(long context, FunctionRef<bool(const BElement&)> visit) const
{
    forEachElementOf<const BElement>(SetOfElements, context, visit);
}

void BloquePLGfx::ForEachElement(long context, FunctionRef<bool(BElement&)> visit)
{
    forEachElementOf<BElement>(SetOfElements, context, visit);
}

void BloquePLGfx::Serialize(CArchive& ar)
{
    ar.SerializeClass(staticClass());
    ExchangeBlockData(ar, *this);
    if (ar.IsStoring()) {
        ar << qint32(SetOfElements.size());
        for (long id : SetOfElements)
            ar << qint32(id);
        return;
    }
    SetOfElements.clear();
    qint32 count = 0;
    ar >> count;
    ar.RequireRoomFor(count, sizeof(qint32));
    for (qint32 i = 0; i < count; ++i) {
        qint32 id = 0;
        ar >> id;
        SetOfElements.insert(id);
    }
}

int BloquePLGfx::CopyToOldBL(Bloque* target, const ElementMap& elements) const
{
    if (!target)
        return 0;
    *target = static_cast<const PLCommonBlockInterface&>(*this);
    for (long id : SetOfElements) {
        if (const auto entry = elements.find(id); entry != elements.end())
            target->AddElement(entry->second);
    }
    return 1;
}

int BloquePLGfx::HasElementsIn(const ElementMap& elements) const
{
    return std::all_of(SetOfElements.begin(), SetOfElements.end(), [&](long id) { return elements.count(id) != 0; })
        ? 1
        : 0;
}

int BloquePLGfx::MapMembersOfClassToXML()
{
    MapMembersToXMLObject(*this);
    MapMemberToXMLNode(&SetOfElements, "SetOfElements");
    return 1;
}

} // namespace PerformanceLevelCalculation
