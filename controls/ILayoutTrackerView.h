#pragma once

#include <QCursor>
#include <QPoint>
#include <QRect>

namespace LayoutMatrixSpace {
class CLayoutObject;
}

// What the layout tracker asks of the layout view that owns it: conversions between the
// layout's document coordinates and the window's client pixels, the view's permissions, and
// the view's say over each change the tracker makes.
class ILayoutTrackerView
{
public:
    virtual ~ILayoutTrackerView() = default;

    // Rectangles are converted edge by edge and not normalised: a document rectangle, whose
    // y axis points up, comes out with its top below its bottom on screen.
    virtual QPoint DocToClient(const QPoint& point) const = 0;
    virtual QRect DocToClient(const QRect& rect) const = 0;
    virtual QPoint ClientToDoc(const QPoint& point) const = 0;
    virtual QRect ClientToDoc(const QRect& rect) const = 0;

    virtual bool IsElementResizeAllowed() const = 0;
    virtual bool IsMovementAllowed() const = 0;
    virtual bool IsRotationAllowed() const = 0;
    virtual bool IsLeftShiftPressed() const = 0;
    // The view's mouse tool; 1 is the selection tool, under which Shift duplicates.
    virtual int GetTool() const = 0;

    virtual void OnObjectRectChanging(LayoutMatrixSpace::CLayoutObject* object, const QRect& oldRect) = 0;
    virtual void OnObjectRectChanged(LayoutMatrixSpace::CLayoutObject* object) = 0;
    // True when the object is to take the rectangle (client coordinates) of a finished move.
    virtual bool OnObjectMove(LayoutMatrixSpace::CLayoutObject* object, const QRect& clientRect, bool copy) = 0;
    // Moves an object the view let move by the mouse's offset in document units: every object
    // of one drag moves by the same offset, whatever it is made of.
    virtual void MoveObjectBy(LayoutMatrixSpace::CLayoutObject* object, const QPoint& offset) = 0;
    // How many moved objects the view took further (their access points); 0 for none.
    virtual int OnEndObjectsMoved() = 0;

    virtual QCursor GetDuplicateCursor() const = 0;
    virtual QCursor GetDragClosedCursor() const = 0;
};
