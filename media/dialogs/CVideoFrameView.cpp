#include "media/dialogs/CVideoFrameView.h"

#include <QPainter>

CVideoFrameView::CVideoFrameView(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CVideoFrameView::SetFrameSource(std::function<QImage()> source)
{
    m_source = std::move(source);
    update();
}

void CVideoFrameView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QImage frame = m_source ? m_source() : QImage();
    if (frame.isNull())
        return;
    QRect target(QPoint(), frame.size().scaled(size(), Qt::KeepAspectRatio));
    target.moveCenter(rect().center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, frame);
}
