#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QPainter;

namespace LayoutMatrixSpace {

// The selection tracker of a layout object, as the object draws and hit-tests it: the box, a
// square handle of side s outside each corner, touching it, and for objects that may be
// turned a rotation knob above the box. Layout units with y up: a box's top is its lower edge
// on screen, and right and bottom are exclusive.
class LayoutTracker
{
public:
    // The hit codes that the layout view's rectangle tracker uses too.
    enum TrackerHit {
        hitNothing = -1,
        hitTopLeft = 0,
        hitTopRight = 1,
        hitBottomRight = 2,
        hitBottomLeft = 3,
        hitTop = 4,
        hitRight = 5,
        hitBottom = 6,
        hitLeft = 7,
        hitRotation = 8,
        hitInside = 9
    };

    LayoutTracker(const QRect& box, int handleSize, bool rotation);

    // The first of the corner handles, the box and the knob that holds the point.
    int HitTest(const QPoint& point) const;
    // The square of a corner handle or of the knob; empty for any other code, and for the
    // knob of a tracker without rotation.
    QRect HandleRect(int hit) const;
    // The box dashed, the handles filled, and the knob on its stem when the object turns.
    void Draw(QPainter& painter, quint32 color) const;

    // Inverts every other pixel of the frames (the rectangle less the rectangle shrunk by the
    // size) where only one of the two frames lies: the old frame disappears and the new one
    // shows in one pass, and the same rectangle twice changes nothing. A null rectangle has
    // no frame.
    static void DrawDragFrame(QPainter& painter, const QRect* newRect, const QSize& newSize, const QRect* oldRect,
                              const QSize& oldSize);

private:
    // The knob's centre line, and the box's upper edge on screen as the centre plus half the
    // height (an odd height loses a unit), where the knob's stem starts.
    int knobX() const;
    int boxTopFromCentre() const;

    QRect m_box;
    int m_size;
    bool m_rotation;
};

} // namespace LayoutMatrixSpace
