#include "document/CMovrekDoc.h"

#include "reports/spreadsheets/CExcelRange.h"
#include "reports/spreadsheets/CExcelWs.h"

// STUB-UNTIL-MERGED

QString CMovrekDoc::FuncPrintRiskRowCell(int, int, long, int, RisksAssessmentSpace::CRiskZone&, RisksAssessmentSpace::ModeData&,
                                RisksAssessmentSpace::RiskData&, CExcelRange&, CExcelWs&, int)
{
    return {};
}

QString CMovrekDoc::FuncCellPrintHRNiFactors(int, int, long, int, RisksAssessmentSpace::CRiskZone&, RisksAssessmentSpace::ModeData&,
                                RisksAssessmentSpace::RiskData&, CExcelRange&, CExcelWs&, int)
{
    return {};
}

QString CMovrekDoc::FuncCellPrintHRNfFactors(int, int, long, int, RisksAssessmentSpace::CRiskZone&, RisksAssessmentSpace::ModeData&,
                                RisksAssessmentSpace::RiskData&, CExcelRange&, CExcelWs&, int)
{
    return {};
}

QString CMovrekDoc::FuncCellPrintHRNGapFactors(int, int, long, int, RisksAssessmentSpace::CRiskZone&, RisksAssessmentSpace::ModeData&,
                                RisksAssessmentSpace::RiskData&, CExcelRange&, CExcelWs&, int)
{
    return {};
}

QString CMovrekDoc::FuncPrintLevelHRNi(int, int, long, int, RisksAssessmentSpace::CRiskZone&, RisksAssessmentSpace::ModeData&,
                                RisksAssessmentSpace::RiskData&, CExcelRange&, CExcelWs&, int)
{
    return {};
}

QString CMovrekDoc::FuncPrintLevelHRNf(int, int, long, int, RisksAssessmentSpace::CRiskZone&, RisksAssessmentSpace::ModeData&,
                                RisksAssessmentSpace::RiskData&, CExcelRange&, CExcelWs&, int)
{
    return {};
}

QString CMovrekDoc::FuncPrintLevelHRNGap(int, int, long, int, RisksAssessmentSpace::CRiskZone&, RisksAssessmentSpace::ModeData&,
                                RisksAssessmentSpace::RiskData&, CExcelRange&, CExcelWs&, int)
{
    return {};
}

QString CMovrekDoc::FuncPrintHRNi(int, int, long, int, RisksAssessmentSpace::CRiskZone&, RisksAssessmentSpace::ModeData&,
                                RisksAssessmentSpace::RiskData&, CExcelRange&, CExcelWs&, int)
{
    return {};
}

QString CMovrekDoc::FuncPrintHRNf(int, int, long, int, RisksAssessmentSpace::CRiskZone&, RisksAssessmentSpace::ModeData&,
                                RisksAssessmentSpace::RiskData&, CExcelRange&, CExcelWs&, int)
{
    return {};
}

QString CMovrekDoc::FuncPrintHRNGap(int, int, long, int, RisksAssessmentSpace::CRiskZone&, RisksAssessmentSpace::ModeData&,
                                RisksAssessmentSpace::RiskData&, CExcelRange&, CExcelWs&, int)
{
    return {};
}

QString CMovrekDoc::FuncPrintGapSafeGuards(int, int, long, int, RisksAssessmentSpace::CRiskZone&, RisksAssessmentSpace::ModeData&,
                                RisksAssessmentSpace::RiskData&, CExcelRange&, CExcelWs&, int)
{
    return {};
}

QString CMovrekDoc::FuncPrintSFCode(int, int, long, int, RisksAssessmentSpace::CRiskZone&, RisksAssessmentSpace::ModeData&,
                                RisksAssessmentSpace::RiskData&, CExcelRange&, CExcelWs&, int)
{
    return {};
}

QString CMovrekDoc::FuncPrintSFLesion(int, int, long, int, RisksAssessmentSpace::CRiskZone&, RisksAssessmentSpace::ModeData&,
                                RisksAssessmentSpace::RiskData&, CExcelRange&, CExcelWs&, int)
{
    return {};
}

QString CMovrekDoc::FuncPrintSFFreq(int, int, long, int, RisksAssessmentSpace::CRiskZone&, RisksAssessmentSpace::ModeData&,
                                RisksAssessmentSpace::RiskData&, CExcelRange&, CExcelWs&, int)
{
    return {};
}

QString CMovrekDoc::FuncPrintSFProbability(int, int, long, int, RisksAssessmentSpace::CRiskZone&, RisksAssessmentSpace::ModeData&,
                                RisksAssessmentSpace::RiskData&, CExcelRange&, CExcelWs&, int)
{
    return {};
}

QString CMovrekDoc::FuncPrintSFPerformenceLevel(int, int, long, int, RisksAssessmentSpace::CRiskZone&, RisksAssessmentSpace::ModeData&,
                                RisksAssessmentSpace::RiskData&, CExcelRange&, CExcelWs&, int)
{
    return {};
}

QString CMovrekDoc::FuncPrintSFCategory(int, int, long, int, RisksAssessmentSpace::CRiskZone&, RisksAssessmentSpace::ModeData&,
                                RisksAssessmentSpace::RiskData&, CExcelRange&, CExcelWs&, int)
{
    return {};
}

