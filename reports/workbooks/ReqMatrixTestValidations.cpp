#include "reports/workbooks/ReqMatrix.h"

namespace LayoutMatrixSpace {

// STUB-UNTIL-MERGED
int ReqMatrix::EmitTestValidationParams(XlsWorksheet*, CLayoutLink*, int, int, CLayoutElement*, QString, QString, int)
{
    return 0;
}
int ReqMatrix::InputHasEmptyValidationLinks(CLayoutInputElement*, const CLayoutObjectList*) { return 0; }
int ReqMatrix::EmitElementTest(XlsWorksheet*, const QString&, const ColorMap*, int, int) { return 0; }
int ReqMatrix::EmitElementTestValidationsStepByStep(XlsWorksheet*, const ColorMap*, int, int) { return 0; }

} // namespace LayoutMatrixSpace
