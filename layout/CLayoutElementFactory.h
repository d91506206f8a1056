#pragma once

#include "layout/CLayoutContainer.h"

#include <QPoint>
#include <QSize>

class CIdGenerator;
class QFont;

namespace LayoutMatrixSpace {

// Makes the layout's elements: new ones of an element type, whose function kind picks the
// class, or of a run-time class, and copies of existing ones, each with the project's next
// id of its type, the factory's label fonts and its type's standard pictures. A small value
// object over the document's id generator and the application's fonts; it owns none of them.
// The options of the Create operations are the document's and are not used here.
class CLayoutElementFactory
{
public:
    using ElementCopies = CLayoutContainer::ElementCopies;

    explicit CLayoutElementFactory(CIdGenerator* idGenerator);
    CLayoutElementFactory(CIdGenerator* idGenerator, const QFont* labelFont, const QFont* vertLabelFont);

    // Null when the type has no known function kind, memory runs out or the type has no id
    // left (then after the limit message).
    CLayoutObject* Create(elementDbTypes type, quint32 options);
    // As above, an element placed in the box of that centre and half size.
    CLayoutObject* Create(elementDbTypes type, const QPoint& center, const QSize& halfSize, quint32 options);
    // Null for no class, a class that is no element or no id left (without a message).
    CLayoutElement* Create(const CRuntimeClass* runtimeClass, elementDbTypes type, quint32 options);
    // A copy with a fresh id; a container's copy holds copies of its contents with id -1.
    // Null when the copy fails or its type has no id left (then after the limit message).
    CLayoutElement* Create(const CLayoutElement* source, CLayoutElement::copyFlags flags);
    // As above; the copy also takes the source's fonts where the factory has none, and with
    // offset it is moved aside by its own width.
    CLayoutElement* Create(const CLayoutElement* source, quint32 options, CLayoutElement::copyFlags flags,
                           int offset);
    // A copy of the source and, for a container, of its contents, each with a fresh id: the
    // (source, copy) pairs of the contents, then the source's own. Empty without a source or
    // an application, and when any copy fails: the copies made are destroyed and their ids
    // given back.
    ElementCopies Create(CLayoutElement* source, quint32 options, CLayoutElement::copyFlags flags);

    // The factory's fonts and the standard pictures of the object's type; a container also
    // lays out its elements and gives them the label font and their standard pictures.
    void InitializeCommonElementPicturesAndFonts(CLayoutObject* object) const;
    void InitializeElementFonts(CLayoutElement* element) const;
    // The message that the element type has no id left.
    void ShowSymbolIdLimitError() const;

protected:
    // Non-zero when the id generator gave an id of the type.
    int GenerateLayoutIdForElementType(elementDbTypes type, long& id);

private:
    // The standard pictures of the picture type, for an element that still shows its type's.
    static void setGenericPictures(CLayoutElement* element, elementDbTypes pictureType);
    // Gives the copy an id of its type, or destroys it (after the limit message).
    CLayoutElement* numbered(CLayoutElement* copy);
    // Destroys the copies and gives their ids back.
    void discard(ElementCopies& copies, CLayoutElement* copy);

    const QFont* m_labelFont = nullptr;
    const QFont* m_vertLabelFont = nullptr;
    CIdGenerator* m_idGenerator;
};

} // namespace LayoutMatrixSpace
