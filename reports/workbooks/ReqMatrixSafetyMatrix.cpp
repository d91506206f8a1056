#include "reports/workbooks/ReqMatrix.h"

namespace LayoutMatrixSpace {

// STUB-UNTIL-MERGED
int ReqMatrix::EmitSafetyMatrixForZones(XlsWorksheet*, const QString&, const ColorMap&, std::set<long>, GroupIOBy,
                                        int, int, int, int)
{
    return 0;
}
int ReqMatrix::EmitDetectionFieldDevices(XlsWorksheet*, std::set<CLayoutInputElement*>, int, int) { return 0; }

} // namespace LayoutMatrixSpace
