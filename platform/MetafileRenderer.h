#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

// Draws a Windows metafile held as its bytes: an enhanced metafile, or a Windows metafile
// with or without the placeable header. The bytes come from outside: a damaged file draws
// what was read before the damage and the drawing reports the failure.
class MetafileRenderer
{
public:
    // The largest side of a picture made by toImage.
    static constexpr int MaxImageSide = 8192;

    explicit MetafileRenderer(const QByteArray& bytes) : m_bytes(bytes) {}

    // Plays the records onto the painter, the picture filling target (in the painter's
    // coordinates); false when the bytes are no metafile or are damaged.
    bool render(QPainter& painter, const QRectF& target) const;
    // The picture drawn on white at size; null for an empty or too large size. *complete,
    // when given, tells whether the whole picture was drawn.
    QImage toImage(const QSize& size, bool* complete = nullptr) const;

private:
    QByteArray m_bytes;
};
