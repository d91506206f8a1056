// STUB-UNTIL-MERGED
#include "modules/checkmatrix/reports/CMValidationReport.h"

using namespace RisksAssessmentSpace;

void CMValidationReport::WriteCMBlockFull(CRTFWriter&, MCData*, CRiskZone*, int, bool) {}

void CMValidationReport::WriteCMBlockCompact(CRTFWriter&, MCData*, CRiskZone*, int, bool) {}

void CMValidationReport::WriteCMResponsibles(CRTFWriter&, const CResponsibleData&, const CResponsibleData&) {}
