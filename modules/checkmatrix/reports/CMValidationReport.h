#pragma once

#include <QString>

#include <set>
#include <vector>

class CRTFWriter;
class CValidationReport;
namespace RisksAssessmentSpace {
class CResponsibleData;
class CRiskZone;
class MCData;
class ModeData;
class RiskData;
} // namespace RisksAssessmentSpace

// The corrective-measure validation report: per access point, its assessed hazards and, for
// each applied measure, what was proposed, implemented and validated, in the full layout
// (side by side) or the compact one (one table under the other).
class CMValidationReport
{
public:
    // Every table of these parts ends here (an A4 portrait part).
    static constexpr int RightEdge = 10206;

    explicit CMValidationReport(CValidationReport& report);

    // The parts of the access points of the set (ascending ids), joined into the target.
    void WriteCMValidationReport(const QString& target, const std::set<long>& accessPoints, bool perMeasureOption,
                                 int& flags, bool compact);
    // The part of one access point; false when nothing was written.
    bool WriteAccessPointCMPart(const QString& file, RisksAssessmentSpace::CRiskZone* accessPoint, bool compact,
                                bool isLast, bool perMeasureResponsibles, int& flags);
    // One measure of one hazard as a part of its own; true once closed.
    bool WriteSingleCMPart(const QString& file, RisksAssessmentSpace::CRiskZone* accessPoint,
                           RisksAssessmentSpace::ModeData* mode, int hazardIndex, RisksAssessmentSpace::MCData* measure);

    void WriteCMHazardTable(CRTFWriter& rtf, RisksAssessmentSpace::CRiskZone* accessPoint,
                            const std::vector<RisksAssessmentSpace::RiskData*>& hazards,
                            const std::vector<RisksAssessmentSpace::ModeData*>& modes);
    void WriteCMHazardList(CRTFWriter& rtf, RisksAssessmentSpace::CRiskZone* accessPoint,
                           const std::vector<RisksAssessmentSpace::RiskData*>& hazards,
                           const std::vector<RisksAssessmentSpace::ModeData*>& modes);
    void WriteCMCodeRow(CRTFWriter& rtf, RisksAssessmentSpace::CRiskZone* accessPoint, int measureIndex,
                        RisksAssessmentSpace::MCData* measure, int hazardIndex);

    // ---- measure blocks (CMValidationBlocks.cpp)
    void WriteCMBlockFull(CRTFWriter& rtf, RisksAssessmentSpace::MCData* measure,
                          RisksAssessmentSpace::CRiskZone* accessPoint, int k, bool gap);
    void WriteCMBlockCompact(CRTFWriter& rtf, RisksAssessmentSpace::MCData* measure,
                             RisksAssessmentSpace::CRiskZone* accessPoint, int k, bool gap);
    void WriteCMResponsibles(CRTFWriter& rtf, const RisksAssessmentSpace::CResponsibleData& validation,
                             const RisksAssessmentSpace::CResponsibleData& implementation);

private:
    CValidationReport& m_report;
};
