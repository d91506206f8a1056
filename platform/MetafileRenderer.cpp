#include "platform/MetafileRenderer.h"

#include "platform/EmfPlayer.h"
#include "platform/MetafileHeader.h"
#include "platform/WmfPlayer.h"

#include <QPainter>

bool MetafileRenderer::render(QPainter& painter, const QRectF& target) const
{
    if (MetafileHeader(m_bytes).kind() == MetafileHeader::Kind::Enhanced)
        return EmfPlayer(m_bytes).play(painter, target);
    return WmfPlayer(m_bytes).play(painter, target);
}

QImage MetafileRenderer::toImage(const QSize& size, bool* complete) const
{
    if (complete)
        *complete = false;
    if (size.isEmpty() || size.width() > MaxImageSide || size.height() > MaxImageSide)
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    const bool drawn = render(painter, QRectF(QPointF(0, 0), size));
    if (complete)
        *complete = drawn;
    return image;
}
