#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

class QPainter;

namespace LayoutMatrixSpace {

// The pixels a drawing sets on a picture, kept with the transform it was drawn under and put
// back while its key and the transform stay, the transform's translation moved by whole pixels
// or not at all. Kept only for a drawing that sets each pixel it touches opaquely, whatever lay
// under it (a filled box with its text and frame): any other is drawn each time. The copy
// starts empty.
class DevicePixelCache
{
public:
    DevicePixelCache() = default;
    DevicePixelCache(const DevicePixelCache&) {}
    DevicePixelCache& operator=(const DevicePixelCache&) { return *this; }

    // All that a drawing of text in a box depends on besides the painter's transform and state;
    // the box, in layout units, holds what it sets but for a pixel's reach.
    struct Key
    {
        QRect box;
        QString text;
        QFont font;
        quint32 textColor = 0;
        quint32 background = 0;
        bool operator==(const Key&) const = default;
    };

    // Draws through draw, or puts back what it set the last time.
    void Draw(QPainter& painter, const Key& key, const std::function<void(QPainter&)>& draw);

private:
    struct Placing
    {
        // Compared exactly: the scale, the translation's part below a whole pixel, and where
        // the picture's top left stands from the whole pixels of the translation.
        qreal scaleX = 0;
        qreal scaleY = 0;
        qreal phaseX = 0;
        qreal phaseY = 0;
        QPoint offset;
        int dpmX = 0;
        int dpmY = 0;
        int hints = 0;
        int direction = 0;
        bool operator==(const Placing&) const = default;
    };
    static bool keeps(const QPainter& painter);
    void drawAndKeep(QPainter& painter, const QRect& pixels, const QPoint& whole,
                     const std::function<void(QPainter&)>& draw);
    void putBack(QPainter& painter, const QPoint& at) const;

    Key m_key;
    Placing m_placing;
    bool m_kept = false;
    // Null where the drawing let a pixel show what lay under it.
    QImage m_pixels;
};

} // namespace LayoutMatrixSpace
