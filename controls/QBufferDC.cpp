#include "controls/QBufferDC.h"

#include <QPagedPaintDevice>
#include <QPaintDevice>

namespace {

QImage& sharedBufferImage()
{
    static QImage image;
    return image;
}

bool bufferInUse = false;

} // namespace

bool QBufferDC::IsPrinting(const QPainter* painter)
{
    return painter && dynamic_cast<QPagedPaintDevice*>(painter->device()) != nullptr;
}

const QImage& QBufferDC::SharedImage()
{
    return sharedBufferImage();
}

QBufferDC::QBufferDC(QPainter* target)
    : m_pTarget(target)
    , m_pDC(target)
{
    if (!target || !target->isActive() || IsPrinting(target) || bufferInUse)
        return;
    const QRect deviceRect(0, 0, target->device()->width(), target->device()->height());
    const QTransform toDevice = target->combinedTransform();
    m_deviceClip = target->hasClipping()
                       ? toDevice.mapRect(target->clipBoundingRect()).toAlignedRect().intersected(deviceRect)
                       : deviceRect;
    if (m_deviceClip.isEmpty())
        return;
    QImage& image = sharedBufferImage();
    if (image.width() < m_deviceClip.width() || image.height() < m_deviceClip.height()) {
        image = QImage(image.size().expandedTo(m_deviceClip.size()), QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return; // no memory for the buffer: draw on the target itself
    }
    // Transparent where nothing is drawn, so only the drawn pixels reach the target.
    image.fill(Qt::transparent);
    m_buffer = std::make_unique<QPainter>(&image);
    m_buffer->setRenderHints(target->renderHints());
    m_buffer->setFont(target->font());
    m_buffer->setPen(target->pen());
    m_buffer->setBrush(target->brush());
    m_buffer->setWorldTransform(toDevice * QTransform::fromTranslate(-m_deviceClip.left(), -m_deviceClip.top()));
    m_pDC = m_buffer.get();
    bufferInUse = true;
}

QBufferDC::~QBufferDC()
{
    if (!m_buffer)
        return;
    m_buffer->end();
    m_buffer.reset();
    bufferInUse = false;
    m_pTarget->save();
    m_pTarget->setViewTransformEnabled(false);
    m_pTarget->setWorldTransform(QTransform());
    m_pTarget->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_pTarget->drawImage(m_deviceClip.topLeft(), sharedBufferImage(), QRect(QPoint(0, 0), m_deviceClip.size()));
    m_pTarget->restore();
}
