#include "controls/CMFCButtonStrech.h"

#include <QPainter>

namespace CustomUICtrls {

CMFCButtonStrech::CMFCButtonStrech(QWidget* parent)
    : QPushButton(parent)
{
}

void CMFCButtonStrech::SetBitmap(const QImage& bitmap)
{
    m_bitmap = bitmap;
    update();
}

QRect CMFCButtonStrech::PictureRect(const QSize& button, const QSize& bitmap)
{
    const QRect inner = QRect(QPoint(0, 0), button).adjusted(2, 2, -2, -2);
    const double w = inner.width();
    const double h = inner.height();
    const double bw = bitmap.width();
    const double bh = bitmap.height();
    if (inner.isEmpty() || bitmap.isEmpty())
        return {};
    if (bw / bh > w / h) {
        const int height = int(w / bw * bh);
        return QRect(inner.left(), inner.top() + (inner.height() - height) / 2, inner.width(), height);
    }
    if (w / h > bw / bh) {
        const int width = int(h / bh * bw);
        return QRect(inner.left() + (inner.width() - width) / 2, inner.top(), width, inner.height());
    }
    return inner;
}

void CMFCButtonStrech::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor grey = QColor::fromRgb(FrameGrey);
    painter.fillRect(rect(), grey);
    if (!m_bitmap.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(PictureRect(size(), m_bitmap.size()), m_bitmap);
    }
    if (isDown()) {
        // Held down, the picture is covered by the grey inside a red frame.
        painter.fillRect(rect(), grey);
        painter.setPen(QPen(Qt::red, 5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    } else if (!isEnabled()) {
        painter.fillRect(rect(), QColor(0, 0, 0, 200));
    } else if (hasFocus()) {
        painter.fillRect(rect(), QColor(255, 0, 0, 50));
    }
}

} // namespace CustomUICtrls
