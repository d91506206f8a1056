#pragma once

#include "layout/CLayoutElement.h"
#include "layout/CLayoutLink.h"

#include <vector>

namespace LayoutMatrixSpace {

// The links whose positions the element records, in the order of its list; empty without
// the project's link list, which the positions point into.
inline std::vector<const CLayoutLink*> linksOf(const CLayoutElement& element, const CLayoutObjectList* links)
{
    std::vector<CLayoutLink*> found;
    element.GetLinks(links, found, 0);
    return {found.begin(), found.end()};
}

} // namespace LayoutMatrixSpace
