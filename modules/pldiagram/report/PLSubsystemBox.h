#pragma once

#include "modules/common/PLSubsystemReport.h"

#include <vector>

class CMovrekDoc;
class CRTFWriter;
struct FuncionData;

namespace LayoutMatrixSpace {
class CElementImage;
class CLayoutElement;
} // namespace LayoutMatrixSpace
namespace PerformanceLevelCalculation {
class CPLDiagramData;
class SubsistemaPLGfx;
} // namespace PerformanceLevelCalculation

// The detail box of a subsystem of the graphic model in the safety-function summary: the data
// that its layout elements give the box common to both PL models.
namespace PLReport {

// The layout elements the subsystem's elements stand on, each once, in the subsystem's
// element order (channel by channel, block by block): "first" and "last" mean the same
// element at every run.
std::vector<LayoutMatrixSpace::CLayoutElement*> SubsystemLayoutElements(const PerformanceLevelCalculation::CPLDiagramData& model,
                                                                        long subsystemId);
// The picture standing for an element that shows its type's generic picture inside an
// embedded safety solution or module: the container's; null when that does not apply.
const LayoutMatrixSpace::CElementImage* ContainerPicture(const LayoutMatrixSpace::CLayoutElement& element);
// Nothing for a subsystem without layout elements.
void DoPrintSBDetail(CRTFWriter& file, CMovrekDoc& document, const FuncionData& entry, long subsystemId,
                     PerformanceLevelCalculation::SubsistemaPLGfx& subsystem);

} // namespace PLReport
