#include "reports/workbooks/ReqMatrix.h"

namespace LayoutMatrixSpace {

// STUB-UNTIL-MERGED
void ReqMatrix::GetOnOffsOuts(CMovrekDoc*, CLayoutLogicBlock*, QString&, QString&) {}
void ReqMatrix::GetSetOfOuts(CMovrekDoc*, CLayoutLogicBlock*, std::set<long>&) {}
unsigned ReqMatrix::GetTriggeredSafetyReferenceAsString(const CLayoutElement*, const CLayoutTypedElement*, QString&,
                                                        const QString&, const QString&) const
{
    return 0;
}

} // namespace LayoutMatrixSpace
