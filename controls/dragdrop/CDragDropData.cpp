#include "controls/dragdrop/CDragDropData.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

QPixmap CDragDropData::MakeDragImage(QWidget* window, QRect& rect)
{
    const QPalette palette = window ? window->palette() : QPalette();
    QImage probe(1, 1, QImage::Format_RGB32);
    QSize size;
    {
        QPainter measuring(&probe);
        if (window)
            measuring.setFont(window->font());
        size = MeasureImage(measuring);
    }
    rect = QRect(QPoint(0, 0), size);
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32);
    image.fill(palette.color(QPalette::Highlight));
    {
        QPainter painter(&image);
        if (window)
            painter.setFont(window->font());
        painter.setPen(palette.color(QPalette::WindowText));
        DrawImage(painter, rect);
    }
    // The light 3-D colour is the image's transparent colour.
    const QRgb transparent = palette.color(QPalette::Light).rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == transparent)
                line[x] = 0;
    }
    return QPixmap::fromImage(image);
}

QSize CDragDropText::MeasureImage(QPainter& painter)
{
    const QFontMetrics metrics(painter.font());
    return QSize(std::min(metrics.horizontalAdvance(m_text), MaxImageWidth), metrics.height());
}

void CDragDropText::DrawImage(QPainter& painter, const QRect& rect)
{
    const QString shown = painter.fontMetrics().elidedText(m_text, Qt::ElideRight, rect.width());
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}
