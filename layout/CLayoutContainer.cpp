#include "layout/CLayoutContainer.h"

#include "layout/CIdRefList.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutEMSElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "platform/CArchive.h"
#include "platform/ColorRef.h"
#include "platform/ObjectList.h"

#include <QDebug>

#include <algorithm>
#include <stdexcept>

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutContainer, CLayoutElement, VERSIONABLE_SCHEMA | 4)

namespace {

// What each schema of the container's level added.
constexpr quint32 ContainerSchemaWithUserCode = 3;
constexpr quint32 ContainerSchemaWithAccessories = 4;
constexpr quint32 ContainerSchema = ContainerSchemaWithAccessories;

// Cabinets hold embedded solutions, which hold elements: an archive nesting containers
// far deeper is damaged, and reading it on would run out of stack.
constexpr int MaxLoadedNesting = 8;
thread_local int t_loadedNesting = 0;

class LoadedNesting
{
public:
    LoadedNesting()
    {
        if (t_loadedNesting >= MaxLoadedNesting) {
            throw CArchiveException(CArchiveException::badClass, {},
                                    QStringLiteral("containers nested more than %1 deep").arg(MaxLoadedNesting));
        }
        ++t_loadedNesting;
    }
    ~LoadedNesting() { --t_loadedNesting; }
    LoadedNesting(const LoadedNesting&) = delete;
    LoadedNesting& operator=(const LoadedNesting&) = delete;
};

} // namespace

CLayoutContainer::CLayoutContainer() : m_labelColor(RGBValue(255, 255, 255)), m_bkColor(RGBValue(164, 164, 164))
{
    ClearMemberList();
    SetAllowLinkage(0);
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutContainer)

CLayoutContainer& CLayoutContainer::operator=(const CLayoutContainer& source)
{
    DeepCopy(source, CopyAll);
    return *this;
}

CLayoutContainer::~CLayoutContainer()
{
    CLayoutContainer::Free();
}

void CLayoutContainer::Serialize(CArchive& ar)
{
    CLayoutElement::Serialize(ar);
    ar.SerializeClass(CLayoutContainer::staticClass());
    const quint32 schema = ar.IsStoring() ? ContainerSchema : ar.GetObjectSchema();
    ar.Exchange(m_labelColor);
    ar.Exchange(m_bkColor);
    if (schema >= ContainerSchemaWithUserCode)
        ar.Exchange(m_userCode);
    else
        m_userCode.clear();
    if (schema >= ContainerSchemaWithAccessories)
        CAccesoryList::Serialize(ar);
    else
        CAccesoryList::Clear();
    serializeContents(ar);
}

int CLayoutContainer::MapMembersOfClassToXML()
{
    if (!CLayoutElement::MapMembersOfClassToXML())
        return 0;
    MapMemberToXMLNode(&m_labelColor, "LabelColor");
    MapMemberToXMLNode(&m_bkColor, "BkgColor");
    MapAccesoryListToXML(*this);
    MapMemberToXMLNode(&m_elements, "ContainedElements");
    return 1;
}

int CLayoutContainer::ReadMembersFromXML(XMLNode* element)
{
    int read = 0;
    try {
        read = CLayoutElement::ReadMembersFromXML(element);
    } catch (...) {
        destroyContents();
        throw;
    }
    if (!read) {
        destroyContents();
        return 0;
    }
    for (const auto& held : m_elements)
        held->SetContainer(this);
    return read;
}

void CLayoutContainer::serializeContents(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteObjectList(ar, m_elements);
        return;
    }
    destroyContents();
    const LoadedNesting nesting;
    // Read aside: what a list that fails held is destroyed with it.
    ElementList loaded;
    ReadObjectList(ar, loaded);
    // The list form has room for null entries, which contents never hold.
    loaded.remove_if([](const auto& element) { return !element; });
    m_elements = std::move(loaded);
    for (const auto& element : m_elements)
        element->SetContainer(this);
}

int CLayoutContainer::SetXPos(int x)
{
    return relaidOut(CLayoutElement::SetXPos(x));
}

int CLayoutContainer::SetYPos(int y)
{
    return relaidOut(CLayoutElement::SetYPos(y));
}

int CLayoutContainer::SetWidth(int width)
{
    return relaidOut(CLayoutElement::SetWidth(width));
}

int CLayoutContainer::SetHeight(int height)
{
    return relaidOut(CLayoutElement::SetHeight(height));
}

