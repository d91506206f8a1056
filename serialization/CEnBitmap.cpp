#include "serialization/CEnBitmap.h"

#include "platform/ColorRef.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The Sobel pair, row by row from the top: the horizontal and the vertical gradient.
constexpr float SobelKernels[2][3][3] = {{{-1, 0, 1}, {-2, 0, 2}, {-1, 0, 1}}, {{-1, -2, -1}, {0, 0, 0}, {1, 2, 1}}};

// The gradient magnitude at (x, y) of one channel of the picture.
QRgb sobelMagnitude(const QImage& source, int x, int y)
{
    float sums[2][3] = {};
    float weights[2] = {};
    for (int j = 0; j < 3; ++j) {
        const int row = y - 1 + j;
        if (row < 0 || row >= source.height())
            continue;
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(row));
        for (int i = 0; i < 3; ++i) {
            const int column = x - 1 + i;
            if (column < 0 || column >= source.width())
                continue;
            const float channels[3] = {float(qRed(line[column])), float(qGreen(line[column])), float(qBlue(line[column]))};
            for (int k = 0; k < 2; ++k) {
                const float weight = SobelKernels[k][j][i];
                weights[k] += weight;
                for (int c = 0; c < 3; ++c)
                    sums[k][c] += weight * channels[c];
            }
        }
    }
    for (float& weight : weights)
        if (weight <= 0)
            weight = 1;
    int values[3];
    for (int c = 0; c < 3; ++c) {
        const float a = sums[0][c] / weights[0];
        const float b = sums[1][c] / weights[1];
        const auto magnitude = float(std::sqrt(double(a) * a + double(b) * b));
        values[c] = int(std::clamp(magnitude, 0.0f, 255.0f));
    }
    return qRgb(values[0], values[1], values[2]);
}

} // namespace

CEnBitmap::CEnBitmap(quint32 background) : m_background(toQColor(background))
{
}

int CEnBitmap::CopyImage(const QImage& image)
{
    if (image.isNull())
        return 0;
    QImage bitmap(image.size(), QImage::Format_RGB32);
    if (bitmap.isNull())
        return 0;
    bitmap.fill(m_background);
    QPainter(&bitmap).drawImage(0, 0, image);
    m_bitmap = std::move(bitmap);
    return 1;
}

int CEnBitmap::RotateCW90()
{
    return rotate(90);
}

int CEnBitmap::RotateCCW90()
{
    return rotate(-90);
}

int CEnBitmap::Flip(bool horizontal)
{
    if (m_bitmap.isNull())
        return 0;
    QImage flipped = m_bitmap.mirrored(horizontal, !horizontal);
    if (flipped.isNull())
        return 0;
    m_bitmap = std::move(flipped);
    return 1;
}

int CEnBitmap::GrayScale()
{
    if (m_bitmap.isNull())
        return 0;
    QImage grey = m_bitmap.convertToFormat(QImage::Format_RGB32);
    if (grey.isNull())
        return 0;
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int v = qRound(0.299 * qRed(line[x]) + 0.587 * qGreen(line[x]) + 0.114 * qBlue(line[x]));
            line[x] = qRgb(v, v, v);
        }
    }
    m_bitmap = std::move(grey);
    return 1;
}

int CEnBitmap::ResizeImage(double factor)
{
    if (m_bitmap.isNull())
        return 0;
    const QSize size(qRound(m_bitmap.width() * factor), qRound(m_bitmap.height() * factor));
    if (size.isEmpty())
        return 0;
    QImage resized = m_bitmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (resized.isNull())
        return 0;
    m_bitmap = std::move(resized);
    return 1;
}

int CEnBitmap::EdgeDetectionSobel()
{
    if (m_bitmap.isNull())
        return 0;
    const QImage source = m_bitmap.convertToFormat(QImage::Format_RGB32);
    QImage edges(source.size(), QImage::Format_RGB32);
    if (source.isNull() || edges.isNull())
        return 0;
    for (int y = 0; y < source.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(edges.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            line[x] = sobelMagnitude(source, x, y);
    }
    m_bitmap = std::move(edges);
    return 1;
}

int CEnBitmap::rotate(qreal degrees)
{
    if (m_bitmap.isNull())
        return 0;
    QImage turned = m_bitmap.transformed(QTransform().rotate(degrees));
    if (turned.isNull())
        return 0;
    m_bitmap = std::move(turned);
    return 1;
}

QImage CEnBitmap::Detach()
{
    return std::exchange(m_bitmap, QImage());
}
