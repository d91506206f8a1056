#include "layout/CIdRefList.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutElement.h"
#include "modules/pldiagram/mapping/CLayoutElementToPLTemplate.h"
#include "modules/pldiagram/mapping/IMappingModel.h"
#include "plcalc/Bloque.h"
#include "plcalc/PLPictureForm.h"

using namespace PerformanceLevelCalculation;
using LayoutMatrixSpace::CIdRefList;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutObject;

namespace MappingApplication {

enum class Outcome { Applied, Failed, NotReplaced };

void addEntry(std::vector<MappingLogEntry>& log, const CLayoutElement& element, int severity, int code)
{
    log.push_back({element.GetId(), &element, severity, code});
}

// A new block "BL01" at the end of the channel holding a copy of the element data that
// carries the layout element's id.
bool addElementBlock(SCanal* channel, const BElement& data, const CLayoutElement& element)
{
    if (!channel)
        return false;
    Bloque block;
    block.SetName(QStringLiteral("BL01"));
    block.SetDCFrom(BlockDCFromElements);
    block.SetMTTFdFrom(BlockMTTFdFromElements);
    const auto added = channel->AddBlock(block);
    BElement copy(data);
    if (element.GetId() != BElement::NoLayoutElement)
        copy.SetLayoutElementId(element.GetId());
    added->AddElement(copy);
    return true;
}

// The subsystem data made the element's subsystem: a new one for an element without, the
// data of its only one replaced otherwise. An element whose subsystem refuses the data keeps
// its documentation and its subsystems.
Outcome applySubsystemData(int copyNames, IMappingModel* model, CLayoutElement& element, Subsistema& data,
                           std::vector<MappingLogEntry>& log)
{
    CIdRefList* references = element.GetSBRefs();
    if (!model || !element.CouldBeSubsystem() || !references)
        return Outcome::Failed;
    switch (references->IdRefGetcount()) {
    case 0: {
        data.SetName(element.GetDescription());
        const long id = model->CreateSubsystem(element.GetId(), data);
        if (id <= 0) {
            addEntry(log, element, MappingLogEntry::Stop, MappingLogEntry::CreateFailed);
            return Outcome::Failed;
        }
        element.SetDocumentation(data.GetDocumentation());
        references->IdRefAdd(id);
        return Outcome::Applied;
    }
    case 1:
        if (!model->ReplaceSubsystem(references->IdRefGetFirst(), data, element.GetId(), copyNames)) {
            addEntry(log, element, MappingLogEntry::Stop, MappingLogEntry::ReplaceFailed);
            return Outcome::NotReplaced;
        }
        element.SetDocumentation(data.GetDocumentation());
        return Outcome::Applied;
    default:
        addEntry(log, element, MappingLogEntry::Stop, MappingLogEntry::MultiComponent);
        return Outcome::Failed;
    }
}

// The element data wrapped in a subsystem of the category, or of the template subsystem.
Outcome applyElementData(int copyNames, IMappingModel* model, CLayoutElement& element, const BElement& data,
                         int category, const CPicture* picture, const Subsistema* templateSubsystem,
                         std::vector<MappingLogEntry>& log)
{
    if (!model || !element.GetSBRefs())
        return Outcome::Failed;
    Subsistema subsystem;
    if (templateSubsystem) {
        subsystem.Copy(*templateSubsystem, 1, 0, copyNames);
    } else {
        subsystem.SetMTTFdFrom(MTTFdFromChannels);
        subsystem.SetDCFrom(DCFromChannels);
        subsystem.SetCCFFrom(CCFFromDirect);
        subsystem.SetPLFrom(PLFromCategory);
        subsystem.SetCategory(category);
        subsystem.SetFaultExclusion(0);
        subsystem.SetName(element.GetDescription());
    }
    addElementBlock(subsystem.GetFirstChannel(), data, element);
    if (subsystem.GetRequiredChannels() == 1) {
        if (category == Category2)
            addElementBlock(subsystem.GetTestChannel(), data, element);
    } else {
        addElementBlock(subsystem.GetSecondChannel(), data, element);
    }
    subsystem.FillCategoryRequeriments(subsystem.GetCategory());
    if (subsystem.GetRequiredTestLvl())
        subsystem.SetDirectCCF(65.0);
    if (!templateSubsystem)
        subsystem.ComputeDCAvgCh(subsystem, 0);
    subsystem.SetPicture(picture ? picture : data.GetPicture());
    if (!subsystem.GetPLFromBlMTTFd()) {
        addEntry(log, element, MappingLogEntry::Warning, MappingLogEntry::CalculationError);
        subsystem.SetCorrect(0);
    }
    return applySubsystemData(copyNames, model, element, subsystem, log);
}

} // namespace MappingApplication