int CLayoutContainer::ValidatePropertyID(int propertyId, const QVariant* value, int type,
                                         CIdGenerator* idGenerator) const
{
    if (CLayoutElement::ValidatePropertyID(propertyId, value, type, idGenerator))
        return 1;
    return propertyId == 16 ? IsPropertyOfType(QMetaType::UInt, value, type) : 0;
}

int CLayoutContainer::ChangePropertyID(int propertyId, QVariant* value, int type, quint32& changeMask,
                                       CIdGenerator* idGenerator)
{
    if (CLayoutElement::ChangePropertyID(propertyId, value, type, changeMask, idGenerator))
        return 1;
    if (propertyId != 16 || !IsPropertyOfType(QMetaType::UInt, value, type))
        return 0;
    m_bkColor = value->toUInt();
    changeMask |= 1;
    return 1;
}

void CLayoutContainer::Free()
{
    CLayoutElement::Free();
    destroyContents();
}

void CLayoutContainer::destroyContents()
{
    for (const auto& element : m_elements)
        element->Free();
    m_elements.clear();
}

void CLayoutContainer::SetLabelFont(const QFont* font)
{
    m_labelFont = font;
    SetRect(m_rect);
    relaidOut(0);
}

void CLayoutContainer::SetVertLabelFont(const QFont* font)
{
    m_vertLabelFont = font;
    SetRect(m_rect);
    relaidOut(0);
}

void CLayoutContainer::SetLabelOpt(int option)
{
    m_labelOption = option;
    for (const auto& element : m_elements)
        element->SetLabelOpt(option);
}

void CLayoutContainer::CopyInfo(const CLayoutElement* source, copyFlags flags)
{
    CLayoutElement::CopyInfo(source, flags);
    if (!source || !(flags & CopyLabelColor) || !source->IsContainer())
        return;
    m_bkColor = static_cast<const CLayoutContainer*>(source)->m_bkColor;
    SetUserCode(source->GetUserCode());
}

void CLayoutContainer::SetAccessPointId(int accessPointId, int propagate)
{
    CLayoutElement::SetAccessPointId(accessPointId, propagate);
    if (!propagate)
        return;
    for (const auto& element : m_elements)
        element->SetAccessPointId(accessPointId, propagate);
}

void CLayoutContainer::DeepCopy(const CLayoutContainer& source, copyFlags flags)
{
    if (&source == this)
        return;
    Free();
    CLayoutElement::DeepCopy(source, flags);
    CAccesoryList::DeepCopy(source);
    m_userCode = source.m_userCode;
    m_labelColor = source.m_labelColor;
    m_bkColor = source.m_bkColor;
    m_labelFont = source.m_labelFont;
    m_vertLabelFont = source.m_vertLabelFont;
    m_topLabelHeight = source.m_topLabelHeight;
    m_labelOption = source.m_labelOption;
    for (const auto& element : source.m_elements) {
        // An element that cannot be copied is left out of the copy.
        if (CLayoutElement* copy = element->Duplicate(flags)) {
            copy->SetContainer(this);
            m_elements.emplace_back(copy);
        }
    }
}

int CLayoutContainer::CanContainElementsOfClass(const CRuntimeClass* runtimeClass) const
{
    if (!runtimeClass)
        return 0;
    for (const CRuntimeClass* accepted :
         {CLayoutOutputElement::staticClass(), CLayoutInputElement::staticClass(), CLayoutSafetyRelay::staticClass(),
          CLayoutPLC::staticClass(), CLayoutESSElement::staticClass(), CLayoutEMSElement::staticClass(),
          CLayoutAuxRelay::staticClass(), CLayoutLogicBlock::staticClass(), CLayoutIOModule::staticClass()}) {
        if (runtimeClass->IsDerivedFrom(accepted))
            return 1;
    }
    return 0;
}

int CLayoutContainer::CopyElements(CLayoutContainer* destination, copyFlags flags, ElementCopies& copies,
                                   const ElementCreator& creator)
{
    if (!destination || !creator)
        return 0;
    int count = 0;
    for (const auto& element : m_elements) {
        CLayoutElement* copy = creator(element.get(), flags);
        if (!copy) {
            qDebug().noquote() << QStringLiteral("CreateFunc: ERROR failed to create element type %1.")
                                      .arg(element->GetType());
            break;
        }
        copy->SetContainer(destination);
        destination->m_elements.emplace_back(copy);
        copies.emplace_back(element.get(), copy);
        ++count;
        if (element->IsContainer()) {
            // The creator's copy of a nested container may hold copies of its contents
            // already; they give way to the copies made here, so each element is there once.
            auto* nestedCopy = static_cast<CLayoutContainer*>(copy);
            nestedCopy->RemoveAll();
            count += static_cast<CLayoutContainer*>(element.get())->CopyElements(nestedCopy, flags, copies, creator);
        }
    }
    if (count)
        destination->UpdateContainerElementRects();
    return count;
}

