#include "reports/workbooks/ReqMatrix.h"

namespace LayoutMatrixSpace {

// STUB-UNTIL-MERGED
int ReqMatrix::EmitPLCTables(XlsWorkbook&, const XlsFormat*, QString, QString, const ColorMap*) { return 0; }
int ReqMatrix::EmitSafetyRelayMatrix(XlsWorkbook&, const XlsFormat*, QString, QString, const ColorMap*) { return 0; }
int ReqMatrix::EmitSafetyRelayInfo(XlsWorkbook&, const XlsFormat*, const ColorMap*) { return 0; }
int ReqMatrix::EmitRelayInfo(XlsWorksheet*, const XlsFormat*, QString, CLayoutSafetyRelay*, const ColorMap*, int, int,
                             int)
{
    return 0;
}

} // namespace LayoutMatrixSpace
