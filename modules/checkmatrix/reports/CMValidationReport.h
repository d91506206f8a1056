#pragma once

#include "reports/CRTFWriter.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <set>
#include <vector>

class CMovrekDoc;
class CValidationReport;
class QImage;
namespace RisksAssessmentSpace {
class CResponsibleData;
class CRiskZone;
class MCData;
class MCValidationData;
class ModeData;
class RiskData;
} // namespace RisksAssessmentSpace
using RisksAssessmentSpace::CResponsibleData;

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
    void WriteCMResponsibles(CRTFWriter& rtf, const CResponsibleData& validation,
                             const CResponsibleData& implementation);

private:
    // The hazards a measure block names: the walked one, or a key with its clones.
    struct HazardSet
    {
        std::vector<RisksAssessmentSpace::RiskData*> hazards;
        std::vector<RisksAssessmentSpace::ModeData*> modes;
    };
    // Empty for a clone: its measures are written with its key.
    HazardSet hazardSetOf(const RisksAssessmentSpace::CRiskZone& accessPoint, RisksAssessmentSpace::ModeData* mode,
                          RisksAssessmentSpace::RiskData* hazard, bool clonesToo) const;
    static bool hasGap(const RisksAssessmentSpace::RiskData& hazard);
    // The access point whose part closes the report with the default responsibles.
    long lastWritingAccessPoint(const std::set<long>& accessPoints) const;
    static bool writesPart(const RisksAssessmentSpace::CRiskZone* accessPoint);
    void writeAccessPointHeadings(CRTFWriter& rtf, const RisksAssessmentSpace::CRiskZone& accessPoint,
                                  int& flags) const;
    // The measure's own responsibles, or the project's where its records say so.
    void writeMeasureResponsibles(CRTFWriter& rtf, RisksAssessmentSpace::MCData& measure);
    QString hazardCode(const RisksAssessmentSpace::CRiskZone& accessPoint, const RisksAssessmentSpace::ModeData* mode,
                       const RisksAssessmentSpace::RiskData* hazard) const;
    // One white row per hazard of the set: its code, then what cells writes.
    void hazardRows(CRTFWriter& rtf, const RisksAssessmentSpace::CRiskZone& accessPoint,
                    const std::vector<RisksAssessmentSpace::RiskData*>& hazards,
                    const std::vector<RisksAssessmentSpace::ModeData*>& modes, const std::vector<int>& rightEdges,
                    const std::function<void(const RisksAssessmentSpace::RiskData&,
                                             const RisksAssessmentSpace::ModeData*)>& cells) const;
    void writeHRNCell(CRTFWriter& rtf, const RisksAssessmentSpace::RiskData& hazard, int state, bool shown) const;

    // ---- table cells shared by the tables and blocks
    static void startTable(CRTFWriter& rtf, int verticalAlignment);
    static void endTable(CRTFWriter& rtf);
    static void declareCell(CRTFWriter& rtf, int rightEdge, int colour, CRTFWriter::Merge merge = CRTFWriter::NoMerge);
    // The white cell without borders that parts two columns.
    static void declareGapCell(CRTFWriter& rtf, int rightEdge);
    static void textCell(CRTFWriter& rtf, const QString& text, int alignment);
    void linesCell(CRTFWriter& rtf, const QString& text, int alignment) const;
    static void emptyCell(CRTFWriter& rtf);
    // A row of cells on one background, each filled with its text.
    static void textRow(CRTFWriter& rtf, const std::vector<int>& rightEdges, const QStringList& texts, int colour,
                        int alignment);

    // ---- parts of the measure blocks (CMValidationBlocks.cpp)
    void writeMeasureCell(CRTFWriter& rtf, RisksAssessmentSpace::MCData& measure,
                          const RisksAssessmentSpace::CRiskZone* accessPoint, int k) const;
    void writeRequiredLevel(CRTFWriter& rtf, const RisksAssessmentSpace::MCData& measure,
                            const RisksAssessmentSpace::CRiskZone& accessPoint) const;
    // The label in bold, then the text line by line, in the label's paragraph or after it.
    void labelledLines(CRTFWriter& rtf, const QString& label, const QString& text, bool linesInNewParagraph) const;
    void declareStateCell(CRTFWriter& rtf, RisksAssessmentSpace::MCData& measure, int rightEdge) const;
    static QString stateText(RisksAssessmentSpace::MCData& measure);
    QString recordDate(const RisksAssessmentSpace::MCValidationData& record, bool implementation) const;
    static int pictureHeight(const RisksAssessmentSpace::MCData& measure, bool compact);
    // The measure's pictures, one a cell, the cells ending at the edges.
    void measurePictureCells(CRTFWriter& rtf, const RisksAssessmentSpace::MCData& measure,
                             const std::vector<int>& rightEdges, int width, int height) const;
    // A record's pictures: two cells for two, else one cell up to the column's edge.
    void recordPictureCells(CRTFWriter& rtf, const RisksAssessmentSpace::MCValidationData& record, int middleEdge,
                            int rightEdge, int width, int height) const;
    void insertPicture(CRTFWriter& rtf, const QImage* picture, int width, int height) const;
    void writeCompactMeasureTable(CRTFWriter& rtf, RisksAssessmentSpace::MCData& measure,
                                  const RisksAssessmentSpace::CRiskZone* accessPoint, int k) const;
    void writeCompactRecordTable(CRTFWriter& rtf, const RisksAssessmentSpace::MCData& measure,
                                 const RisksAssessmentSpace::MCValidationData& record, bool implementation,
                                 bool withSolution) const;
    void writeFullRows(CRTFWriter& rtf, RisksAssessmentSpace::MCData& measure,
                       const RisksAssessmentSpace::CRiskZone* accessPoint, int k, bool gap) const;

    CMovrekDoc& document() const;

    CValidationReport& m_report;
};
