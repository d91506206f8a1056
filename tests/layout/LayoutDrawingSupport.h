#pragma once

#include "layout/drawing/LayoutDrawing.h"

#include "LayoutCanvas.h"

#include <QFont>
#include <QImage>

// What the drawing tests share: a label font, plain pictures, and tests of what was drawn.

inline const QRgb DrawnRed = qRgb(255, 0, 0);
inline const QRgb DrawnWhite = qRgb(255, 255, 255);
inline const quint32 YellowLabel = 0x0000FFFF; // 0x00BBGGRR

// A label font of 12 units: a label strip of 13.
inline QFont testLabelFont()
{
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    return font;
}

inline QImage filledPicture(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

inline bool darkPixel(QRgb pixel)
{
    return qGray(pixel) < 100;
}

inline bool lightPixel(QRgb pixel)
{
    return qGray(pixel) > 200;
}

// The unit squares of the box (right and upper edge exclusive) that pass the test.
template <class Test>
int countDrawn(const LayoutCanvas& canvas, const QRect& box, Test test)
{
    int n = 0;
    for (int y = box.y(); y < LayoutMatrixSpace::BoxBottom(box); ++y)
        for (int x = box.x(); x < LayoutMatrixSpace::BoxRight(box); ++x)
            n += test(canvas.at(x, y));
    return n;
}

inline int countDark(const LayoutCanvas& canvas, const QRect& box)
{
    return countDrawn(canvas, box, darkPixel);
}

inline QRect wholeCanvas(const LayoutCanvas& canvas)
{
    return QRect(0, 0, canvas.width(), canvas.height());
}
