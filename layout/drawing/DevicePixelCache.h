#pragma once

#include <QFont>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QString>

#include <atomic>
#include <functional>

class QPainter;

namespace LayoutMatrixSpace {

// The pixels a drawing sets on a picture, kept with the transform it was drawn under and put
// back while its key and the transform stay, the transform's translation moved by whole pixels
// or not at all. Kept only for a drawing whose pixels put back come out as its own would: one
// that sets each pixel it touches opaquely, whatever lay under it (a filled box with its text
// and frame), or one that lays a single layer over them (a picture), or one kept with the
// pixels it was drawn over and put back only over the same (shapes whose layers overlap). The
// copy starts empty.
class DevicePixelCache
{
public:
    // The bytes all caches drawing from it may keep at once. A drawing that would pass it is
    // drawn each time, until kept pixels are given back.
    class Budget
    {
    public:
        explicit Budget(qint64 bytes)
            : m_left(bytes)
        {
        }
        Budget(const Budget&) = delete;
        Budget& operator=(const Budget&) = delete;
        // What the layouts of the program share.
        static Budget& Shared();
        bool Take(qint64 bytes);
        void Give(qint64 bytes) { m_left.fetch_add(bytes, std::memory_order_relaxed); }
        qint64 Left() const { return m_left.load(std::memory_order_relaxed); }

    private:
        std::atomic<qint64> m_left;
    };

    explicit DevicePixelCache(Budget& budget = Budget::Shared())
        : m_budget(&budget)
    {
    }
    DevicePixelCache(const DevicePixelCache& other)
        : m_budget(other.m_budget)
    {
    }
    DevicePixelCache& operator=(const DevicePixelCache&) { return *this; }
    ~DevicePixelCache() { release(); }

    // All that a drawing of text in a box depends on besides the painter's transform and state;
    // the box, in layout units, holds what it sets but for a pixel's reach.
    struct Key
    {
        QRect box;
        QString text;
        QFont font;
        quint32 textColor = 0;
        quint32 background = 0;
        // The picture drawn, by its QImage::cacheKey; 0 for none.
        qint64 picture = 0;
        // A further number the drawing depends on, such as the colour of a box's frame.
        qint64 detail = 0;
        // The pen a drawing takes over from the painter, for a shape outlined in it.
        QPen pen = QPen(Qt::NoPen);
        bool operator==(const Key&) const = default;
    };

    // How a drawing covers the pixels under it. Opaque: it sets them whatever they were, and is
    // kept only where it proves to. OneLayer: it lays one layer of colour over them in the
    // painter's source-over, so that what it lays on a clear picture, laid over them in turn,
    // gives its own pixels to the bit. Under: it may lay several layers of colour, each
    // rounded on what lay under it, so it is drawn on the painter's picture itself and what it
    // left there is put back only where it would fall over the pixels it was drawn over, under
    // the same transform, away from the picture's edges and without a clip.
    enum class Cover { Opaque, OneLayer, Under };

    // Draws through draw, or puts back what it set the last time.
    void Draw(QPainter& painter, const Key& key, const std::function<void(QPainter&)>& draw,
              Cover cover = Cover::Opaque);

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
    void drawOver(QPainter& painter, const Key& key, const std::function<void(QPainter&)>& draw);
    bool overKept(const QImage& device, const QRect& pixels) const;
    bool take(const QImage& image);
    void drawAndKeep(QPainter& painter, const QRect& pixels, const QPoint& whole,
                     const std::function<void(QPainter&)>& draw, Cover cover);
    void putBack(QPainter& painter, const QPoint& at) const;
    void release();

    Budget* m_budget;
    Key m_key;
    Placing m_placing;
    bool m_kept = false;
    // Null where the drawing let a pixel show what lay under it.
    QImage m_pixels;
    // What a drawing kept Under was drawn over.
    QImage m_under;
};

} // namespace LayoutMatrixSpace
