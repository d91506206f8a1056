// The old template form of a graphic safety function needs the model's layout queries,
// which sit above the function's own layer.
#include "layout/CLayoutElement.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/Subsistema.h"
#include "plcalc/diagram/CPLDiagramData.h"

#include <list>

namespace PerformanceLevelCalculation {

namespace {

// The set is ordered by address; the lowest id makes the choice the same at every run.
const LayoutMatrixSpace::CLayoutElement* lowestIdElement(const std::set<LayoutMatrixSpace::CLayoutElement*>& elements)
{
    const LayoutMatrixSpace::CLayoutElement* lowest = nullptr;
    for (const LayoutMatrixSpace::CLayoutElement* element : elements) {
        if (!lowest || element->GetId() < lowest->GetId())
            lowest = element;
    }
    return lowest;
}

} // namespace

int FuncDataPLGfx::SerializeAsOldTemplate(const CPLDiagramData* model, CArchive& ar, SubsystemMap& subsystems,
                                          ElementMap& elements)
{
    quint32 code = 0;
    if (ar.IsLoading()) {
        SerializeStandardRecord(ar, code, EveryStandardField);
        PLrOption = PLrDirect;
        return 1;
    }
    // Every subsystem is converted before anything is written: the record either holds
    // them all or is not written, so the count always matches what follows.
    std::list<Subsistema> converted;
    for (long id : SetOfSubsystems.IdRefGetSet()) {
        const auto entry = subsystems.find(id);
        if (entry == subsystems.end() || !model)
            return 0;
        const LayoutMatrixSpace::CLayoutElement* element = lowestIdElement(model->GetLayoutElementsBySB(id));
        if (!element || !entry->second.ToOldSB(element, elements, converted.emplace_back()))
            return 0;
    }
    SerializeStandardRecord(ar, code, EveryStandardField);
    ar << qint32(converted.size());
    for (Subsistema& subsystem : converted)
        subsystem.Serialize(ar);
    return 1;
}

} // namespace PerformanceLevelCalculation
