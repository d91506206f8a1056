#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

// Pure colours as the canvas reads them back.
namespace CanvasColour {
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Green = qRgb(0, 255, 0);
constexpr QRgb Blue = qRgb(0, 0, 255);
} // namespace CanvasColour

// A white picture on which one layout unit is one pixel, y up, as the layout view maps its
// units: the unit square at (x, y) is the pixel (x, height - 1 - y).
class LayoutCanvas
{
public:
    explicit LayoutCanvas(int width = 300, int height = 200, QImage::Format format = QImage::Format_RGB32)
        : m_image(width, height, format)
    {
        m_image.fill(Qt::white);
    }

    template <class Draw>
    void paint(Draw draw)
    {
        QPainter painter(&m_image);
        painter.setTransform(QTransform(1, 0, 0, -1, 0, m_image.height()));
        draw(painter);
    }

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    QRgb at(int x, int y) const { return m_image.pixel(x, m_image.height() - 1 - y); }
    bool inverted(int x, int y) const { return at(x, y) == qRgb(0, 0, 0); }
    // The number of unit squares of the rectangle in that colour.
    int count(const QRect& rect, QRgb colour) const
    {
        int n = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                n += at(x, y) == colour;
        return n;
    }
    const QImage& image() const { return m_image; }

private:
    QImage m_image;
};