using namespace MappingApplication;

int CLayoutElementToPLTemplate::ApplyToElements(int copyNames, const LayoutMatrixSpace::CLayoutObjectList& objects,
                                                IMappingModel* model, std::vector<MappingLogEntry>& log) const
{
    int processed = 0;
    for (CLayoutObject* object : objects) {
        if (!object)
            continue;
        auto* element = dynamic_cast<CLayoutElement*>(object);
        if (element && object->IsLayoutElement() && element->CouldBeSubsystem()) {
            processed += applyToElement(copyNames, *element, model, log);
        } else if (auto* container = dynamic_cast<LayoutMatrixSpace::CLayoutContainer*>(object);
                   container && object->IsContainer()) {
            addEntry(log, *container, MappingLogEntry::Information, MappingLogEntry::ContainerMet);
            for (CLayoutElement* held : container->GetContainedElements())
                processed += applyToElement(copyNames, *held, model, log);
        }
    }
    return processed;
}

int CLayoutElementToPLTemplate::applyToElement(int copyNames, CLayoutElement& element, IMappingModel* model,
                                               std::vector<MappingLogEntry>& log) const
{
    // Copies, so that nothing an application does reaches the template.
    std::vector<CComponentPLAssignation> mappings;
    const auto [first, last] = Mappings.equal_range(qint16(element.GetType()));
    for (auto it = first; it != last; ++it)
        mappings.push_back(it->second);

    bool applyDecision = false;
    bool processed = false;
    for (CComponentPLAssignation& mapping : mappings) {
        if (!mapping.Enabled)
            continue;
        const qint32 kind = mapping.Match(element, 0);
        if (kind < 0 || kind > CComponentPLAssignation::KindSourceLink)
            continue;
        if (kind == CComponentPLAssignation::KindNone || kind == CComponentPLAssignation::KindSourceLink) {
            addEntry(log, element, MappingLogEntry::Warning, MappingLogEntry::NotAssigned);
            continue;
        }
        const CIdRefList* references = element.GetSBRefs();
        if (!references) {
            addEntry(log, element, MappingLogEntry::Stop, MappingLogEntry::NotAComponent);
            continue;
        }
        if (references->IdRefGetcount() > 0) {
            if (mapping.ExistingData == CComponentPLAssignation::Keep) {
                applyDecision = false;
                processed = true;
                continue;
            }
            if (mapping.ExistingData == CComponentPLAssignation::Overwrite) {
                applyDecision = true;
            } else if (!applyDecision) {
                // A mode of a file written elsewhere follows the decision taken before.
                processed = processed || kind == CComponentPLAssignation::KindElement;
                continue;
            }
        } else {
            applyDecision = true;
        }

        Outcome outcome;
        if (kind == CComponentPLAssignation::KindSubsystem) {
            outcome = applySubsystemData(copyNames, model, element, mapping.SubsystemData, log);
            if (outcome == Outcome::Applied)
                addEntry(log, element, 0, MappingLogEntry::SubsystemApplied);
        } else {
            const CPicture* picture = HoldsImage(&mapping.Picture) ? &mapping.Picture : nullptr;
            const Subsistema* templateSubsystem = mapping.UsesSubsystemTemplate ? &mapping.SubsystemData : nullptr;
            outcome = applyElementData(copyNames, model, element, mapping.ElementData, mapping.Category, picture,
                                       templateSubsystem, log);
            if (outcome == Outcome::Applied)
                addEntry(log, element, 0, MappingLogEntry::ElementApplied);
        }
        processed = processed || outcome != Outcome::NotReplaced;
    }
    return processed ? 1 : 0;
}
