#pragma once

#include "../riskdata/ZoneTestSupport.h"
#include "DocumentTestHost.h"

#include "riskdata/CAccessPoints.h"

namespace DocumentTestHost {

// A document whose access points are ZoneTest's standard ones, with the hazards' services.
struct HazardDocument
{
    DocumentApp app;
    HazardTest::ScriptedServices services;
    FixedClock clock;
    CMovrekDoc document{&clock};

    RisksAssessmentSpace::CRiskZone& addZone(int id)
    {
        auto zone = ZoneTest::makeZone();
        zone->SetID(id);
        RisksAssessmentSpace::CRiskZone& added = *zone;
        document.GetAccessPointsArray().Add(std::move(zone));
        return added;
    }
    static RisksAssessmentSpace::RiskData& hazard(const RisksAssessmentSpace::CRiskZone& zone, const char* mode,
                                                  int index)
    {
        return *ZoneTest::modeNamed(zone, QString::fromLatin1(mode))->GetAt(index);
    }
};

// Adds the access point and makes it the document's working one, on its first mode.
inline RisksAssessmentSpace::CRiskZone* addWorkingZone(CMovrekDoc& document,
                                                      std::unique_ptr<RisksAssessmentSpace::CRiskZone> made)
{
    RisksAssessmentSpace::CRiskZone* zone = made.get();
    document.GetAccessPointsArray().Add(std::move(made));
    document.SetWorkingAccessPoint(zone);
    document.SetWorkingMode(0);
    return zone;
}

} // namespace DocumentTestHost
