#pragma once

#include "layout/CLayoutObject.h"

#include "RectEdges.h"

// An object that may be turned: its tracker has the rotation knob.
class TurnableObject : public LayoutMatrixSpace::CLayoutObject
{
public:
    int AllowTrackerRotation() const override { return 1; }
};
