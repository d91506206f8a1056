#include "layout/CLayoutPictogram.h"

#include "platform/CArchive.h"
#include "platform/ColorRef.h"
#include "serialization/CPicture.h"

#include <QPainter>

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutPictogram, CLayoutElement, 2)

namespace {

constexpr int PicturePathProperty = 18;
// How far the picture stays inside the frame, on every side.
constexpr int PictureInset = 5;

} // namespace

CLayoutPictogram::CLayoutPictogram()
{
    ClearMemberList();
    SetAllowLinkage(0);
}

QENTAR_IMPLEMENT_LAYOUT_COPIES(CLayoutPictogram)

CLayoutPictogram::~CLayoutPictogram() = default;

void CLayoutPictogram::Serialize(CArchive& ar)
{
    CLayoutElement::Serialize(ar);
    ar.SerializeClass(CLayoutPictogram::staticClass());
    ar.Exchange(m_fillColor);
    ar.Exchange(m_borderColor);
    if (ar.IsStoring()) {
        const bool hasPicture = m_picture && m_picture->GetHandle();
        ar << quint32(hasPicture ? 1 : 0);
        if (hasPicture)
            m_picture->Serialize(ar);
        return;
    }
    m_picture.reset();
    quint32 hasPicture = 0;
    ar >> hasPicture;
    if (hasPicture != 1)
        return;
    auto picture = std::make_unique<CPicture>();
    picture->Serialize(ar);
    SetPicture(std::move(picture));
}

int CLayoutPictogram::ValidatePropertyID(int propertyId, const QVariant* value, int type,
                                         CIdGenerator* idGenerator) const
{
    if (CLayoutElement::ValidatePropertyID(propertyId, value, type, idGenerator))
        return 1;
    return propertyId == PicturePathProperty ? IsPropertyOfType(QMetaType::QString, value, type) : 0;
}

int CLayoutPictogram::ChangePropertyID(int propertyId, QVariant* value, int type, quint32& changeMask,
                                       CIdGenerator* idGenerator)
{
    if (CLayoutElement::ChangePropertyID(propertyId, value, type, changeMask, idGenerator))
        return 1;
    if (propertyId != PicturePathProperty || !IsPropertyOfType(QMetaType::QString, value, type))
        return 0;
    changeMask |= 1;
    return SetPicture(value->toString());
}

void CLayoutPictogram::Free()
{
    CLayoutElement::Free();
    m_picture.reset();
}

void CLayoutPictogram::Draw(QPainter* painter)
{
    if (!painter)
        return;
    painter->save();
    // A pen of one unit on the frame's centre line covers the box's outermost units.
    painter->setPen(QPen(toQColor(m_borderColor), 1));
    painter->setBrush(toQColor(m_fillColor));
    painter->drawRect(QRectF(m_rect).adjusted(0.5, 0.5, -0.5, -0.5));
    const QRect inside = m_rect.adjusted(PictureInset, PictureInset, -PictureInset, -PictureInset);
    if (m_picture && inside.width() > 0 && inside.height() > 0) {
        // Pictures are drawn y down: turned over within their box they come out upright.
        painter->translate(0, 2 * inside.y() + inside.height());
        painter->scale(1, -1);
        m_picture->Render(painter, inside);
    }
    painter->restore();
}

void CLayoutPictogram::GetTagId(QString& tag) const
{
    tag = QStringLiteral("PIC");
}

void CLayoutPictogram::CopyInfo(const CLayoutElement* source, copyFlags flags)
{
    CLayoutElement::CopyInfo(source, flags);
    if (const auto* pictogram = dynamic_cast<const CLayoutPictogram*>(source))
        copyPictureOf(*pictogram);
}

void CLayoutPictogram::DeepCopy(const CLayoutPictogram& source, copyFlags flags)
{
    if (&source == this)
        return;
    CLayoutElement::DeepCopy(source, flags);
    m_borderColor = source.m_borderColor;
    m_fillColor = source.m_fillColor;
    copyPictureOf(source);
}

void CLayoutPictogram::SetPicture(std::unique_ptr<CPicture> picture)
{
    if (picture && picture->GetHandle())
        m_picture = std::move(picture);
}

int CLayoutPictogram::SetPicture(const QString& path)
{
    m_picture.reset();
    auto picture = std::make_unique<CPicture>();
    if (!picture->Load(path) || !picture->GetHandle())
        return 0;
    m_picture = std::move(picture);
    return 1;
}

void CLayoutPictogram::copyPictureOf(const CLayoutPictogram& source)
{
    m_picture.reset();
    if (!source.m_picture)
        return;
    auto copy = std::make_unique<CPicture>();
    if (copy->Copy(source.m_picture.get()))
        m_picture = std::move(copy);
}

} // namespace LayoutMatrixSpace
