// STUB-UNTIL-MERGED
#include "modules/checkmatrix/reports/CElementSheetWriter.h"

int CElementSheetWriter::CountElementTests(LayoutMatrixSpace::CLayoutElement*, int counts[TestKinds])
{
    for (int kind = 0; kind < TestKinds; ++kind)
        counts[kind] = 0;
    return 0;
}

void CElementSheetWriter::WriteTestCompletionBlock(CRTFWriter&, LayoutMatrixSpace::CLayoutElement*, int, int, int, int,
                                                   int, bool)
{
}

int CElementSheetWriter::WriteTestValidationTable(CRTFWriter&, LayoutMatrixSpace::CLayoutElement*, OutLinkPairs*,
                                                  ResetLinkPairs*, LogicBlockList*, int, int, int, int, int)
{
    return 0;
}

int CElementSheetWriter::WriteTestListTable(CRTFWriter&, LayoutMatrixSpace::CValidableElement*, int, int, int)
{
    return 0;
}

int CElementSheetWriter::WriteOutputTestStatusTable(CRTFWriter&, LayoutMatrixSpace::CValidableElement*, OutLinkPairs*,
                                                    int, int)
{
    return 0;
}
