// STUB-UNTIL-MERGED
#include "modules/checkmatrix/reports/CElementSheetSections.h"

CElementSheetSections::CElementSheetSections(CValidationReport& report) : m_report(report) {}

void CElementSheetSections::WriteOutputsSection(CRTFWriter&, const OutLinkPairs*, int, int) {}
void CElementSheetSections::WriteLogicExpressionsSection(CRTFWriter&, const LogicBlockList*, int, int, int, int, int) {}
void CElementSheetSections::WriteDetectionDevicesSection(CRTFWriter&, LayoutMatrixSpace::CLayoutElement*, int) {}
void CElementSheetSections::WriteResetsSection(CRTFWriter&, const ResetLinkPairs*, int, int, int) {}
void CElementSheetSections::WriteCommentsSection(CRTFWriter&, LayoutMatrixSpace::CValidableElement*, int, bool) {}
