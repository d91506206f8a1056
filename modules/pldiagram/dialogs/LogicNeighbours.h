#pragma once

#include <vector>

class CMovrekDoc;

namespace LayoutMatrixSpace {
class CLayoutElement;
class CLayoutObject;
} // namespace LayoutMatrixSpace

namespace PLDiagram {

// The layout elements that form the logic between an element and the rest of its signal path,
// for proposing a safety function's logic components: the PLC the element is assigned to,
// then for an input the nearest safety relays and IO modules downstream, for an output or an
// auxiliary relay the safety relays and IO modules on the routes from the predecessor (walked
// from the element back) and the nearest IO modules upstream. Each element is listed once.
// The list is emptied first; its count is returned. When auxRelaysOnRoutes is given it
// receives the auxiliary relays met on those routes, in the order met.
int CollectLogicNeighbours(const CMovrekDoc& document, const LayoutMatrixSpace::CLayoutElement* element,
                           std::vector<LayoutMatrixSpace::CLayoutElement*>& list,
                           const LayoutMatrixSpace::CLayoutElement* predecessor,
                           std::vector<LayoutMatrixSpace::CLayoutElement*>* auxRelaysOnRoutes = nullptr);

} // namespace PLDiagram