QRect CLayoutContainer::GetRectForElement(long id) const
{
    const auto found = std::find_if(m_elements.begin(), m_elements.end(),
                                    [id](const auto& element) { return element->GetId() == id; });
    // An id not held gets the slot after the last one (of one slot when there are none).
    return slotRect(found == m_elements.end() ? slotCount() : int(std::distance(m_elements.begin(), found)));
}

void CLayoutContainer::UpdateContainerElementRects()
{
    // By position, not by id: copies not yet numbered share id -1 and would share a slot.
    int index = 0;
    for (const auto& element : m_elements) {
        element->SetRect(slotRect(index++));
        if (element->IsContainer())
            static_cast<CLayoutContainer*>(element.get())->UpdateContainerElementRects();
    }
}

int CLayoutContainer::relaidOut(int result)
{
    // Also after a refused size: the contents follow the box as it is.
    UpdateContainerElementRects();
    return result;
}

int CLayoutContainer::slotCount() const
{
    return std::max(GetCount(), 1);
}

QRect CLayoutContainer::slotRect(int index) const
{
    if (m_rect.width() <= m_rect.height()) {
        // A column, the first element at the top on screen.
        const int size = m_rect.height() / slotCount();
        const int bottom = m_rect.y() + m_rect.height();
        return QRect(m_rect.x(), bottom - (index + 1) * size, m_rect.width(), size);
    }
    const int size = m_rect.width() / slotCount();
    return QRect(m_rect.x() + index * size, m_rect.y(), size, m_rect.height());
}

CLayoutContainer::Position CLayoutContainer::Add(CLayoutElement* element)
{
    if (!element)
        return m_elements.end();
    return m_elements.emplace(m_elements.end(), element);
}

CLayoutElement* CLayoutContainer::GetNext(Position& position)
{
    CLayoutElement* element = GetAt(position);
    ++position;
    return element;
}

CLayoutElement* CLayoutContainer::GetAt(Position position) const
{
    if (position == m_elements.end())
        throw std::invalid_argument("CLayoutContainer: no position");
    return position->get();
}

CLayoutContainer::Position CLayoutContainer::Find(const CLayoutElement* element, Position start)
{
    return std::find_if(start, m_elements.end(), [element](const auto& held) { return held.get() == element; });
}

int CLayoutContainer::Delete(Position position)
{
    GetAt(position)->Free();
    m_elements.erase(position);
    return 1;
}

int CLayoutContainer::Delete(CLayoutElement* element)
{
    const Position found = Find(element);
    return found == m_elements.end() ? 0 : Delete(found);
}

int CLayoutContainer::RemoveElementPos(CLayoutElement* element)
{
    const Position found = Find(element);
    if (found == m_elements.end())
        return 0;
    found->release();
    m_elements.erase(found);
    return 1;
}

std::vector<CLayoutElement*> CLayoutContainer::GetContainedElements() const
{
    std::vector<CLayoutElement*> elements;
    elements.reserve(m_elements.size());
    for (const auto& element : m_elements)
        elements.push_back(element.get());
    return elements;
}

bool CLayoutContainer::visitAll(const std::function<bool(CLayoutElement*)>& visit) const
{
    for (const auto& element : m_elements) {
        if (visit(element.get()))
            return true;
        if (element->IsContainer() && static_cast<const CLayoutContainer*>(element.get())->visitAll(visit))
            return true;
    }
    return false;
}

CLayoutElement* CLayoutContainer::FindById(long id) const
{
    CLayoutElement* found = nullptr;
    if (id >= 0) {
        visitAll([&](CLayoutElement* element) {
            if (element->GetId() == id)
                found = element;
            return found != nullptr;
        });
    }
    return found;
}

bool CLayoutContainer::holds(const CLayoutElement* element) const
{
    return element && visitAll([element](const CLayoutElement* held) { return held == element; });
}

int CLayoutContainer::GetCountOfClass(const CRuntimeClass* runtimeClass) const
{
    int count = 0;
    visitAll([&](const CLayoutElement* element) {
        count += element->IsKindOf(runtimeClass) ? 1 : 0;
        return false;
    });
    return count;
}

int CLayoutContainer::GetCountOfType(elementDbTypes type) const
{
    int count = 0;
    visitAll([&](const CLayoutElement* element) {
        count += element->IsType(type) ? 1 : 0;
        return false;
    });
    return count;
}

