#pragma once

#include "TestData.h"
#include "document/CMovrekDoc.h"
#include "riskdata/CRiskZone.h"

#include <memory>

// The project the assessment views are driven through from start to end: assessed by tasks,
// one access point without tasks, the default scoring of the language database.
namespace RoadProject {

inline constexpr int AccessPointId = 1;

inline QString FixturePath()
{
    return testDataPath(QStringLiteral("zub/one-access-point.zub"));
}

// The project, as the program builds it before its first save; assessed by tasks (1) unless
// told by hazards (0).
inline void Fill(CMovrekDoc& document, int assessmentType = 1)
{
    document.DeleteContents();
    document.SetPrjName(QStringLiteral("One access point"));
    document.SetAssessmentType(assessmentType);
    // A new machine is dated today; the fixture keeps one date.
    document.GetMachineData().SetManufacturerDate(QDateTime::fromSecsSinceEpoch(1700000000));
    auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>(RisksAssessmentSpace::CRiskZone::Rectangle, 100,
                                                                    100, 900, 600);
    point->SetID(AccessPointId);
    point->SetDescription(QStringLiteral("Press"));
    point->SetUUID(QStringLiteral("{5b0c6d1e-2f3a-4b5c-8d9e-0a1b2c3d4e5f}"));
    document.AddAccessPoint(std::move(point));
}

} // namespace RoadProject
