#include "reports/workbooks/ReqMatrix.h"

namespace LayoutMatrixSpace {

// STUB-UNTIL-MERGED
int ReqMatrix::EmitProjectInformation(XlsWorksheet*, XLSPrinting, int, int) { return 0; }

} // namespace LayoutMatrixSpace
