#pragma once

#include <QString>

#include <vector>

class CMovrekDoc;
class CRTFWriter;
class PLReportTable;
struct FuncionData;

namespace LayoutMatrixSpace {
class CElementImage;
class CLayoutElement;
} // namespace LayoutMatrixSpace
namespace PerformanceLevelCalculation {
class CPLDiagramData;
class SubsistemaPLGfx;
} // namespace PerformanceLevelCalculation

// The detail box of a subsystem in the safety-function summary: who it serves, its PL data
// against the ISO 13849-1 limits of its category, its CCF measures, channels, the category's
// requirements beside the circuit picture and its own picture, and the legend.
namespace PLReport {

inline constexpr int RequirementMetIcon = 1058;
inline constexpr int RequirementFailedIcon = 1038;

// The lowest values a category allows (B, 1, 2, 3, 4); a CCF limit of 0 means none applies.
inline constexpr double CategoryMTTFdLimit[] = {3, 30, 3, 3, 30};
inline constexpr double CategoryDCAvgLimit[] = {0, 0, 60, 60, 99};
inline constexpr double CategoryCCFLimit[] = {0, 0, 65, 65, 65};

// The layout elements the subsystem's elements stand on, each once, in the subsystem's
// element order (channel by channel, block by block): "first" and "last" mean the same
// element at every run.
std::vector<LayoutMatrixSpace::CLayoutElement*> SubsystemLayoutElements(const PerformanceLevelCalculation::CPLDiagramData& model,
                                                                        long subsystemId);
// The picture standing for an element that shows its type's generic picture inside an
// embedded safety solution or module: the container's; null when that does not apply.
const LayoutMatrixSpace::CElementImage* ContainerPicture(const LayoutMatrixSpace::CLayoutElement& element);
// The circuit picture of the category under the image folder's "general_psmrs"; empty when
// the language database names none, or names something other than a plain file name.
QString CircuitPicturePath(int category);

// Nothing for a subsystem without layout elements.
void DoPrintSBDetail(CRTFWriter& file, CMovrekDoc& document, const FuncionData& entry, long subsystemId,
                     PerformanceLevelCalculation::SubsistemaPLGfx& subsystem);
void DoPrintCategoryRequirement(CRTFWriter& file, const PerformanceLevelCalculation::SubsistemaPLGfx& subsystem,
                                int requirement, const QString& key);
void DoPrintPLLegend(PLReportTable& table, const CMovrekDoc& document);
// A translated pattern filled with a value already formatted: its first placeholder (the
// printf conversion the default carries, such as "%.2f") becomes the value. A translation is
// never used as a printf format, so a stray conversion in it reads nothing; one without the
// placeholder gets the value in front.
QString FillPattern(const QString& pattern, const QString& placeholder, const QString& value);

} // namespace PLReport
