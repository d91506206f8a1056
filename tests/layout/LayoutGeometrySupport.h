#pragma once

#include "layout/CLayoutObject.h"

#include <QRect>

// A rectangle by its edges, right and bottom exclusive, as the layout stores boxes.
inline QRect edges(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

// An object that may be turned: its tracker has the rotation knob.
class TurnableObject : public LayoutMatrixSpace::CLayoutObject
{
public:
    int AllowTrackerRotation() const override { return 1; }
};
