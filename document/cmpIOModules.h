#pragma once

#include <map>
#include <vector>

namespace LayoutMatrixSpace {

class CLayoutElement;
class CLayoutIOModule;

// Orders the IO modules that key the element groups: by user code while labels show user
// codes (text order, case-sensitive), else by id; the null key, for the elements of no
// module, last.
struct cmpIOModules
{
    bool operator()(const CLayoutIOModule* a, const CLayoutIOModule* b) const;
};

// The elements reached through each IO module, ordered by id; the null key holds those of no
// module.
using IOModuleElementMap = std::map<CLayoutIOModule*, std::vector<CLayoutElement*>, cmpIOModules>;

} // namespace LayoutMatrixSpace
