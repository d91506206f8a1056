#pragma once

#include <list>

namespace LayoutMatrixSpace {

class CLayoutContainer;
class CLayoutElement;
class CLayoutLink;

// An element as a logic block sees it: the container it is shown through (null when none),
// the element, the link that joins them (null when none) and a sub-number such as an OSSD
// number (0 when none).
struct LayoutElementAndContainer
{
    CLayoutContainer* container = nullptr;
    CLayoutElement* element = nullptr;
    CLayoutLink* link = nullptr;
    long number = 0;
};

using LayoutElementAndContainerList = std::list<LayoutElementAndContainer>;

} // namespace LayoutMatrixSpace
