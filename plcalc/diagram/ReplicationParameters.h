#pragma once

#include "layout/CLayoutElement.h"
#include "layout/CLayoutObjectList.h"

#include <functional>
#include <utility>
#include <vector>

namespace PerformanceLevelCalculation {

class CPLDiagramData;

// A source layout element and the layout element that stands for it in a replica.
using ReplicationPair = std::pair<const LayoutMatrixSpace::CLayoutElement*, LayoutMatrixSpace::CLayoutElement*>;
using ReplicationPairs = std::vector<ReplicationPair>;

// Makes a new layout element from the source, not yet in any list; null when it cannot.
// Called with the count of the target layout object list, the caller's copy flags and 1.
using DuplicateLayoutElementFunction = std::function<LayoutMatrixSpace::CLayoutElement*(
    const LayoutMatrixSpace::CLayoutElement* source, unsigned long position,
    LayoutMatrixSpace::CLayoutElement::copyFlags flags, int options)>;

// The arguments of CPLDiagramData::ReplicatePLArchitectureEx.
struct REPLICATION_PARAMETERS {
    // Null for the diagram that holds the source subsystems.
    CPLDiagramData* TargetDiagram = nullptr;
    // Null for the target diagram's layout object list.
    LayoutMatrixSpace::CLayoutObjectList* TargetLayoutObjects = nullptr;
    DuplicateLayoutElementFunction Duplicate;
    LayoutMatrixSpace::CLayoutElement::copyFlags CopyFlags = LayoutMatrixSpace::CLayoutElement::CopyNothing;
    // Receives the pairs made; required.
    ReplicationPairs* Pairs = nullptr;
    // The layout elements that already stand for sources, by the source's id; may be null.
    const ReplicationPairs* Mapping = nullptr;
};

} // namespace PerformanceLevelCalculation
