#include "reports/workbooks/ReqMatrix.h"

namespace LayoutMatrixSpace {

// STUB-UNTIL-MERGED
void ReqMatrix::PrepareFonts(XlsWorkbook&) {}
int ReqMatrix::GetHeightFromLimitedWidthCell(int, const QString&, const QString&) { return 0; }
int ReqMatrix::GetLastValueOnCell(CellTexts, std::pair<int, int>, QString&) { return 0; }
void ReqMatrix::AddCellBorders(const XlsCell*, int) {}
void ReqMatrix::AddRangeBorders(const XlsRange*, int) {}

} // namespace LayoutMatrixSpace
