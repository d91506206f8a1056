#pragma once

#include <QImage>

// A true-colour bitmap on a solid background: copied pictures lose their transparency
// to the background, so they print and rotate the same everywhere.
class CEnBitmap
{
public:
    // The background as a 0x00BBGGRR value.
    explicit CEnBitmap(quint32 background);

    // 1 when the image was copied; 0 for a null image or when no bitmap could be made.
    int CopyImage(const QImage& image);
    // Turn the bitmap by 90 degrees; 0 when it is empty.
    int RotateCW90();
    int RotateCCW90();
    // Mirrors the bitmap left to right (horizontal) or top to bottom; 0 when it is empty.
    int Flip(bool horizontal);
    // Each pixel becomes the grey of its luminance (0.299 R + 0.587 G + 0.114 B); 0 when
    // it is empty.
    int GrayScale();
    // Scales the bitmap by the factor in both directions; 0 when it is empty or would be.
    int ResizeImage(double factor);
    // Replaces the bitmap by the magnitude of its Sobel gradients, channel by channel: each
    // kernel's response is divided by the sum of its weights that lie in the picture when
    // that sum is positive, so uniform areas give black. 0 when it is empty.
    int EdgeDetectionSobel();

    const QImage& GetBitmap() const { return m_bitmap; }
    // Hands the bitmap over and leaves this one empty.
    QImage Detach();

private:
    int rotate(qreal degrees);

    QColor m_background;
    QImage m_bitmap;
};
