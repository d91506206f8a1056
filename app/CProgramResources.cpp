#include "app/CProgramResources.h"

#include "platform/ImageFormatSniff.h"
#include "platform/CImageList.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QMutex>
#include <QPalette>

#include <map>
#include <tuple>

QImage CProgramResources::LoadBitmap(int id, const QSize& size, unsigned flags)
{
    return load(QStringLiteral("BITMAP"), id, size, flags);
}

QImage CProgramResources::LoadIcon(int id, const QSize& size, unsigned flags)
{
    return load(QStringLiteral("ICON"), id, size, flags);
}

QImage CProgramResources::ReadBitmap(int id, const QSize& size)
{
    return read(QStringLiteral("BITMAP"), id, size);
}

QImage CProgramResources::read(const QString& type, int id, const QSize& size)
{
    QImageReader reader(QStringLiteral(":/%1/%2").arg(type).arg(id));
    // A name without extension would have every image format plugin asked.
    ImageFormatSniff::NameFormat(reader);
    if (size.isValid())
        reader.setScaledSize(size);
    return reader.read();
}

QImage CProgramResources::decoded(const QString& type, int id, const QSize& size)
{
    using Key = std::tuple<QString, int, int, int>;
    static QMutex mutex;
    static std::map<Key, QImage> pictures;
    const Key key{type, id, size.width(), size.height()};
    {
        const QMutexLocker lock(&mutex);
        if (const auto found = pictures.find(key); found != pictures.end())
            return found->second;
    }
    // Drawn outside the lock: two threads asking at once draw the same picture alike.
    const QImage picture = read(type, id, size).convertToFormat(QImage::Format_ARGB32);
    // A resource not there is asked for again: a bundle may bring it meanwhile.
    if (picture.isNull())
        return picture;
    const QMutexLocker lock(&mutex);
    return pictures.try_emplace(key, picture).first->second;
}

QImage CProgramResources::load(const QString& type, int id, const QSize& size, unsigned flags)
{
    QImage picture = decoded(type, id, size);
    if (picture.isNull())
        return picture;
    if (flags & LoadMap3DColors)
        picture = Map3DColors(picture);
    if (flags & LoadTransparent)
        picture = CornerTransparent(picture);
    return picture;
}

QImage CProgramResources::CornerTransparent(const QImage& picture)
{
    if (picture.isNull() || qAlpha(picture.pixel(0, 0)) == 0)
        return picture;
    return CImageList::ApplyMask(picture, picture.pixel(0, 0));
}

QImage CProgramResources::Map3DColors(const QImage& picture)
{
    const QPalette palette = QGuiApplication::palette();
    const struct
    {
        QRgb from;
        QRgb to;
    } mapping[] = {
        {qRgb(128, 128, 128), palette.color(QPalette::Dark).rgb()},
        {qRgb(192, 192, 192), palette.color(QPalette::Button).rgb()},
        {qRgb(223, 223, 223), palette.color(QPalette::Midlight).rgb()},
    };
    QImage mapped = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < mapped.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(mapped.scanLine(y));
        for (int x = 0; x < mapped.width(); ++x)
            for (const auto& [from, to] : mapping)
                if (line[x] == from) {
                    line[x] = to;
                    break;
                }
    }
    return mapped;
}
