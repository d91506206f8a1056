#include "layout/CLayoutAuxRelay.h"

#include "layout/CLayoutSafetyRelay.h"
#include "layout/LinksOfElement.h"
#include "platform/CArchive.h"

#include <algorithm>

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutAuxRelay, CLayoutTypedElement, VERSIONABLE_SCHEMA | 4)

namespace {

constexpr quint32 RelaySchemaWithAccessories = 3;
constexpr quint32 RelaySchema = 4;
constexpr elementDbTypes AuxRelayType = 31;

// 1 when no link of the relay leads to another element that passes the test.
template <class Test>
int leadsToNone(const CLayoutAuxRelay& relay, const CLayoutObjectList* links, Test test)
{
    return std::ranges::none_of(linksOf(relay, links), [&](const CLayoutLink* link) {
        const CLayoutElement* target = link->GetOutputElement();
        return target && target != &relay && test(*target);
    })
        ? 1
        : 0;
}

} // namespace

CLayoutAuxRelay::CLayoutAuxRelay()
{
    ClearMemberList();
    SetType(AuxRelayType, nullptr);
}

CLayoutAuxRelay::CLayoutAuxRelay(const CLayoutTypedElement& source, copyFlags flags) : CLayoutAuxRelay()
{
    CLayoutTypedElement::DeepCopy(source, flags);
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutAuxRelay)

CLayoutAuxRelay& CLayoutAuxRelay::operator=(const CLayoutAuxRelay& source)
{
    DeepCopy(source, CopyAll);
    return *this;
}

void CLayoutAuxRelay::Serialize(CArchive& ar)
{
    CLayoutTypedElement::Serialize(ar);
    ar.SerializeClass(CLayoutAuxRelay::staticClass());
    const quint32 schema = ar.IsStoring() ? RelaySchema : ar.GetObjectSchema();
    if (schema == RelaySchema) {
        SerializeFeedbackVal(ar);
        SerializeAddInfos(ar);
        m_plcFeedbackParams.Serialize(ar);
    }
    if (schema == RelaySchemaWithAccessories || schema == RelaySchema)
        CAccesoryList::Serialize(ar);
}

int CLayoutAuxRelay::MapMembersOfClassToXML()
{
    if (!CLayoutTypedElement::MapMembersOfClassToXML())
        return 0;
    MapMemberToXMLNode(&IdRefGetSetNonConst(), "SubsystemsRefIds");
    MapMemberToXMLNode(&m_feedbackVal, "FeedbackVal");
    MapMemberToXMLNode(&m_addInfo, "AdditionalOutputInfo");
    MapMemberToXMLNode(&m_addFbInfo, "AdditionalFeedbackInfo");
    MapMemberToXMLNode(&m_plcFeedbackParams.GetMap(), "PLCFeedbackParams");
    return 1;
}

void CLayoutAuxRelay::DeepCopy(const CLayoutAuxRelay& source, copyFlags flags)
{
    if (&source == this)
        return;
    CLayoutTypedElement::DeepCopy(source, flags);
    CAccesoryList::DeepCopy(source);
    CopyFeedbackInfo(source);
}

void CLayoutAuxRelay::CopyInfo(const CLayoutElement* source, copyFlags flags)
{
    if (const auto* relay = dynamic_cast<const CLayoutAuxRelay*>(source)) {
        CopyAddInfos(*relay);
        if (flags & CopyAccessories)
            CAccesoryList::DeepCopy(*relay);
    }
    CLayoutTypedElement::CopyInfo(source, flags);
}

int CLayoutAuxRelay::HasNoOutputConnected(const CLayoutObjectList* links) const
{
    return leadsToNone(*this, links, [](const CLayoutElement& target) { return target.IsOutput(); });
}

int CLayoutAuxRelay::HasNoAuxRelayConnected(const CLayoutObjectList* links) const
{
    return leadsToNone(*this, links, [](const CLayoutElement& target) { return target.IsAuxRelay(); });
}

int CLayoutAuxRelay::HasSafetyRelayConnected(const CLayoutObjectList* links) const
{
    return std::ranges::any_of(linksOf(*this, links), [this](const CLayoutLink* link) {
        const CLayoutElement* source = link->GetInputElement();
        const CLayoutElement* other = source && source != this ? source : link->GetOutputElement();
        return other && other != this && other->IsSafetyRelay();
    })
        ? 1
        : 0;
}

int CLayoutAuxRelay::WorksAsOutput(const CLayoutObjectList* links) const
{
    return HasNoOutputConnected(links) && HasNoAuxRelayConnected(links) ? 1 : 0;
}

int CLayoutAuxRelay::CanBeLinkedTo(const CLayoutElement* target) const
{
    return target && IsLinkageAllowed() && (target->IsOutput() || target->IsAuxRelay() || target->IsIOModule()) ? 1 : 0;
}

CLayoutSafetyRelay* CLayoutAuxRelay::GetFirstAdjacentSafetyRelayLink(const CLayoutObjectList* links) const
{
    CLayoutObjectList relays;
    if (!links || GetTerminalElementsOfClass(links, CLayoutSafetyRelay::staticClass(), 2, relays, 0, 1) == 0)
        return nullptr;
    return static_cast<CLayoutSafetyRelay*>(relays.front());
}

int CLayoutAuxRelay::IsOutputConnected(const CLayoutObjectList* links) const
{
    return hasLinkOfType(*this, links, CLayoutLink::IOLink);
}

} // namespace LayoutMatrixSpace
