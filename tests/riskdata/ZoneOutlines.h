#pragma once

#include "riskdata/CRiskZone.h"

// Short names of the two outlines of an access point.
constexpr int Design = RisksAssessmentSpace::CRiskZone::DesignOutline;
constexpr int Layout = RisksAssessmentSpace::CRiskZone::LayoutOutline;
