#include "reports/workbooks/ReqMatrix.h"

namespace LayoutMatrixSpace {

// STUB-UNTIL-MERGED
int ReqMatrix::SaveSafetyMatrixXLS(int, const QString&, CMovrekDoc*, const QImage&, std::set<long>, GroupIOBy, int, int,
                                   int, int, int, int)
{
    return 0;
}
int ReqMatrix::EmitLayout(XlsWorkbook&, const QImage&) { return 0; }

} // namespace LayoutMatrixSpace
