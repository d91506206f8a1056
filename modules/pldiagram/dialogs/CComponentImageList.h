#pragma once

#include "platform/CImageList.h"

namespace PerformanceLevelCalculation {
class CPLDiagramData;
class SubsistemaPLGfx;
} // namespace PerformanceLevelCalculation

namespace PLDiagram {

// The pictures of the module's component lists: the layout element pictures by element type,
// then the module's picture of a subsystem whose elements share no type.
class CComponentImageList : public CImageList
{
public:
    static constexpr int MixedTypesPicture = 3023;

    CComponentImageList();

    int MixedTypesImage() const { return m_mixedImage; }
    // The picture of the layout element type; -1 for a type without one.
    static int ElementTypeImage(int type);
    // The picture of the layout element type; the mixed-types picture for a type without one.
    int ImageOfElementType(int type) const;
    // The picture of the type the subsystem's elements share, else the mixed-types picture.
    int ImageOfSubsystem(const PerformanceLevelCalculation::CPLDiagramData& model,
                         const PerformanceLevelCalculation::SubsistemaPLGfx* subsystem) const;

private:
    int m_mixedImage = -1;
};

} // namespace PLDiagram
