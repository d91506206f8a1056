#include "plcalc/diagram/CPLDiagramData.h"

#include "layout/CLayoutElement.h"
#include "plcalc/Subsistema.h"

namespace PerformanceLevelCalculation {

int CPLDiagramData::TransformToOldSubsystem(long subsystemId, Subsistema& target) const
{
    const SubsistemaPLGfx* subsystem = GetSBById(subsystemId);
    if (!subsystem)
        return 0;
    // Converted aside first: a channel naming an element the map lacks leaves the target as it was.
    Subsistema converted;
    const bool testRole = subsystem->GetCategory() == Category2;
    SCanal& second = testRole ? converted.GetTestCanal() : converted.GetRealSecondCanal();
    const SCanalPLGfx* secondSource = testRole ? subsystem->GetTestChannelGfx() : subsystem->GetRealSecondChannel();
    if (!subsystem->GetFirstChannelGfx()->ToOldChannel(ElementsMap, converted.GetFirstCanal())
        || !secondSource->ToOldChannel(ElementsMap, second))
        return 0;

    target.CustomCopy(*subsystem, 1);
    target.DeleteChannels();
    target.GetFirstCanal() = converted.GetFirstCanal();
    (testRole ? target.GetTestCanal() : target.GetRealSecondCanal()) = second;
    target.SetLayoutId(-1);
    const std::set<LayoutMatrixSpace::CLayoutElement*> layoutElements = GetLayoutElementsBySB(subsystemId);
    if (layoutElements.size() == 1) {
        const LayoutMatrixSpace::CLayoutElement* element = *layoutElements.begin();
        if (target.GetReference().isEmpty())
            target.SetReference(element->GetProductRef());
        if (target.GetManufacturer().isEmpty())
            target.SetManufacturer(element->GetManufacturer());
        if (target.GetDocumentation().isEmpty())
            target.SetDocumentation(element->GetDocumentation());
        target.SetLayoutId(element->GetId());
    }
    return 1;
}

} // namespace PerformanceLevelCalculation
