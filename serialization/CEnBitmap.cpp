#include "serialization/CEnBitmap.h"

#include "platform/ColorRef.h"

#include <QPainter>
#include <QTransform>

#include <utility>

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
