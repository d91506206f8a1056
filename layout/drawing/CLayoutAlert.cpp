#include "layout/drawing/CLayoutAlert.h"

#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutTypedElement.h"
#include "platform/ColorRef.h"

#include <QPainter>

#include <cstdlib>

namespace LayoutMatrixSpace {

namespace {

// The height of the box that its picture leaves to the label strip.
int alertStripHeight(const QRect& box, const QRect& picture)
{
    return std::abs(box.height()) - std::abs(picture.height());
}

// The side of the disc where no alert of the usual corners applies.
constexpr int SmallAlertSide = 9;

} // namespace

CLayoutAlert::CLayoutAlert() = default;

CLayoutAlert::CLayoutAlert(CLayoutElement* element, quint8 status, const QImage& icon)
    : m_status(status), m_valid(element && element->IsLayoutElement()), m_element(element), m_icon(icon)
{
    if (element)
        m_elementAlive = element->GetLifetimeToken();
}

void CLayoutAlert::SetIcon(const QImage& icon)
{
    if (!icon.isNull())
        m_icon = icon;
}

QRect CLayoutAlert::CalculateRectForAlert() const
{
    const CLayoutElement* element = liveElement();
    if (!element)
        return QRect();
    const QRect& box = *element->GetRect();
    const int left = box.x(), top = box.y(), right = left + box.width(), bottom = top + box.height();
    const auto* labelled = dynamic_cast<const CLayoutElementWithLabel*>(element);
    if (labelled
        && ((element->IsTypedElement() && !element->GetContainer()) || element->IsSafetyRelay()
            || element->IsIOModule() || element->IsPLC())) {
        const int side = alertStripHeight(box, labelled->GetPictureRect());
        return QRect(left, bottom - side, side, side);
    }
    const auto* solution = dynamic_cast<const CLayoutESSElement*>(element);
    if (solution && !element->GetContainer()) {
        const int side = alertStripHeight(box, solution->GetPictureRect());
        return QRect(right - side, top, side, side);
    }
    return QRect(left, bottom - SmallAlertSide, SmallAlertSide, SmallAlertSide);
}

void CLayoutAlert::Draw(QPainter* painter, quint32 color, bool withIcon) const
{
    const QRect disc = CalculateRectForAlert();
    if (!painter || !IsValid())
        return;
    painter->save();
    // The ring is black whatever pen the caller left selected.
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::black);
    painter->drawEllipse(QRectF(disc));
    const int ring = int(disc.width() * 0.1);
    painter->setBrush(toQColor(color));
    painter->drawEllipse(QRectF(disc.adjusted(ring, ring, -ring, -ring)));
    painter->restore();
    if (withIcon)
        DrawIcon(painter);
}

void CLayoutAlert::DrawIcon(QPainter* painter) const
{
    const CLayoutElement* element = liveElement();
    if (!painter || !element || m_icon.isNull())
        return;
    const auto* typed = dynamic_cast<const CLayoutTypedElement*>(element);
    const QRectF target(typed ? typed->GetPictureRect() : *element->GetRect());
    painter->save();
    // Flipped about the target's middle, so the icon stands upright in the y-up mapping.
    painter->translate(0, target.top() + target.bottom());
    painter->scale(1, -1);
    painter->drawImage(target, m_icon);
    painter->restore();
}

} // namespace LayoutMatrixSpace
