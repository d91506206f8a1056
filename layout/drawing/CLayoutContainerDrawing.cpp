#include "layout/CLayoutContainer.h"
#include "layout/CLayoutESSElement.h"

#include "layout/drawing/LabelStrip.h"
#include "layout/drawing/LayoutDrawing.h"
#include "platform/ColorRef.h"
#include "serialization/ImageUtils.h"

#include <QPainter>

namespace LayoutMatrixSpace {

namespace {

const quint32 ContainerOutlineColor = RGBValue(0, 0, 0);
const quint32 ContainerCrossColor = RGBValue(128, 128, 128);
const quint32 DescriptionShadowColor = RGBValue(128, 128, 128);
const quint32 DescriptionColor = RGBValue(0, 0, 0);
const quint32 SolutionLabelTextColor = RGBValue(0, 0, 0);
// The corner ellipse of a solution without picture.
constexpr qreal SolutionCornerRadius = 7.5;
// The description's shadow lies two thirds of a unit right of and below the text.
constexpr qreal ShadowOffset = 2.0 / 3.0;

} // namespace

void CLayoutContainer::Draw(QPainter* painter)
{
    if (!painter)
        return;
    const int left = m_rect.x(), top = m_rect.y(), right = BoxRight(m_rect), bottom = BoxBottom(m_rect);
    const int stripTop = top + LabelStripHeight(m_labelFont);
    const int topHeight = updateTopLabelHeight(painter);
    DrawOutlinedBox(painter, BoxEdges(left, stripTop, right, bottom - topHeight), ContainerOutlineColor, m_bkColor);
    painter->save();
    painter->setPen(QPen(toQColor(ContainerCrossColor), 0));
    // Through the middle of the corner units of the body.
    const qreal bodyLeft = left + 0.5, bodyRight = right - 0.5, bodyLower = stripTop + 0.5,
                bodyUpper = bottom - topHeight - 0.5;
    painter->drawLine(QLineF(bodyLeft, bodyUpper, bodyRight, bodyLower));
    painter->drawLine(QLineF(bodyLeft, bodyLower, bodyRight, bodyUpper));
    painter->restore();
    DrawLabel(painter, GetContrastingTextColor(m_labelColor));
    DrawTopLabel(painter, topHeight);
    DrawLabelDesc(painter);
}

int CLayoutContainer::updateTopLabelHeight(QPainter* painter)
{
    const int bodyHeight = BoxBottom(m_rect) - (m_rect.y() + LabelStripHeight(m_labelFont));
    const int height = GetTopLabelHeight(painter, m_rect);
    m_topLabelHeight = height > bodyHeight ? 0 : height;
    return m_topLabelHeight;
}

int CLayoutContainer::GetTopLabelHeight(QPainter* painter, const QRect&) const
{
    return m_labelFont && painter && !GetLocationName().isEmpty() ? LabelStripHeight(m_labelFont) : 0;
}

QSize CLayoutContainer::GetLabelSize(QPainter*) const
{
    return m_labelFont ? QSize(m_rect.width(), LabelStripHeight(m_labelFont)) : QSize(0, 0);
}

QString CLayoutContainer::LabelText() const
{
    const QString text = m_labelOption == 1 ? m_userCode : QString::asprintf("%04ld", GetId());
    return m_elements.empty() ? text : QStringLiteral("%1 (%2)").arg(text).arg(GetCount());
}

void CLayoutContainer::DrawLabel(QPainter* painter, quint32 textColor)
{
    if (!m_labelFont)
        return;
    const QRect strip = BoxEdges(m_rect.x(), m_rect.y(), BoxRight(m_rect), m_rect.y() + LabelStripHeight(m_labelFont));
    DrawLabelText(painter, strip, LabelText(), m_labelFont, textColor, m_labelColor, 1);
}

void CLayoutContainer::DrawTopLabel(QPainter* painter, int height)
{
    if (!m_labelFont || !painter || m_topLabelHeight <= 0)
        return;
    const QRect strip = BoxEdges(m_rect.x(), BoxBottom(m_rect) - height, BoxRight(m_rect), BoxBottom(m_rect));
    DrawLabelText(painter, strip, GetLocationName(), m_labelFont, GetContrastingTextColor(m_labelColor), m_labelColor,
                  1);
}

void CLayoutContainer::DrawLabelDesc(QPainter* painter)
{
    if (!m_labelFont || !painter)
        return;
    const QRect area = BoxEdges(m_rect.x(), m_rect.y() + LabelStripHeight(m_labelFont), BoxRight(m_rect),
                                BoxBottom(m_rect));
    QFont bold = LayoutFont(*m_labelFont);
    bold.setWeight(QFont::Bold);
    constexpr int centred = Qt::AlignCenter | Qt::TextSingleLine;
    painter->save();
    // Only darkens: the box shows through everywhere but under the text and its shadow.
    painter->setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter->translate(ShadowOffset, -ShadowOffset);
    DrawUprightText(painter, area, GetDescription(), bold, DescriptionShadowColor, centred);
    painter->translate(-ShadowOffset, ShadowOffset);
    DrawUprightText(painter, area, GetDescription(), bold, DescriptionColor, centred);
    painter->restore();
}

// White is the transparent colour of element pictures: both are drawn from their see-through
// copies.
void CLayoutESSElement::Draw(QPainter* painter)
{
    DrawUsingImage(painter, GetTransparentImage());
}

void CLayoutESSElement::DrawGrayscale(QPainter* painter)
{
    DrawUsingImage(painter, GetTransparentGrayImage());
}

void CLayoutESSElement::DrawUsingImage(QPainter* painter, const QImage* picture)
{
    if (!painter)
        return;
    if (picture) {
        DrawTransparentBitmap(painter, m_pictureRect, *picture);
    } else {
        const int stripTop = m_rect.y() + LabelStripHeight(GetLabelFont());
        const int topHeight = updateTopLabelHeight(painter);
        painter->save();
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(BoxEdges(m_rect.x(), stripTop, BoxRight(m_rect), BoxBottom(m_rect) - topHeight))
                                     .adjusted(0.5, 0.5, -0.5, -0.5),
                                 SolutionCornerRadius, SolutionCornerRadius);
        painter->restore();
    }
    DrawLabel(painter, SolutionLabelTextColor);
}

} // namespace LayoutMatrixSpace
