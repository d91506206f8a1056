// STUB-UNTIL-MERGED
#include "modules/checkmatrix/reports/CElementSheetSections.h"

int CElementSheetSections::WriteEmbeddedSolutionsSection(CRTFWriter&, LayoutMatrixSpace::CLayoutESSElement*, int, int,
                                                         int, int)
{
    return 0;
}
bool CElementSheetSections::WriteInputParametersSection(CRTFWriter&, LayoutMatrixSpace::CLayoutElement*, int)
{
    return false;
}
bool CElementSheetSections::WriteOutputParametersSection(CRTFWriter&, LayoutMatrixSpace::CLayoutElement*, int)
{
    return false;
}
void CElementSheetSections::WritePLCParametersSection(CRTFWriter&, LayoutMatrixSpace::CLayoutPLC*, int, int) {}
