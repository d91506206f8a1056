#include "reports/workbooks/ReqMatrix.h"

namespace LayoutMatrixSpace {

// STUB-UNTIL-MERGED
int ReqMatrix::EmitIOModulesInfo(XlsWorkbook&, const XlsFormat*, const ColorMap*) { return 0; }
int ReqMatrix::EmitElementList(XlsWorksheet*, const XlsFormat*, const QString&, const ColorMap*, int, int) { return 0; }
int ReqMatrix::EmitBOM(XlsWorksheet*, const QString&, const ColorMap*, int, int) { return 0; }
int ReqMatrix::EmitElementCodeTable(XlsWorksheet*, const QString&, const ColorMap*, int, int) { return 0; }

} // namespace LayoutMatrixSpace
