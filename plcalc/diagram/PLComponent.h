#pragma once

namespace PerformanceLevelCalculation {

class BElement;
class SubsistemaPLGfx;

// One row of the bill of materials of the graphic PL model: a subsystem whose PL is given
// directly is bought as one component, any other subsystem as its elements. The pointers
// point into the diagram's maps and live as long as those entries.
struct PLComponent
{
    enum Type { DirectSubsystemType = 0, ElementType = 1 };

    int ComponentType = DirectSubsystemType;
    // The subsystem id of a direct subsystem, else the element id.
    long ComponentId = 0;
    SubsistemaPLGfx* Subsystem = nullptr;
    // Null also when the id names no element.
    BElement* Element = nullptr;
    // How often safety functions use the direct subsystem.
    int SBRefCount = 1;
    // How often subsystems of safety functions refer to the element.
    int ElRefCount = 1;
};

} // namespace PerformanceLevelCalculation
