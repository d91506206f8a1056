#pragma once

#include "controls/QTracker.h"

#include <QColor>
#include <QRect>

// A rubber-band rectangle dragged from the start point. Shift keeps it square, Alt grows it
// around its centre, Space held moves it instead of sizing it.
class QSelectTracker : public QTracker
{
public:
    explicit QSelectTracker(QWidget* window) : QTracker(window) {}

    // Edges as dragged: from (left, top) at the start to (right, bottom) at the mouse, in the
    // tracker's units and not normalised. Empty after a cancelled track.
    QRect GetRect() const { return m_rect; }
    int GetCrossSize() const { return m_nCrossSize; }
    void SetCrossSize(int size) { m_nCrossSize = size; }

    // p constrained against r: horizontal or vertical when allowed and clearly meant (one
    // component more than twice the other), else onto the nearer 45-degree diagonal.
    static QPoint Constrain(const QPoint& p, const QPoint& r, bool horizontalAndVertical);

protected:
    int OnBeginTrack(int flags, const QPoint& point) override;
    int OnEndTrack(int result) override;
    int OnMouseMessage(QEvent::Type type, Qt::MouseButton button, int flags, const QPoint& point) override;
    void DrawFeedback(QPainter* painter, int phase) override;

private:
    int m_nCrossSize = 4;
    QColor m_crossColor = Qt::black;
    QRect m_rect;
    QPoint m_lastMouse; // where the previous mouse message left the rectangle, for Space moves
};
