#pragma once

#include <QtGlobal>

namespace LayoutMatrixSpace {

class CLayoutElement;

// A link the user asks for in the link dialogs: the elements to join, how, and for which
// safety function. The elements belong to the layout; records are copied by value.
struct linkData
{
    // Non-zero: the link is to be created.
    int bLink = 0;
    // The other element, or the container that holds it.
    CLayoutElement* pElement = nullptr;
    // The other element when it sits in the container pElement names, else null.
    CLayoutElement* pSubElement = nullptr;
    // A link switch type of CLayoutLink.
    qint32 swType = 0;
    // The IO-module signals the link takes: 0, 1 or 2.
    int nSignals = 0;
    // The safety function of the link, -1 for none.
    long lSFId = -1;
};

} // namespace LayoutMatrixSpace
