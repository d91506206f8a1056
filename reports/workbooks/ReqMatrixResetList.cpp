#include "reports/workbooks/ReqMatrix.h"

namespace LayoutMatrixSpace {

// STUB-UNTIL-MERGED
int ReqMatrix::EmitResetList(XlsWorksheet*, CLayoutPLC*, const ColorMap*, ElementsById&, int&, int&) { return 0; }

} // namespace LayoutMatrixSpace
