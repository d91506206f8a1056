#pragma once

#include "plcalc/FuncData.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/MCData.h"
#include "riskdata/RiskData.h"

#include <memory>

// Project records with their parts filled, as seeds of the readers: what the program writes
// of them is what the readers start from.
namespace SampleRecords {

// The tests' access point with every block of its form, and an empty one of the next id.
std::unique_ptr<RisksAssessmentSpace::CAccessPoints> AccessPoints();
// A hazard of that access point with its measures, a substance and an exposure.
std::unique_ptr<RisksAssessmentSpace::RiskData> Hazard();
// A measure with its option path, PLr, safety function and two pictures: a bitmap and a metafile.
std::unique_ptr<RisksAssessmentSpace::MCData> Measure();
// A category 3 safety function whose subsystem has a block in each channel and a picture.
std::unique_ptr<PerformanceLevelCalculation::FuncData> Function();

} // namespace SampleRecords
