#include "layout/drawing/DevicePixelCache.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <QtMath>

namespace LayoutMatrixSpace {

namespace {

// Room around the bounds for what a pixel's reach sets past them.
constexpr int Margin = 2;
// A picture larger than this, in pixels, is not kept: 32 KiB, which holds a label strip at
// the scales a whole layout is looked at.
constexpr qint64 MostPixels = 8 * 1024;
// What all layouts keep at once: a picture of a label strip and one of an element for each of
// about 2,000 elements at the usual sizes.
constexpr qint64 SharedBudget = 64 * 1024 * 1024;

// Whether every pixel is either untouched (clear) or set opaquely.
bool opaqueOrClear(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha != 0 && alpha != 255)
                return false;
        }
    }
    return true;
}

} // namespace

DevicePixelCache::Budget& DevicePixelCache::Budget::Shared()
{
    static Budget budget(SharedBudget);
    return budget;
}

bool DevicePixelCache::Budget::Take(qint64 bytes)
{
    qint64 left = m_left.load(std::memory_order_relaxed);
    while (left >= bytes)
        if (m_left.compare_exchange_weak(left, left - bytes, std::memory_order_relaxed))
            return true;
    return false;
}

void DevicePixelCache::release()
{
    if (!m_pixels.isNull())
        m_budget->Give(m_pixels.sizeInBytes());
    m_pixels = QImage();
}

bool DevicePixelCache::keeps(const QPainter& painter)
{
    // A picture of the same format, unscaled, and a drawing whose pixels over it are its own.
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = painter.device();
    if (!engine || engine->type() != QPaintEngine::Raster || !device || device->devType() != QInternal::Image)
        return false;
    const QImage& image = static_cast<const QImage&>(*device);
    return image.format() == QImage::Format_ARGB32_Premultiplied && image.devicePixelRatio() == 1
        && !painter.viewTransformEnabled() && painter.combinedTransform().type() <= QTransform::TxScale
        && painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.opacity() == 1;
}

void DevicePixelCache::Draw(QPainter& painter, const Key& key, const std::function<void(QPainter&)>& draw,
                            Cover cover)
{
    if (!keeps(painter)) {
        draw(painter);
        return;
    }
    const QTransform transform = painter.combinedTransform();
    const QPoint whole(qFloor(transform.dx()), qFloor(transform.dy()));
    const QRect pixels =
        transform.mapRect(QRectF(key.box)).toAlignedRect().adjusted(-Margin, -Margin, Margin, Margin);
    const QImage& device = static_cast<const QImage&>(*painter.device());
    const Placing placing{transform.m11(),
                          transform.m22(),
                          transform.dx() - whole.x(),
                          transform.dy() - whole.y(),
                          pixels.topLeft() - whole,
                          device.dotsPerMeterX(),
                          device.dotsPerMeterY(),
                          int(painter.renderHints()),
                          int(painter.layoutDirection())};
    if (!m_kept || !(placing == m_placing) || !(key == m_key)) {
        m_key = key;
        m_placing = placing;
        drawAndKeep(painter, pixels, whole, draw, cover);
    }
    if (m_pixels.isNull())
        draw(painter);
    else
        putBack(painter, pixels.topLeft());
}

void DevicePixelCache::putBack(QPainter& painter, const QPoint& at) const
{
    const QTransform world = painter.worldTransform();
    painter.setWorldTransform(QTransform());
    painter.drawImage(at, m_pixels);
    painter.setWorldTransform(world);
}

void DevicePixelCache::drawAndKeep(QPainter& painter, const QRect& pixels, const QPoint& whole,
                                   const std::function<void(QPainter&)>& draw, Cover cover)
{
    m_kept = true;
    release();
    if (pixels.isEmpty() || qint64(pixels.width()) * pixels.height() > MostPixels)
        return;
    const QImage& device = static_cast<const QImage&>(*painter.device());
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    if (!m_budget->Take(image.sizeInBytes()))
        return;
    image.setDotsPerMeterX(device.dotsPerMeterX());
    image.setDotsPerMeterY(device.dotsPerMeterY());
    image.fill(Qt::transparent);
    {
        QPainter picture(&image);
        picture.setRenderHints(painter.renderHints());
        picture.setLayoutDirection(painter.layoutDirection());
        picture.setFont(painter.font());
        picture.setPen(painter.pen());
        picture.setBrush(painter.brush());
        picture.setBackground(painter.background());
        picture.setBackgroundMode(painter.backgroundMode());
        const QTransform transform = painter.combinedTransform();
        // The translation less whole pixels: the same for each placing kept alike.
        const QPoint offset = pixels.topLeft() - whole;
        picture.setWorldTransform(QTransform(transform.m11(), 0, 0, transform.m22(),
                                             transform.dx() - (whole.x() + offset.x()),
                                             transform.dy() - (whole.y() + offset.y())));
        draw(picture);
    }
    if (cover == Cover::OneLayer || opaqueOrClear(image))
        m_pixels = image;
    else
        m_budget->Give(image.sizeInBytes());
}

} // namespace LayoutMatrixSpace
