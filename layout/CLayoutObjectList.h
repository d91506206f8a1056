#pragma once

#include <list>

namespace LayoutMatrixSpace {

class CLayoutObject;

// The layout's objects in drawing order; the document owns them, holders of this list
// only borrow them.
using CLayoutObjectList = std::list<CLayoutObject*>;

} // namespace LayoutMatrixSpace
