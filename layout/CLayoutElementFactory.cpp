#include "layout/CLayoutElementFactory.h"

#include "services/IAppInterface.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutBridgeParalel.h"
#include "layout/CLayoutEMSElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutPictogram.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutResetLogicBlock.h"
#include "layout/CLayoutSafetyRelay.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/CIdGenerator.h"

#include <memory>
#include <new>

namespace LayoutMatrixSpace {

namespace {

// The element types of kind 8 that are plain bridges; the other types of that kind are
// parallel bridges.
constexpr elementDbTypes FirstPlainBridgeType = 26;
constexpr elementDbTypes LastPlainBridgeType = 27;
// The elements of a container of this type show the standard pictures of the two types
// below, inputs the first, every other element the second.
constexpr elementDbTypes ContainerTypeWithOwnPictures = 47;
constexpr elementDbTypes InputPictureTypeInIt = 13;
constexpr elementDbTypes OtherPictureTypeInIt = 14;

template <class Element>
CLayoutElement* newElement()
{
    return new (std::nothrow) Element;
}

// A new element of the class of the function kind; null for a kind outside the table.
CLayoutElement* newElementOfKind(functionType kind, elementDbTypes type)
{
    switch (kind) {
    case 0:
        return newElement<CLayoutInputElement>();
    case 1:
        return newElement<CLayoutOutputElement>();
    case 2:
        return newElement<CLayoutContainer>();
    case 3:
        return newElement<CLayoutLogicBlock>();
    case 4:
        return newElement<CLayoutPictogram>();
    case 5:
        return newElement<CLayoutResetElement>();
    case 6:
        return newElement<CLayoutResetLogicBlock>();
    case 7:
        return newElement<CLayoutPLC>();
    case 8:
        return type >= FirstPlainBridgeType && type <= LastPlainBridgeType ? newElement<CLayoutBridge>()
                                                                           : newElement<CLayoutBridgeParalel>();
    case 9:
        return newElement<CLayoutSafetyRelay>();
    case 10:
        return newElement<CLayoutAuxRelay>();
    case 11:
        return newElement<CLayoutIOModule>();
    case 12:
        return newElement<CLayoutESSElement>();
    case 13:
        return newElement<CLayoutEMSElement>();
    }
    return nullptr;
}

} // namespace

CLayoutElementFactory::CLayoutElementFactory(CIdGenerator* idGenerator) : m_idGenerator(idGenerator) {}

CLayoutElementFactory::CLayoutElementFactory(CIdGenerator* idGenerator, const QFont* labelFont,
                                             const QFont* vertLabelFont)
    : m_labelFont(labelFont), m_vertLabelFont(vertLabelFont), m_idGenerator(idGenerator)
{
}

CLayoutObject* CLayoutElementFactory::Create(elementDbTypes type, quint32)
{
    const IAppInterface* app = IAppInterface::instance();
    CLayoutElement* element = app ? newElementOfKind(app->GetLayoutElementFuncByTypeId(type), type) : nullptr;
    if (!element)
        return nullptr;
    element->SetType(type, nullptr);
    InitializeCommonElementPicturesAndFonts(element);
    return numbered(element);
}

CLayoutObject* CLayoutElementFactory::Create(elementDbTypes type, const QPoint& center, const QSize& halfSize,
                                             quint32 options)
{
    CLayoutObject* object = Create(type, options);
    if (object)
        object->SetRect(QRect(center - QPoint(halfSize.width(), halfSize.height()), 2 * halfSize));
    return object;
}

CLayoutElement* CLayoutElementFactory::Create(const CRuntimeClass* runtimeClass, elementDbTypes type, quint32)
{
    std::unique_ptr<CObject> object(runtimeClass ? runtimeClass->CreateObject() : nullptr);
    auto* element = dynamic_cast<CLayoutElement*>(object.get());
    long id = -1;
    if (!element || !GenerateLayoutIdForElementType(type, id))
        return nullptr;
    object.release();
    element->SetId(id);
    element->SetType(type, nullptr);
    InitializeCommonElementPicturesAndFonts(element);
    return element;
}

CLayoutElement* CLayoutElementFactory::Create(const CLayoutElement* source, CLayoutElement::copyFlags flags)
{
    CLayoutElement* copy = numbered(source ? source->Duplicate(flags) : nullptr);
    if (copy)
        InitializeCommonElementPicturesAndFonts(copy);
    return copy;
}

CLayoutElement* CLayoutElementFactory::Create(const CLayoutElement* source, quint32,
                                              CLayoutElement::copyFlags flags, int offset)
{
    CLayoutElement* copy = Create(source, flags);
    if (!copy)
        return nullptr;
    if (!m_labelFont)
        copy->SetLabelFont(source->GetLabelFont());
    if (copy->IsContainer() && !m_vertLabelFont) {
        static_cast<CLayoutContainer*>(copy)->SetVertLabelFont(
            static_cast<const CLayoutContainer*>(source)->GetVertLabelFont());
    }
    // A fresh copy lies in no container: it goes beside its source.
    if (offset)
        copy->SetXPos(copy->GetRect()->x() + copy->GetRect()->width());
    return copy;
}

CLayoutElementFactory::ElementCopies CLayoutElementFactory::Create(CLayoutElement* source, quint32,
                                                                   CLayoutElement::copyFlags flags)
{
    ElementCopies copies;
    if (!source || !IAppInterface::instance())
        return copies;
    CLayoutElement* copy = Create(source, flags);
    if (!copy)
        return copies;
    if (copy->IsContainer()) {
        auto* container = static_cast<CLayoutContainer*>(copy);
        // The duplicates of the contents give way to copies with ids of their own.
        container->RemoveAll();
        // After one failure nothing more is tried, so the limit message is shown once.
        bool failed = false;
        static_cast<CLayoutContainer*>(source)->CopyElements(
            container, flags, copies, [&](const CLayoutElement* element, CLayoutElement::copyFlags elementFlags) {
                CLayoutElement* made = failed ? nullptr : Create(element, elementFlags);
                failed = !made;
                return made;
            });
        if (failed) {
            discard(copies, copy);
            return copies;
        }
    }
    copies.emplace_back(source, copy);
    return copies;
}

void CLayoutElementFactory::InitializeCommonElementPicturesAndFonts(CLayoutObject* object) const
{
    auto* element = dynamic_cast<CLayoutElement*>(object);
    if (!element)
        return;
    InitializeElementFonts(element);
    if (!element->IsContainer()) {
        setGenericPictures(element, element->GetType());
        return;
    }
    auto* container = static_cast<CLayoutContainer*>(element);
    container->UpdateContainerElementRects();
    const bool ownPictures = container->IsType(ContainerTypeWithOwnPictures);
    for (CLayoutElement* held : container->GetContainedElements()) {
        held->SetLabelFont(m_labelFont);
        if (!ownPictures)
            setGenericPictures(held, held->GetType());
        else
            setGenericPictures(held, held->IsInput() ? InputPictureTypeInIt : OtherPictureTypeInIt);
    }
}

void CLayoutElementFactory::InitializeElementFonts(CLayoutElement* element) const
{
    element->SetLabelFont(m_labelFont);
    if (element->IsContainer())
        static_cast<CLayoutContainer*>(element)->SetVertLabelFont(m_vertLabelFont);
}

void CLayoutElementFactory::ShowSymbolIdLimitError() const
{
    if (IAppInterface* app = IAppInterface::instance()) {
        app->ShowErrorMsgBox(QStringLiteral("MSG_MAXELREACHED"), QStringLiteral("RODEDEZAV_UI"),
                             MsgBox::MB_OK | MsgBox::MB_ICONERROR,
                             QStringLiteral("Could not create new element, the limit of elements for this type of "
                                            "symbol was reached.\nYou may have defined a short range for element "
                                            "codes."));
    }
}

int CLayoutElementFactory::GenerateLayoutIdForElementType(elementDbTypes type, long& id)
{
    const long generated = m_idGenerator ? m_idGenerator->GetId(qint16(type)) : -1;
    if (generated < 0)
        return 0;
    id = generated;
    return 1;
}

void CLayoutElementFactory::setGenericPictures(CLayoutElement* element, elementDbTypes pictureType)
{
    // Elements without a picture part, the pictogram among them, keep what they show.
    auto* picture = dynamic_cast<CElementImage*>(element);
    IAppInterface* app = IAppInterface::instance();
    if (picture && app && picture->IsBitmapGeneric())
        picture->SetGenericBitmap(app->LookupFirstIdMap(quint16(pictureType)), app->LookupSecondIdMap(quint16(pictureType)));
}

CLayoutElement* CLayoutElementFactory::numbered(CLayoutElement* copy)
{
    std::unique_ptr<CLayoutElement> owned(copy);
    long id = -1;
    if (!owned)
        return nullptr;
    if (!GenerateLayoutIdForElementType(owned->GetType(), id)) {
        ShowSymbolIdLimitError();
        return nullptr;
    }
    owned->SetId(id);
    return owned.release();
}

void CLayoutElementFactory::discard(ElementCopies& copies, CLayoutElement* copy)
{
    copies.emplace_back(nullptr, copy);
    for (const auto& [source, made] : copies)
        m_idGenerator->FreeId(qint16(made->GetType()), made->GetId());
    copies.clear();
    // The container's copy holds the others.
    delete copy;
}

} // namespace LayoutMatrixSpace
