#include "layout/CLayoutInputElement.h"

#include "layout/CLayoutLink.h"
#include "platform/ArchiveDomain.h"
#include "platform/CArchive.h"

#include <algorithm>

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutInputElement, CLayoutTypedElement, VERSIONABLE_SCHEMA | 7)

namespace {

// What each schema of the input's level added; older levels end after the reset type.
constexpr quint32 InputSchemaWithOlderAddInfo = 3;
constexpr quint32 InputSchemaWithTwoChannels = 4;
constexpr quint32 InputSchemaWithAddInfo = 5;
constexpr quint32 InputSchemaWithOSSDs = 6;
constexpr quint32 InputSchemaWithAccessories = 7;
constexpr quint32 InputSchema = InputSchemaWithAccessories;

} // namespace

CLayoutInputElement::CLayoutInputElement()
{
    ClearMemberList();
}

CLayoutInputElement::CLayoutInputElement(elementDbTypes type, long outputId) : CLayoutInputElement()
{
    SetType(type, nullptr);
    m_outputId = outputId;
}

CLayoutInputElement::CLayoutInputElement(const CLayoutTypedElement& source, copyFlags flags) : CLayoutInputElement()
{
    CLayoutTypedElement::DeepCopy(source, flags);
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutInputElement)

void CLayoutInputElement::Serialize(CArchive& ar)
{
    CLayoutTypedElement::Serialize(ar);
    ar.SerializeClass(CLayoutInputElement::staticClass());
    const quint32 schema = ar.IsStoring() ? InputSchema : ar.GetObjectSchema();
    exchangeId(ar, m_outputId);
    ar.Exchange(m_resetType);
    if (ar.IsLoading())
        RequireStoredFlag(m_resetType, "input automatic reset flag");
    if (schema >= InputSchemaWithAddInfo)
        m_addInfo.Serialize(ar);
    else if (schema >= InputSchemaWithOlderAddInfo)
        m_addInfo.Serialize(ar, schema, schema >= InputSchemaWithTwoChannels ? 1 : 0);
    if (schema >= InputSchemaWithOSSDs)
        m_ossds.Serialize(ar);
    if (schema >= InputSchemaWithAccessories)
        CAccesoryList::Serialize(ar);
}

int CLayoutInputElement::MapMembersOfClassToXML()
{
    if (!CLayoutTypedElement::MapMembersOfClassToXML())
        return 0;
    MapMemberToXMLNode(&m_resetType, "ResetType");
    MapMemberToXMLNode(&m_addInfo, "AdditionalInputInfo");
    MapAccesoryListToXML(*this);
    MapMemberToXMLNode(&IdRefGetSetNonConst(), "SubsystemsRefIds");
    return 1;
}

void CLayoutInputElement::DeepCopy(const CLayoutInputElement& source, copyFlags flags)
{
    if (&source == this)
        return;
    CLayoutTypedElement::DeepCopy(source, flags);
    if (flags & CopyAccessories)
        CAccesoryList::DeepCopy(source);
    m_outputId = source.m_outputId;
    m_resetType = source.m_resetType;
}

int CLayoutInputElement::IsOSSDDevice() const
{
    return IsType(2) || IsType(5) || IsType(36) ? 1 : 0;
}

void CLayoutInputElement::CopyInfo(const CLayoutElement* source, copyFlags flags)
{
    CLayoutTypedElement::CopyInfo(source, flags);
    const auto* input = dynamic_cast<const CLayoutInputElement*>(source);
    if (!input)
        return;
    if (flags & CopyAccessories)
        CAccesoryList::DeepCopy(*input);
    m_resetType = input->m_resetType;
    m_addInfo.DeepCopy(input->m_addInfo);
}

int CLayoutInputElement::CanBeLinkedTo(const CLayoutElement* target) const
{
    return target && IsLinkageAllowed()
        && (target->IsOutput() || (target->IsLogicBlock() && !target->IsResetLogicBlock()) || target->IsBridge()
            || target->IsIOModule() || target->IsSafetyRelay() || target->IsAuxRelay()) ? 1 : 0;
}

int CLayoutInputElement::DeleteLinkValidationsForOutputById(const CLayoutObjectList* links, long outputId)
{
    std::vector<CLayoutLink*> inputLinks;
    GetLinks(links, inputLinks, 0);
    int deleted = 0;
    for (CLayoutLink* link : inputLinks) {
        if (outputId != -1) {
            deleted += link->DeleteValidationForOutput(outputId);
            continue;
        }
        link->ClearAllStepByStepValParams();
        link->SetValidation(0);
        ++deleted;
    }
    return deleted;
}

CLayoutLink* CLayoutInputElement::GetValidationLinkToOutId(const CLayoutObjectList* links, long outputId,
                                                           int byRecords) const
{
    std::vector<CLayoutLink*> inputLinks;
    GetLinks(links, inputLinks, 0);
    const auto found = std::ranges::find_if(inputLinks, [&](CLayoutLink* link) {
        return byRecords ? link->GetStepbyStepValParams(outputId, 0) != nullptr : link->GetOutputId() == outputId;
    });
    return found == inputLinks.end() ? nullptr : *found;
}

} // namespace LayoutMatrixSpace
