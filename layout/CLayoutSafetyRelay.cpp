#include "layout/CLayoutSafetyRelay.h"

#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutBridge.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutResetElement.h"
#include "layout/LayoutPageRange.h"
#include "platform/CArchive.h"

#include <algorithm>
#include <initializer_list>

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutSafetyRelay, CLayoutElement, VERSIONABLE_SCHEMA | 8)

namespace {

// What each schema of the relay's level added after the parameters.
constexpr quint32 RelaySchemaWithUserCode = 3;
constexpr quint32 RelaySchemaWithPLCValues = 4;
constexpr quint32 RelaySchemaWithValidation = 5;
constexpr quint32 RelaySchemaWithAccessories = 6;
constexpr quint32 RelaySchemaWithPicture = 7;
constexpr quint32 RelaySchemaWithTable = 8;
constexpr quint32 RelaySchema = RelaySchemaWithTable;

// Appends to the list the elements of the given classes that feed the element directly,
// class by class, unless the list holds them already.
void appendFeeders(const CLayoutElement& element, const CLayoutObjectList* links,
                   std::initializer_list<const CRuntimeClass*> classes, CLayoutObjectList& list)
{
    CLayoutObjectList feeders;
    for (const CRuntimeClass* runtimeClass : classes)
        element.GetLinkedInputElementsOfClass(links, runtimeClass, feeders, 0);
    for (CLayoutObject* feeder : feeders) {
        if (std::find(list.begin(), list.end(), feeder) == list.end())
            list.push_back(feeder);
    }
}

} // namespace

CLayoutSafetyRelay::CLayoutSafetyRelay()
{
    ClearMemberList();
    SetLabelBkColor(0x00FFFFFF);
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutSafetyRelay)

CLayoutSafetyRelay& CLayoutSafetyRelay::operator=(const CLayoutSafetyRelay& source)
{
    DeepCopy(source, CopyAll);
    return *this;
}

CLayoutSafetyRelay& CLayoutSafetyRelay::operator=(const CSafeFunctionTable& table)
{
    m_sfTable = table;
    return *this;
}

void CLayoutSafetyRelay::Serialize(CArchive& ar)
{
    CLayoutElement::Serialize(ar);
    ar.SerializeClass(CLayoutSafetyRelay::staticClass());
    const quint32 schema = ar.IsStoring() ? RelaySchema : ar.GetObjectSchema();
    ar.Exchange(m_labelColor);
    LayoutPageRange::Exchange(ar, m_pictureRect, "a picture box");
    CParamData::Serialize(ar);
    if (schema < RelaySchemaWithUserCode)
        return;
    ar.Exchange(m_userCode);
    if (schema < RelaySchemaWithPLCValues)
        return;
    m_plcInParams.Serialize(ar);
    m_plcOutParams.Serialize(ar);
    if (schema < RelaySchemaWithValidation)
        return;
    SerializeValidationMembers(ar);
    SerializeValidationParams(ar);
    if (schema < RelaySchemaWithAccessories)
        return;
    CAccesoryList::Serialize(ar);
    if (schema < RelaySchemaWithPicture)
        return;
    SerializePicture(ar, schema);
    if (schema >= RelaySchemaWithTable)
        m_sfTable.Serialize(ar);
}

int CLayoutSafetyRelay::MapMembersOfClassToXML()
{
    if (!CLayoutElement::MapMembersOfClassToXML())
        return 0;
    MapMemberToXMLNode(&m_userCode, "UserCode");
    MapMemberToXMLNode(&m_labelColor, "LabelColor");
    MapParamMapsToXML(*this);
    MapMemberToXMLNode(&m_plcInParams.GetMap(), "PLCInParameters");
    MapMemberToXMLNode(&m_plcOutParams.GetMap(), "PLCOutParameters");
    MapTestValidationsToXML(*this);
    MapAccesoryListToXML(*this);
    MapMemberToXMLNode(&IdRefGetSetNonConst(), "SubsystemsRefIds");
    MapMemberToXMLNode(&m_sfTable, "CSafeFunctionTable");
    return 1;
}

