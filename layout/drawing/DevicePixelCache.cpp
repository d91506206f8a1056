#include "layout/drawing/DevicePixelCache.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <QtMath>

#include <cstring>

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
    for (QImage* image : {&m_pixels, &m_under}) {
        if (!image->isNull())
            m_budget->Give(image->sizeInBytes());
        *image = QImage();
    }
}

bool DevicePixelCache::take(const QImage& image)
{
    return !image.isNull() && m_budget->Take(image.sizeInBytes());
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
    if (cover == Cover::Under) {
        drawOver(painter, key, draw);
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

void DevicePixelCache::drawOver(QPainter& painter, const Key& key, const std::function<void(QPainter&)>& draw)
{
    const QTransform transform = painter.combinedTransform();
    const QImage& device = static_cast<const QImage&>(*painter.device());
    const QRect pixels =
        transform.mapRect(QRectF(key.box)).toAlignedRect().adjusted(-Margin, -Margin, Margin, Margin);
    // A clip, or an edge of the picture the engine clips strokes at, changes how a shape's edge
    // pixels blend, and a translation differing by whole pixels can round a shape's corners a
    // 64th of a pixel apart: the pixels are put back under the very transform they were drawn.
    const Placing placing{transform.m11(),
                          transform.m22(),
                          transform.dx(),
                          transform.dy(),
                          pixels.topLeft(),
                          device.dotsPerMeterX(),
                          device.dotsPerMeterY(),
                          int(painter.renderHints()),
                          int(painter.layoutDirection())};
    // Nothing of it would show: a working view's links reach far out of it with their widgets.
    if (!pixels.intersects(device.rect()))
        return;
    const bool keepable = !painter.hasClipping() && qint64(pixels.width()) * pixels.height() <= MostPixels
        && device.rect().adjusted(Margin, Margin, -Margin, -Margin).contains(pixels);
    if (keepable && m_kept && placing == m_placing && key == m_key && overKept(device, pixels)) {
        const QPainter::CompositionMode mode = painter.compositionMode();
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        putBack(painter, pixels.topLeft());
        painter.setCompositionMode(mode);
        return;
    }
    m_kept = false;
    release();
    if (keepable) {
        m_under = device.copy(pixels);
        if (!take(m_under))
            m_under = QImage();
    }
    draw(painter);
    if (m_under.isNull())
        return;
    m_pixels = device.copy(pixels);
    if (!take(m_pixels)) {
        m_pixels = QImage();
        release();
        return;
    }
    m_key = key;
    m_placing = placing;
    m_kept = true;
}

bool DevicePixelCache::overKept(const QImage& device, const QRect& pixels) const
{
    if (m_under.size() != pixels.size())
        return false;
    const qsizetype bytes = qsizetype(pixels.width()) * qsizetype(sizeof(QRgb));
    for (int y = 0; y < pixels.height(); ++y) {
        const uchar* now = device.constScanLine(pixels.y() + y) + qsizetype(pixels.x()) * qsizetype(sizeof(QRgb));
        if (std::memcmp(now, m_under.constScanLine(y), std::size_t(bytes)) != 0)
            return false;
    }
    return true;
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
