// STUB-UNTIL-MERGED
#include "modules/checkmatrix/reports/CElementSheetWriter.h"

using LayoutMatrixSpace::CLayoutElement;

CElementSheetWriter::CElementSheetWriter(CValidationReport& report) : m_report(report) {}

void CElementSheetWriter::WriteElementsReport(const QString&, bool, int&) {}

bool CElementSheetWriter::WriteElementSheet(const QString&, CRTFWriter*, int, CLayoutElement*, bool, bool, int&)
{
    return false;
}
bool CElementSheetWriter::WriteInputSheet(const QString&, CRTFWriter*, int, CLayoutElement*, bool, bool, int&)
{
    return false;
}
bool CElementSheetWriter::WriteOutputSheet(const QString&, CRTFWriter*, int, CLayoutElement*, bool, bool, int&)
{
    return false;
}
bool CElementSheetWriter::WriteResetSheet(const QString&, CRTFWriter*, int, CLayoutElement*, bool, bool, int&)
{
    return false;
}
bool CElementSheetWriter::WriteAuxRelaySheet(const QString&, CRTFWriter*, int, CLayoutElement*, bool, bool, int&)
{
    return false;
}
bool CElementSheetWriter::WritePLCSheet(const QString&, CRTFWriter*, int, CLayoutElement*, bool, bool, int&)
{
    return false;
}
bool CElementSheetWriter::WriteSafetyRelaySheet(const QString&, CRTFWriter*, int, CLayoutElement*, bool, bool, int&)
{
    return false;
}
bool CElementSheetWriter::WriteESSDSheet(const QString&, CRTFWriter*, int, CLayoutElement*, bool, bool, int&)
{
    return false;
}
