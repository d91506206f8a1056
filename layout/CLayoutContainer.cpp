#include "layout/CLayoutContainer.h"

#include "layout/CIdRefList.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutEMSElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "platform/ColorRef.h"

#include <algorithm>

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutContainer, CLayoutElement, 4)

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
    for (const auto& element : m_elements)
        element->Free();
    m_elements.clear();
}

void CLayoutContainer::SetLabelFont(const QFont* font)
{
    m_labelFont = font;
}

void CLayoutContainer::SetVertLabelFont(const QFont* font)
{
    m_vertLabelFont = font;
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
    return m_elements.emplace(m_elements.end(), element);
}

int CLayoutContainer::RemoveElementPos(CLayoutElement* element)
{
    const auto found = std::find_if(m_elements.begin(), m_elements.end(),
                                    [element](const auto& held) { return held.get() == element; });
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

CLayoutElement* CLayoutContainer::FindById(long id) const
{
    if (id < 0)
        return nullptr;
    for (const auto& element : m_elements) {
        if (element->GetId() == id)
            return element.get();
        if (element->IsContainer()) {
            if (CLayoutElement* found = static_cast<const CLayoutContainer*>(element.get())->FindById(id))
                return found;
        }
    }
    return nullptr;
}

int CLayoutContainer::GetLayoutElementsWithSubsystemRef(long sbId, CLayoutObjectList& list, int append) const
{
    if (!append)
        list.clear();
    appendSubsystemElements(sbId, list);
    return int(list.size());
}

void CLayoutContainer::appendSubsystemElements(long sbId, CLayoutObjectList& list) const
{
    for (const auto& element : m_elements) {
        const CIdRefList* refs = element->GetSBRefs();
        if (refs && refs->IdRefExists(sbId))
            list.push_back(element.get());
        if (element->IsContainer())
            static_cast<const CLayoutContainer*>(element.get())->appendSubsystemElements(sbId, list);
    }
}

} // namespace LayoutMatrixSpace
