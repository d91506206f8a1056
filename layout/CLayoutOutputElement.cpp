#include "layout/CLayoutOutputElement.h"

#include "layout/CLayoutInputElement.h"
#include "layout/LinksOfElement.h"
#include "platform/CArchive.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutOutputElement, CLayoutTypedElement, VERSIONABLE_SCHEMA | 7)

namespace {

// What each schema of the output's level added; older levels end after the feedback value.
constexpr quint32 OutputSchemaWithFeedbackParams = 3;
constexpr quint32 OutputSchemaWithOlderAddInfos = 4;
constexpr quint32 OutputSchemaWithTwoChannels = 5;
constexpr quint32 OutputSchemaWithAddInfos = 6;
constexpr quint32 OutputSchemaWithAccessories = 7;
constexpr quint32 OutputSchema = OutputSchemaWithAccessories;

} // namespace

CLayoutOutputElement::CLayoutOutputElement()
{
    ClearMemberList();
}

CLayoutOutputElement::CLayoutOutputElement(elementDbTypes type, long inputId) : CLayoutOutputElement()
{
    SetType(type, nullptr);
    m_inputId = inputId;
}

CLayoutOutputElement::CLayoutOutputElement(const CLayoutTypedElement& source, copyFlags flags) : CLayoutOutputElement()
{
    CLayoutTypedElement::DeepCopy(source, flags);
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutOutputElement)

void CLayoutOutputElement::Serialize(CArchive& ar)
{
    CLayoutTypedElement::Serialize(ar);
    ar.SerializeClass(CLayoutOutputElement::staticClass());
    const quint32 schema = ar.IsStoring() ? OutputSchema : ar.GetObjectSchema();
    exchangeId(ar, m_inputId);
    SerializeFeedbackVal(ar);
    // The document places the output again.
    if (ar.IsLoading())
        SetContainer(nullptr);
    if (schema >= OutputSchemaWithFeedbackParams)
        m_plcFeedbackParams.Serialize(ar);
    if (schema >= OutputSchemaWithAddInfos)
        SerializeAddInfos(ar);
    else if (schema >= OutputSchemaWithOlderAddInfos)
        SerializeOlderAddInfos(ar, schema, schema >= OutputSchemaWithTwoChannels ? 1 : 0);
    if (schema >= OutputSchemaWithAccessories)
        CAccesoryList::Serialize(ar);
}

int CLayoutOutputElement::MapMembersOfClassToXML()
{
    if (!CLayoutTypedElement::MapMembersOfClassToXML())
        return 0;
    MapMemberToXMLNode(&m_feedbackVal, "FeedbackVal");
    MapMemberToXMLNode(&m_plcFeedbackParams.GetMap(), "PLCFeedbackParams");
    MapMemberToXMLNode(&m_addInfo, "AdditionalOutputInfo");
    MapMemberToXMLNode(&m_addFbInfo, "AdditionalFeedbackInfo");
    MapAccesoryListToXML(*this);
    MapMemberToXMLNode(&IdRefGetSetNonConst(), "SubsystemsRefIds");
    return 1;
}

void CLayoutOutputElement::DeepCopy(const CLayoutOutputElement& source, copyFlags flags)
{
    if (&source == this)
        return;
    CLayoutTypedElement::DeepCopy(source, flags);
    if (flags & CopyAccessories)
        CAccesoryList::DeepCopy(source);
    m_inputId = source.m_inputId;
    CopyFeedbackInfo(source);
}

void CLayoutOutputElement::CopyInfo(const CLayoutElement* source, copyFlags flags)
{
    CLayoutTypedElement::CopyInfo(source, flags);
    const auto* output = dynamic_cast<const CLayoutOutputElement*>(source);
    if (!output)
        return;
    CopyAddInfos(*output);
    if (flags & CopyAccessories)
        CAccesoryList::DeepCopy(*output);
    if (flags & CopyPLCConfig)
        m_plcFeedbackParams.Replace(output->m_plcFeedbackParams);
}

void CLayoutOutputElement::SetPLC(long plcId, int reset)
{
    if (plcId < 0 || (reset && plcId != GetPLC()))
        m_plcFeedbackParams.Clear();
    CLayoutTypedElement::SetPLC(plcId, reset);
}

int CLayoutOutputElement::CanBeLinkedTo(const CLayoutElement* target) const
{
    return target && IsLinkageAllowed() && target->IsIOModule() ? 1 : 0;
}

int CLayoutOutputElement::IsFeedbackConnected(const CLayoutObjectList* links) const
{
    return hasLinkOfType(*this, links, CLayoutLink::FeedbackLink);
}

int CLayoutOutputElement::IsOutputConnected(const CLayoutObjectList* links) const
{
    return hasLinkOfType(*this, links, CLayoutLink::IOLink);
}

unsigned long CLayoutOutputElement::GetOSSDsLinks(const CLayoutObjectList* links, const CLayoutInputElement* input,
                                                 int direction, std::vector<CLayoutLink*>& found) const
{
    found.clear();
    if (!input || !input->IsInput())
        return 0;
    return GetOSSDsLinks(links, input->GetId(), direction, found);
}

unsigned long CLayoutOutputElement::GetOSSDsLinks(const CLayoutObjectList* links, long inputId, int direction,
                                                 std::vector<CLayoutLink*>& found) const
{
    LayoutRouteList routes;
    GetRoutesToElementIdByDirection(links, inputId, direction, routes, 0);
    for (const LayoutRoute& route : routes) {
        if (route.size() < 2 || route.front() != this)
            continue;
        if (CLayoutLink* link = GetLinkToAdjacentElementById(links, route[1]->GetId(), direction))
            found.push_back(link);
    }
    return found.size();
}

} // namespace LayoutMatrixSpace
