// STUB-UNTIL-MERGED
#include "modules/checkmatrix/reports/CElementSheetWriter.h"

void CElementSheetWriter::WriteSheetHeaderLine(CRTFWriter&, LayoutMatrixSpace::CValidableElement*, int, int, int, int,
                                               int)
{
}

void CElementSheetWriter::WriteSheetHeader(CRTFWriter&, LayoutMatrixSpace::CValidableElement*, int, int, int, int, int)
{
}
