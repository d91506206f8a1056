// The template forms of a graphic safety function need the model's layout queries, which
// sit above the function's own layer.
#include "layout/CLayoutElement.h"
#include "layout/drawing/CElementImage.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/Subsistema.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "serialization/CPicture.h"

#include <list>
#include <memory>

namespace PerformanceLevelCalculation {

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
        const LayoutMatrixSpace::CLayoutElement* element = model->GetFirstLayoutElementBySB(id);
        if (!element || !entry->second.ToOldSB(element, elements, converted.emplace_back()))
            return 0;
    }
    SerializeStandardRecord(ar, code, EveryStandardField);
    ar << qint32(converted.size());
    for (Subsistema& subsystem : converted)
        subsystem.Serialize(ar);
    return 1;
}

int FuncDataPLGfx::SaveAsTemplate(const CPLDiagramData* model, CArchive& ar, SubsystemMap& subsystems,
                                  ElementMap& elements, std::list<long>& layoutIds)
{
    if (!ar.IsStoring())
        return 0;
    layoutIds.clear();
    Serialize(ar);
    SetOfSubsystems.IdRefSerialize(ar);
    std::set<long> elementIds;
    size_t written = 0;
    for (long id : SetOfSubsystems.IdRefGetSet()) {
        const auto entry = subsystems.find(id);
        if (entry == subsystems.end())
            continue;
        std::unique_ptr<CPicture> picture;
        if (model) {
            const std::set<LayoutMatrixSpace::CLayoutElement*> layoutElements = model->GetLayoutElementsBySB(id);
            if (layoutElements.size() == 1)
                picture = CPLDiagramData::PictureOfLayoutElement(*layoutElements.begin());
        }
        entry->second.Serialize(ar, picture.get());
        entry->second.GetElementsRefs(elementIds, 1);
        ++written;
    }
    if (written != SetOfSubsystems.IdRefGetSet().size())
        return 0;
    return SubsistemaPLGfx::SaveTemplateElements(ar, elementIds, elements, layoutIds) == int(elementIds.size()) ? 1 : 0;
}

int FuncDataPLGfx::LoadFromTemplate(const CPLDiagramData* model, CArchive& ar, SubsystemMap& subsystems,
                                    ElementMap& elements)
{
    if (!ar.IsLoading())
        return 0;
    FuncDataPLGfx read;
    read.Serialize(ar);
    read.SetOfSubsystems.IdRefSerialize(ar);
    SubsystemMap readSubsystems;
    std::map<long, std::unique_ptr<CPicture>> pictures;
    for (long id : read.SetOfSubsystems.IdRefGetSet()) {
        auto picture = std::make_unique<CPicture>();
        readSubsystems[id].Serialize(ar, picture.get());
        pictures[id] = std::move(picture);
    }
    ElementMap readElements;
    SubsistemaPLGfx::LoadTemplateElements(ar, readElements);

    // Read whole: only now does anything change.
    // Everything read, the place and limits too, which a copy leaves.
    Copy(read, 1, 1, 1);
    ApOrder = read.ApOrder;
    LimitingParameters.DeepCopyObj(read.LimitingParameters);
    subsystems.merge(readSubsystems);
    elements.merge(readElements);
    if (!model)
        return 1;
    for (const auto& [id, picture] : pictures) {
        for (LayoutMatrixSpace::CLayoutElement* element : model->GetLayoutElementsBySB(id)) {
            if (auto* image = dynamic_cast<LayoutMatrixSpace::CElementImage*>(element))
                image->SetImage(picture.get());
        }
    }
    return 1;
}

} // namespace PerformanceLevelCalculation
