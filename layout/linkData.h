#pragma once

#include <QtGlobal>

namespace LayoutMatrixSpace {

class CLayoutElement;

// A link the user asks for in the link dialogs: the elements to join, how, and for which
// safety function. The elements belong to the layout.
struct linkData
{
    int selected = 0;
    CLayoutElement* firstElement = nullptr;
    // The element inside a container, or null.
    CLayoutElement* secondElement = nullptr;
    // A link switch type of CLayoutLink.
    qint32 switchType = 0;
    int signalCount = 0;
    long safetyFunctionRef = -1;
};

} // namespace LayoutMatrixSpace
