#include "controls/CTrackerFeedback.h"

void CTrackerFeedback::DrawDragRect(const QRect& rect, const QSize& border, double angle, const QRect& lastRect,
                                    const QSize& lastBorder)
{
    remove(lastRect, &lastBorder);
    if (border.isEmpty()) {
        remove(rect, nullptr);
        return;
    }
    remove(rect, &border);
    if (!rect.isEmpty())
        m_frames.append(Frame{rect, border, angle});
}

void CTrackerFeedback::Clear()
{
    m_frames.clear();
    m_boundingFrame = QRect();
}

void CTrackerFeedback::remove(const QRect& rect, const QSize* border)
{
    m_frames.removeIf([&](const Frame& frame) { return frame.rect == rect && (!border || frame.border == *border); });
}
