#pragma once

#include <QRect>
#include <QSize>
#include <QVector>

// The drag frames a tracker shows, kept as a list that the window paints over a fresh picture
// instead of inverting its pixels. Each drawing takes the last frame away and shows the new
// one, as an exclusive-or drawing of both would; a frame without a border erases.
class CTrackerFeedback
{
public:
    struct Frame
    {
        QRect rect;
        QSize border;
        double angle = 0.0;
    };

    // Takes the last frame away and shows the new one, or takes it away too when it has no
    // border; a rectangle without an area shows nothing.
    void DrawDragRect(const QRect& rect, const QSize& border, double angle, const QRect& lastRect,
                      const QSize& lastBorder);
    // The outline around a group of frames, drawn inverted; a null rectangle has none.
    void SetBoundingFrame(const QRect& frame) { m_boundingFrame = frame; }
    void Clear();

    const QVector<Frame>& Frames() const { return m_frames; }
    const QRect& BoundingFrame() const { return m_boundingFrame; }
    bool IsEmpty() const { return m_frames.isEmpty() && m_boundingFrame.isNull(); }

private:
    void remove(const QRect& rect, const QSize* border);

    QVector<Frame> m_frames;
    QRect m_boundingFrame;
};
