#include "reports/workbooks/ReqMatrix.h"

namespace LayoutMatrixSpace {

// STUB-UNTIL-MERGED
int ReqMatrix::GetOutsForZone(ElementsInGroupList*, const std::set<long>&) { return 0; }
int ReqMatrix::GetInpsForModuleIO(ElementsInGroupList*) { return 0; }
int ReqMatrix::GetOutsForModuleIO(ElementsInGroupList*) { return 0; }

} // namespace LayoutMatrixSpace
