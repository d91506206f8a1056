#pragma once

class CImageList;
namespace PerformanceLevelCalculation {
class CPLDiagramData;
class SubsistemaPLGfx;
} // namespace PerformanceLevelCalculation

namespace PLDiagram {

// The module's picture of a subsystem whose elements share no type.
inline constexpr int MixedTypesPicture = 3023;

// The program's layout element pictures, 32 by 32, then the mixed-types picture masked with
// white: the index of that last picture.
int FillElementImageList(CImageList& images);
// The picture index of a layout element type; -1 for a type without picture.
int ElementTypeImage(int elementType);
// The picture of the type the subsystem's elements share, else mixedImage.
int SubsystemImage(const PerformanceLevelCalculation::CPLDiagramData& model,
                   const PerformanceLevelCalculation::SubsistemaPLGfx* subsystem, int mixedImage);

} // namespace PLDiagram
