#include "layout/CLayoutIOModule.h"

#include "layout/CLayoutLink.h"
#include "layout/LayoutPageRange.h"
#include "platform/CArchive.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutIOModule, CLayoutElement, VERSIONABLE_SCHEMA | 6)

namespace {

// What each schema of the IO module's level added.
constexpr quint32 ModuleSchemaWithSlot = 3;
constexpr quint32 ModuleSchemaWithUserCode = 4;
constexpr quint32 ModuleSchemaWithAccessories = 5;
constexpr quint32 ModuleSchemaWithPicture = 6;
constexpr quint32 ModuleSchema = ModuleSchemaWithPicture;

// The module types and the capacities a module of no links takes with them.
struct ModuleKind
{
    elementDbTypes types[2];
    quint8 inputs;
    quint8 outputs;
};

constexpr ModuleKind moduleKinds[] = {
    {{32, 54}, 8, 8}, // input and output modules
    {{49, 52}, 8, 0}, // input modules
    {{50, 53}, 0, 8}, // output modules
};

const ModuleKind* kindOf(elementDbTypes type)
{
    const auto kind = std::find_if(std::begin(moduleKinds), std::end(moduleKinds), [type](const ModuleKind& k) {
        return std::find(std::begin(k.types), std::end(k.types), type) != std::end(k.types);
    });
    return kind == std::end(moduleKinds) ? nullptr : kind;
}

// The types a linked module may take: those that still offer the kinds of signals in use.
bool keepsSignalsInUse(elementDbTypes type, quint32 usedInputs, quint32 usedOutputs)
{
    if (usedInputs && usedOutputs)
        return type == 54;
    if (usedOutputs)
        return type == 53 || type == 50;
    if (usedInputs)
        return type == 52 || type == 49;
    return false;
}

using LinkEnd = CLayoutElement* (CLayoutLink::*)() const;
using LinkConsumption = quint32 (CLayoutLink::*)() const;

// The consumption of the module's links whose other end, taken by otherEnd, is set and is
// not the module itself; held to 32 bits should damaged counts add up beyond them.
quint32 usedSignals(const CLayoutIOModule& module, const CLayoutObjectList* links, LinkEnd otherEnd,
                    LinkConsumption consumption)
{
    if (!links)
        return 0;
    quint64 used = 0;
    for (const CLayoutObjectList::iterator& position : module.GetLinkPositions()) {
        const auto* link = dynamic_cast<const CLayoutLink*>(*position);
        const CLayoutElement* end = link ? (link->*otherEnd)() : nullptr;
        if (end && end != &module)
            used += (link->*consumption)();
    }
    return quint32(std::min<quint64>(used, std::numeric_limits<quint32>::max()));
}

} // namespace

CLayoutIOModule::CLayoutIOModule()
{
    ClearMemberList();
    SetLabelBkColor(0x00FFFFFF);
}

CLayoutIOModule::CLayoutIOModule(elementDbTypes type) : CLayoutIOModule()
{
    SetType(type, nullptr);
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutIOModule)

void CLayoutIOModule::Serialize(CArchive& ar)
{
    CLayoutElementWithLabel::Serialize(ar);
    ar.SerializeClass(CLayoutIOModule::staticClass());
    const quint32 schema = ar.IsStoring() ? ModuleSchema : ar.GetObjectSchema();
    ar.Exchange(m_labelColor);
    LayoutPageRange::Exchange(ar, m_pictureRect, "a picture box");
    ar.Exchange(m_maxInputs);
    ar.Exchange(m_maxOutputs);
    exchangeId(ar, m_plcId);
    if (schema >= ModuleSchemaWithSlot) {
        ar.Exchange(m_module);
        ar.Exchange(m_slot);
    }
    if (schema >= ModuleSchemaWithUserCode)
        ar.Exchange(m_userCode);
    if (schema >= ModuleSchemaWithAccessories)
        CAccesoryList::Serialize(ar);
    if (schema >= ModuleSchemaWithPicture)
        SerializePicture(ar, schema);
    // The document places the module again.
    if (ar.IsLoading())
        SetContainer(nullptr);
}

