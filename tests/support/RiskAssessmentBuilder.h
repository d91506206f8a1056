#pragma once

#include <QString>

#include <initializer_list>

class CMovrekDoc;
namespace RisksAssessmentSpace {
class CRiskZone;
class MCData;
class ModeData;
class RiskData;
}

// The access points, tasks, hazards and corrective measures the test projects are made of.
namespace RiskAssessmentBuilder {

// A rectangular access point in the column of the layout's access-point row.
void AddAccessPoint(CMovrekDoc& document, int id, const QString& description, const QString& uuid, int column);
// The task of the access point with one hazard for each code, each applied and without
// measures.
RisksAssessmentSpace::ModeData& AddTask(RisksAssessmentSpace::CRiskZone& point, int modeId, const QString& name,
                                        std::initializer_list<int> codes);
// A measure of the hazard that names the safety function, with the options and the PLr.
RisksAssessmentSpace::MCData& AddMeasure(RisksAssessmentSpace::RiskData& hazard, long safetyFunction,
                                         std::initializer_list<int> options, int plr);

} // namespace RiskAssessmentBuilder
