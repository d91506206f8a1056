#pragma once

#include "layout/CLayoutElement.h"
#include "layout/CLayoutLink.h"

#include <vector>

namespace LayoutMatrixSpace {

// The links whose positions the element records, in the order of its list; empty without
// the project's link list, which the positions point into.
inline std::vector<const CLayoutLink*> linksOf(const CLayoutElement& element, const CLayoutObjectList* links)
{
    std::vector<const CLayoutLink*> result;
    if (!links)
        return result;
    for (const CLayoutObjectList::iterator& position : element.GetLinkPositions()) {
        if (const auto* link = dynamic_cast<const CLayoutLink*>(*position))
            result.push_back(link);
    }
    return result;
}

} // namespace LayoutMatrixSpace