int CLayoutIOModule::MapMembersOfClassToXML()
{
    if (!CLayoutElement::MapMembersOfClassToXML())
        return 0;
    MapMemberToXMLNode(&m_userCode, "UserCode");
    MapMemberToXMLNode(&m_plcId, "PLCId");
    MapMemberToXMLNode(&m_labelColor, "LabelColor");
    MapMemberToXMLNode(&m_maxInputs, "MaxInputs");
    MapMemberToXMLNode(&m_maxOutputs, "MaxOutputs");
    MapMemberToXMLNode(&m_module, "Module");
    MapMemberToXMLNode(&m_slot, "Slot");
    MapAccesoryListToXML(*this);
    MapMemberToXMLNode(&IdRefGetSetNonConst(), "SubsystemsRefIds");
    return 1;
}

CLayoutIOModule& CLayoutIOModule::operator=(const CLayoutIOModule& source)
{
    DeepCopy(source, CopyAll);
    return *this;
}

void CLayoutIOModule::DeepCopy(const CLayoutIOModule& source, copyFlags flags)
{
    if (&source == this)
        return;
    CLayoutElementWithLabel::DeepCopy(source, flags);
    if (flags & CopyPLCConfig) {
        m_plcId = source.m_plcId;
        m_module = source.m_module;
        m_slot = source.m_slot;
    }
    m_maxInputs = source.m_maxInputs;
    m_maxOutputs = source.m_maxOutputs;
    if (flags & CopyAccessories)
        CAccesoryList::DeepCopy(source);
}

void CLayoutIOModule::CopyInfo(const CLayoutElement* source, copyFlags flags)
{
    CLayoutElementWithLabel::CopyInfo(source, flags);
    const auto* module = dynamic_cast<const CLayoutIOModule*>(source);
    if (!module)
        return;
    SetUserCode(module->GetUserCode());
    SetLabelOpt(module->GetLabelOpt());
    m_maxInputs = module->m_maxInputs;
    m_maxOutputs = module->m_maxOutputs;
    if (flags & CopyPLCConfig)
        m_plcId = module->m_plcId;
    if (flags & CopyLabelColor)
        SetLabelBkColor(module->GetLabelColor());
    if (flags & CopyAccessories)
        CAccesoryList::DeepCopy(*module);
}

int CLayoutIOModule::SetType(elementDbTypes type, CLayoutObjectList* links)
{
    if (!GetLinkCount()) {
        const ModuleKind* kind = kindOf(type);
        if (!kind)
            return 0;
        m_maxInputs = kind->inputs;
        m_maxOutputs = kind->outputs;
        return CLayoutElementWithLabel::SetType(type, links);
    }
    if (!keepsSignalsInUse(type, GetUsedInputs(links), GetUsedOutputs(links)))
        return 0;
    return CLayoutElementWithLabel::SetType(type, links);
}

quint32 CLayoutIOModule::GetUsedInputs(const CLayoutObjectList* links) const
{
    return usedSignals(*this, links, &CLayoutLink::GetInputElement, &CLayoutLink::GetIOInConsume);
}

quint32 CLayoutIOModule::GetUsedOutputs(const CLayoutObjectList* links) const
{
    return usedSignals(*this, links, &CLayoutLink::GetOutputElement, &CLayoutLink::GetIOOutConsume);
}

int CLayoutIOModule::AllInputsInUse(const CLayoutObjectList* links) const
{
    return GetUsedInputs(links) >= m_maxInputs ? 1 : 0;
}

int CLayoutIOModule::AllOutputsInUse(const CLayoutObjectList* links) const
{
    return GetUsedOutputs(links) >= m_maxOutputs ? 1 : 0;
}

int CLayoutIOModule::IsFullyConnected(const CLayoutObjectList* links) const
{
    const quint64 used = quint64(GetUsedInputs(links)) + GetUsedOutputs(links);
    return used >= quint64(m_maxInputs) + m_maxOutputs ? 1 : 0;
}

int CLayoutIOModule::CanBeLinkedTo(const CLayoutElement* target) const
{
    return target && IsLinkageAllowed() && (target->IsOutput() || target->IsAuxRelay()) ? 1 : 0;
}

} // namespace LayoutMatrixSpace
