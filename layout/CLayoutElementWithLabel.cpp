#include "layout/CLayoutElementWithLabel.h"

#include "layout/drawing/LabelStrip.h"
#include "platform/CArchive.h"

namespace LayoutMatrixSpace {

CLayoutElementWithLabel::CLayoutElementWithLabel()
{
    ClearMemberList();
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutElementWithLabel)

CLayoutElementWithLabel::~CLayoutElementWithLabel() = default;

void CLayoutElementWithLabel::CopyInfo(const CLayoutElement* source, copyFlags flags)
{
    CLayoutElement::CopyInfo(source, flags);
    copyPictureInfo(source, flags);
}

void CLayoutElementWithLabel::SerializePicture(CArchive& ar, quint32 levelSchema)
{
    constexpr unsigned StoredPictureVersion = 1;
    CElementImage::Serialize(ar, ar.IsStoring() ? StoredPictureVersion : levelSchema);
}

void CLayoutElementWithLabel::copyPictureInfo(const CLayoutElement* source, copyFlags flags)
{
    if (!(flags & CopyImage))
        return;
    if (const auto* picture = dynamic_cast<const CElementImage*>(source))
        CElementImage::DeepCopy(*picture);
}

int CLayoutElementWithLabel::ValidatePropertyID(int propertyId, const QVariant* value, int type,
                                                CIdGenerator* idGenerator) const
{
    if (CLayoutElement::ValidatePropertyID(propertyId, value, type, idGenerator))
        return 1;
    return propertyId == 15 ? IsPropertyOfType(QMetaType::QString, value, type) : 0;
}

int CLayoutElementWithLabel::ChangePropertyID(int propertyId, QVariant* value, int type, quint32& changeMask,
                                              CIdGenerator* idGenerator)
{
    if (CLayoutElement::ChangePropertyID(propertyId, value, type, changeMask, idGenerator))
        return 1;
    if (propertyId != 15 || !IsPropertyOfType(QMetaType::QString, value, type))
        return 0;
    SetUserCode(value->toString());
    changeMask |= 0x11;
    return 1;
}

void CLayoutElementWithLabel::SetLabelFont(const QFont* font)
{
    m_labelFont = font;
    SetRect(m_rect);
}

void CLayoutElementWithLabel::SetRect(const QRect& rect)
{
    CLayoutElement::SetRect(rect);
    m_pictureRect = rect.adjusted(0, LabelStripHeight(m_labelFont), 0, 0);
}

void CLayoutElementWithLabel::SetPictureRect(const QRect& rect)
{
    m_pictureRect = rect;
    if (m_labelFont)
        CLayoutElement::SetRect(rect.adjusted(0, -LabelStripHeight(m_labelFont), 0, 0));
}

void CLayoutElementWithLabel::DeepCopy(const CLayoutElementWithLabel& source, copyFlags flags)
{
    if (&source == this)
        return;
    CLayoutElement::DeepCopy(source, flags);
    if (flags & CopyImage)
        CElementImage::DeepCopy(source);
    if (flags & CopyLabelColor)
        m_labelColor = source.m_labelColor;
    m_labelFont = source.m_labelFont;
    m_labelOption = source.m_labelOption;
    m_pictureRect = source.m_pictureRect;
    m_userCode = source.m_userCode;
}

} // namespace LayoutMatrixSpace
