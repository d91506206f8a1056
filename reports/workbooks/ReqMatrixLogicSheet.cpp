#include "reports/workbooks/ReqMatrix.h"

namespace LayoutMatrixSpace {

// STUB-UNTIL-MERGED
int ReqMatrix::EmitLogic(XlsWorkbook&, XlsWorksheet*, const QString&, const ColorMap&, std::set<long>, GroupIOBy)
{
    return 0;
}

} // namespace LayoutMatrixSpace