void CLayoutSafetyRelay::DeepCopy(const CLayoutSafetyRelay& source, copyFlags flags)
{
    if (&source == this)
        return;
    CLayoutElementWithLabel::DeepCopy(source, flags);
    if (flags & CopyAccessories)
        CAccesoryList::DeepCopy(source);
    if (flags & CopyValidationConfig)
        CValidableElement::operator=(source);
    CParamData::DeepCopy(source);
    m_plcInParams = source.m_plcInParams;
    m_plcOutParams = source.m_plcOutParams;
    if (flags & CopyTriggeredFunctions)
        m_sfTable = source.m_sfTable;
}

// Accessories and validation records come from any element that has them; the PLC values
// are not taken.
void CLayoutSafetyRelay::CopyInfo(const CLayoutElement* source, copyFlags flags)
{
    CLayoutElementWithLabel::CopyInfo(source, flags);
    const auto* relay = dynamic_cast<const CLayoutSafetyRelay*>(source);
    if (relay) {
        SetLabelOpt(relay->GetLabelOpt());
        if (flags & CopyLabelColor)
            SetLabelBkColor(relay->GetLabelColor());
    }
    if (flags & CopyValidationConfig) {
        if (const auto* validable = dynamic_cast<const CValidableElement*>(source))
            CValidableElement::operator=(*validable);
    }
    if (flags & CopyAccessories)
        CopyAccessoriesOf<CAccesoryList>(source);
    if (!relay)
        return;
    CParamData::DeepCopy(*relay);
    if (flags & CopyTriggeredFunctions)
        m_sfTable = relay->m_sfTable;
}

int CLayoutSafetyRelay::GetConnectedInputsList(const CLayoutObjectList* links, CLayoutObjectList& inputs) const
{
    CLayoutObjectList reached;
    appendFeeders(*this, links,
                  {CLayoutInputElement::staticClass(), CLayoutResetElement::staticClass(),
                   CLayoutBridge::staticClass(), CLayoutSafetyRelay::staticClass(), CLayoutAuxRelay::staticClass()},
                  reached);
    GetConnectedInputs(links, reached.begin(), reached);
    inputs.clear();
    std::copy_if(reached.begin(), reached.end(), std::back_inserter(inputs),
                 [](const CLayoutObject* element) { return element->IsInput(); });
    return int(inputs.size());
}

int CLayoutSafetyRelay::GetConnectedOutputList(const CLayoutObjectList* links, CLayoutObjectList& outputs) const
{
    return GetTerminalElementsOfClass(links, CLayoutOutputElement::staticClass(), 1, outputs, 0, 1);
}

int CLayoutSafetyRelay::GetConnectedAuxRelayList(const CLayoutObjectList* links, CLayoutObjectList& relays) const
{
    return GetTerminalElementsOfClass(links, CLayoutAuxRelay::staticClass(), 1, relays, 0, 0);
}

// Elements appended go to the end of the list, so walking on to the end expands them in
// turn, each once.
void CLayoutSafetyRelay::GetConnectedInputs(const CLayoutObjectList* links, CLayoutObjectList::iterator start,
                                            CLayoutObjectList& list) const
{
    for (auto entry = start; entry != list.end(); ++entry) {
        appendFeeders(static_cast<const CLayoutElement&>(**entry), links,
                      {CLayoutResetElement::staticClass(), CLayoutInputElement::staticClass(),
                       CLayoutBridge::staticClass(), CLayoutSafetyRelay::staticClass(),
                       CLayoutAuxRelay::staticClass()},
                      list);
    }
}

int CLayoutSafetyRelay::CanBeLinkedTo(const CLayoutElement* target) const
{
    return target && IsLinkageAllowed()
        && (target->IsSafetyRelay() || target->IsBridge() || target->IsOutput() || target->IsAuxRelay()) ? 1 : 0;
}

int CLayoutSafetyRelay::IsSourceForSafetyFunctionLink(const CLayoutObjectList* links) const
{
    if (!links)
        return 1;
    CLayoutObjectList inputs;
    return GetTerminalElementsOfClass(links, CLayoutInputElement::staticClass(), 2, inputs, 1, 1) > 0 ? 1 : 0;
}

} // namespace LayoutMatrixSpace