int CLayoutContainer::GetOfType(elementDbTypes type, CLayoutObjectList& list) const
{
    int count = 0;
    visitAll([&](CLayoutElement* element) {
        if (element->IsType(type)) {
            list.push_back(element);
            ++count;
        }
        return false;
    });
    return count;
}

int CLayoutContainer::appendOfClass(CLayoutObjectList& list, const CRuntimeClass* runtimeClass,
                                    const std::function<bool(const CLayoutElement*)>& matches) const
{
    if (runtimeClass != CLayoutElement::staticClass() && !CanContainElementsOfClass(runtimeClass))
        return 0;
    int count = 0;
    for (const auto& element : m_elements) {
        if (matches(element.get())) {
            list.push_back(element.get());
            ++count;
        }
        if (element->IsContainer())
            count += static_cast<const CLayoutContainer*>(element.get())->appendOfClass(list, runtimeClass, matches);
    }
    return count;
}

int CLayoutContainer::AddElementsOfClassToList(CLayoutObjectList& list, const CRuntimeClass* runtimeClass,
                                               int includeExcluded) const
{
    return appendOfClass(list, runtimeClass, [&](const CLayoutElement* element) {
        return element->IsKindOf(runtimeClass) && (includeExcluded || !element->IsExcludedFromMatrix());
    });
}

int CLayoutContainer::AddElementsFiltered(CLayoutObjectList& list, const CRuntimeClass* runtimeClass,
                                          elementDbTypes type, long accessPointId) const
{
    return appendOfClass(list, runtimeClass, [&](const CLayoutElement* element) {
        return element->FilterMatch(runtimeClass, type, accessPointId);
    });
}

int CLayoutContainer::GetIdsOfType(std::set<long>& ids, const std::set<const CRuntimeClass*>& classes,
                                   int append) const
{
    if (!append)
        ids.clear();
    int count = 0;
    visitAll([&](const CLayoutElement* element) {
        if (!element->IsContainer() && classes.count(element->GetRuntimeClass())) {
            ids.insert(element->GetId());
            ++count;
        }
        return false;
    });
    return count;
}

std::vector<CLayoutContainer::Position> CLayoutContainer::GetElementsWithSbIdRef(long sbId)
{
    std::vector<Position> positions;
    for (Position position = m_elements.begin(); position != m_elements.end(); ++position) {
        const CLayoutElement* element = position->get();
        const CIdRefList* refs = element->GetSBRefs();
        if (sbId == -1 || (element->CouldBeSubsystem() && refs && refs->IdRefExists(sbId)))
            positions.push_back(position);
    }
    return positions;
}

int CLayoutContainer::GetLayoutElementsWithSubsystemRef(long sbId, CLayoutObjectList& list, int append) const
{
    if (!append)
        list.clear();
    visitAll([&](CLayoutElement* element) {
        const CIdRefList* refs = element->GetSBRefs();
        if (refs && refs->IdRefExists(sbId))
            list.push_back(element);
        return false;
    });
    return int(list.size());
}

bool CLayoutContainer::ContainsIOModules() const
{
    return visitAll([](const CLayoutElement* element) { return element->IsIOModule() != 0; });
}

bool CLayoutContainer::ContainsSBRefs() const
{
    return std::any_of(m_elements.begin(), m_elements.end(), [](const auto& element) {
        const CIdRefList* refs = element->GetSBRefs();
        return refs && refs->IdRefGetcount() > 0;
    });
}

bool CLayoutContainer::ContainsTheSameTypesAndNum(const CLayoutContainer* other) const
{
    return other
        && std::equal(m_elements.begin(), m_elements.end(), other->m_elements.begin(), other->m_elements.end(),
                      [](const auto& mine, const auto& theirs) { return mine->GetType() == theirs->GetType(); });
}

bool CLayoutContainer::LinkHasReferencesOn(const CLayoutLink* link) const
{
    // By the elements themselves: ids are unique per element type only, so an element of
    // another type outside could share the id of one held here.
    return link && (holds(link->GetInputElement()) || holds(link->GetOutputElement()));
}

bool CLayoutContainer::LinkListHasReferencesOn(const CLayoutObjectList& links) const
{
    return std::any_of(links.begin(), links.end(), [this](const CLayoutObject* object) {
        return LinkHasReferencesOn(dynamic_cast<const CLayoutLink*>(object));
    });
}

void CLayoutContainer::GetSubTagId(long elementId, QString& tag) const
{
    tag = QString::asprintf("%04ld.%ld", GetId(), elementId);
}

} // namespace LayoutMatrixSpace
