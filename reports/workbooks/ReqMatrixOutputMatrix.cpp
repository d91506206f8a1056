#include "reports/workbooks/ReqMatrix.h"

namespace LayoutMatrixSpace {

// STUB-UNTIL-MERGED
int ReqMatrix::EmitOutputMatrix(XlsWorksheet*, const XlsFormat*, QString, CLayoutPLC*, const CLayoutObjectList&,
                                const ColorMap*, int, int, int)
{
    return 0;
}
int ReqMatrix::EmitOutputMatrix(XlsWorksheet*, const XlsFormat*, QString, CLayoutSafetyRelay*, const ColorMap*, int,
                                int, int)
{
    return 0;
}

} // namespace LayoutMatrixSpace
