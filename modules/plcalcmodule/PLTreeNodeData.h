#pragma once

class CMovrekDoc;
namespace PerformanceLevelCalculation {
class BElement;
class Bloque;
class FuncData;
class SCanal;
class Subsistema;
}
namespace RisksAssessmentSpace {
class CRiskZone;
}

// What a tree item of the PL tree stands for: kinds and list positions, resolved against the
// document at each use, so that a record never outlives the object it names. Positions are
// indexes into the model's lists; -1 for none.
struct PLTreeNodeData
{
    enum Kind {
        NODE_ZONE = 0,
        NODE_MC = 1,
        NODE_ZONEFUNC = 3,
        NODE_MODE = 4,
        NODE_RISK = 5,
        NODE_CHANNEL = 6,
        NODE_TESTCHANNEL = 7,
        NODE_SUBSYSTEM = 8,
        NODE_BLOCK = 9,
        NODE_ELEMENT = 10,
    };
    // Channels of a subsystem by channelIndex.
    enum Channel { FirstChannel = 0, SecondChannel = 1, TestChannel = 2 };

    int kind = NODE_ZONE;
    // The hazard's index in its access point's hazard list, for hazards and measures.
    int index = -1;
    // The access point's index in the document's list.
    int accessPoint = -1;
    // The task's index in the access point's task list, for tasks, hazards and measures.
    int task = -1;
    // The measure's index in the task's hazard, for measures.
    int measure = -1;
    int sfPosition = -1;
    int subsystemPosition = -1;
    int channelIndex = -1;
    int blockPosition = -1;
    int elementPosition = -1;

    bool operator==(const PLTreeNodeData&) const = default;
};

// The model objects a record names, each null when the record does not reach that level or
// the object is gone.
struct PLTreeNodeObjects
{
    RisksAssessmentSpace::CRiskZone* accessPoint = nullptr;
    PerformanceLevelCalculation::FuncData* sf = nullptr;
    PerformanceLevelCalculation::Subsistema* subsystem = nullptr;
    PerformanceLevelCalculation::SCanal* channel = nullptr;
    PerformanceLevelCalculation::Bloque* block = nullptr;
    PerformanceLevelCalculation::BElement* element = nullptr;
};

// Follows the record's positions down the document's lists as far as they lead.
PLTreeNodeObjects ResolveNode(const CMovrekDoc* document, const PLTreeNodeData& record);
