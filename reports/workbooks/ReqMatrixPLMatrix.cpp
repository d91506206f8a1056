#include "reports/workbooks/ReqMatrix.h"

namespace LayoutMatrixSpace {

// STUB-UNTIL-MERGED
int ReqMatrix::EmitSpansOfControlPLForZones(XlsWorksheet*, const QString&, const ColorMap&, std::set<long>,
                                            GroupIOBy, int, int, int, int)
{
    return 0;
}

} // namespace LayoutMatrixSpace
