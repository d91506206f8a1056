#pragma once

#include <QIcon>
#include <QImage>
#include <QPainter>

// The icon painted centred over a transparent picture of the size, as a view paints it.
inline QImage paintedIcon(const QIcon& icon, const QSize& size, QIcon::Mode mode)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, image.rect(), Qt::AlignCenter, mode);
    return image;
}
