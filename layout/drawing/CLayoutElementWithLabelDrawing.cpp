#include "layout/CLayoutBridge.h"
#include "layout/CLayoutElementWithLabel.h"
#include "layout/CLayoutLogicBlock.h"

#include "layout/drawing/LabelStrip.h"
#include "layout/drawing/LayoutDrawing.h"
#include "platform/ColorRef.h"
#include "serialization/ImageUtils.h"

#include <QPainter>
#include <QtMath>

#include <cmath>

namespace LayoutMatrixSpace {

namespace {

constexpr int BeamBarrierDivisor = 15;
constexpr int BeamPenWidth = 2;
const quint32 BlackText = RGBValue(0, 0, 0);

} // namespace

void CLayoutElementWithLabel::Draw(QPainter* painter)
{
    if (!painter)
        return;
    const QImage* picture = GetTransparentImage();
    if (GetAngle() != 0.0 && picture)
        drawTurnedPicture(painter, *picture);
    else if (IsType(BeamBarrierType))
        DrawBeamBarrierSymbol(painter, m_pictureRect, BeamBarrierDivisor, BeamPenWidth, false);
    else if (!picture)
        CLayoutElement::Draw(painter);
    else
        DrawTransparentBitmap(painter, m_pictureRect, *picture, &m_picturePixels);
    DrawLabel(painter, GetContrastingTextColor(m_labelColor), 0);
}

void CLayoutElementWithLabel::drawTurnedPicture(QPainter* painter, const QImage& picture) const
{
    const int width = m_pictureRect.width(), height = m_pictureRect.height();
    const int centreX = m_pictureRect.x() + width / 2, centreY = m_pictureRect.y() + height / 2;
    const double angle = qDegreesToRadians(GetAngle());
    const double cosine = std::cos(angle), sine = std::sin(angle);
    painter->save();
    painter->setClipRect(m_pictureRect, Qt::IntersectClip);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Flipped upright, then turned about the picture's centre.
    painter->setTransform(QTransform(1, 0, 0, -1, 0, 0) * QTransform(cosine, sine, -sine, cosine, centreX, centreY)
                          * painter->transform());
    painter->drawImage(QRect(-(width / 2), -(height / 2), 2 * (width / 2), 2 * (height / 2)), picture);
    painter->restore();
}

void CLayoutElementWithLabel::DrawGrayscale(QPainter* painter)
{
    if (!painter)
        return;
    if (IsType(BeamBarrierType))
        DrawBeamBarrierSymbol(painter, m_pictureRect, BeamBarrierDivisor, BeamPenWidth, true);
    else if (const QImage* grey = GetTransparentGrayImage())
        DrawTransparentBitmap(painter, m_pictureRect, *grey, &m_picturePixels);
    else
        CLayoutElement::Draw(painter);
    DrawLabel(painter, BlackText, 0);
}

void CLayoutElementWithLabel::DrawLabel(QPainter* painter, quint32 textColor, int centred)
{
    if (m_labelFont)
        drawLabelStrip(painter, LabelText(), textColor, centred);
}

QString CLayoutElementWithLabel::LabelText() const
{
    if (m_labelOption == 1)
        return GetUserCode();
    QString tag;
    GetTagId(tag);
    return tag;
}

void CLayoutElementWithLabel::drawLabelStrip(QPainter* painter, const QString& text, quint32 textColor,
                                             int centred) const
{
    const int pictureWidth = m_pictureRect.width(), pictureHeight = m_pictureRect.height();
    const QRect strip = centred ? BoxEdges(-(pictureWidth / 2), pictureHeight - pictureHeight / 2 - m_rect.height(),
                                           pictureWidth / 2, -(pictureHeight / 2))
                                : BoxEdges(m_pictureRect.x(), BoxBottom(m_pictureRect) - m_rect.height(),
                                           BoxRight(m_pictureRect), m_pictureRect.y());
    if (!painter || !m_labelFont)
        return;
    m_labelPixels.Draw(*painter, {strip, text, *m_labelFont, textColor, m_labelColor}, [&](QPainter& target) {
        DrawLabelText(&target, strip, text, m_labelFont, textColor, m_labelColor, 1, &m_labelLayout);
    });
}

void CLayoutElementWithLabel::DrawOnRect(QPainter* painter, const QRect& target) const
{
    if (!painter)
        return;
    const int labelHeight = (m_pictureRect.y() - m_rect.y()) + (BoxBottom(m_rect) - BoxBottom(m_pictureRect));
    const int stripTop = target.y() + 1 + std::abs(labelHeight);
    const QImage* picture = GetImage();
    if (picture && labelHeight <= BoxBottom(target) - stripTop) {
        const QRect area = BoxEdges(target.x(), stripTop, BoxRight(target), BoxBottom(target));
        const QRect fitted = FitRectKeepingAspect(area, picture->width(), picture->height()).translated(area.topLeft());
        DrawTransparentBitmap(painter, fitted, *picture);
    }
    if (m_labelFont)
        DrawLabelText(painter, BoxEdges(target.x(), target.y(), BoxRight(target), stripTop), LabelText(), m_labelFont,
                      BlackText, m_labelColor, 0);
}

QSize CLayoutElementWithLabel::GetLabelSize() const
{
    return m_labelFont ? QSize(m_rect.width(), LabelStripHeight(m_labelFont)) : QSize(0, 0);
}

void CLayoutLogicBlock::Draw(QPainter* painter)
{
    if (IsValid())
        CLayoutTypedElement::Draw(painter);
    else
        DrawGrayscale(painter);
}

void CLayoutLogicBlock::DrawLabel(QPainter* painter, quint32 textColor, int centred)
{
    if (m_labelFont)
        drawLabelStrip(painter, LogicLabelText(), textColor, centred);
}

QString CLayoutLogicBlock::LogicLabelText() const
{
    if (m_labelOption == 1)
        return GetDescription();
    return m_labelOption == 0 ? QString::number(GetId()) : QString();
}

void CLayoutBridge::DrawLabel(QPainter* painter, quint32 textColor)
{
    if (m_labelFont)
        drawLabelStrip(painter, QString::asprintf("%04ld", GetId()), textColor, 0);
}

} // namespace LayoutMatrixSpace
