#include "plcalc/diagram/CPLDiagramData.h"

#include "layout/CLayoutContainer.h"
#include "layout/CLayoutElement.h"
#include "plcalc/PLPictureForm.h"

#include <algorithm>

namespace PerformanceLevelCalculation {

using LayoutMatrixSpace::CIdRefList;
using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;

namespace {

// Split so that it cannot read as a trigraph.
const QString UnknownLayoutPlace = QStringLiteral("<?" "?>");
const QString LabelSeparator = QStringLiteral(" - ");

QString twoDigits(long number)
{
    return QString::asprintf("%02ld", number);
}

// The first row for an id, or one use more of the row made before.
void countUse(std::list<PLComponent>& components, std::map<long, PLComponent*>& rows, const PLComponent& first,
              int PLComponent::*uses)
{
    const auto [row, isNew] = rows.try_emplace(first.ComponentId, nullptr);
    if (isNew)
        row->second = &components.emplace_back(first);
    else
        ++(row->second->*uses);
}

} // namespace

// A direct subsystem is bought whole; any other is bought as its elements, each as often as
// the subsystems of the safety functions name it.
int CPLDiagramData::BuildListOfComponents(std::list<PLComponent>& components)
{
    std::map<long, PLComponent*> subsystemRows;
    std::map<long, PLComponent*> elementRows;
    for (const auto& entry : SafetyFunctionsMap) {
        for (long subsystemId : entry.second.GetPLGfxSubsystems()->IdRefGetSet()) {
            SubsistemaPLGfx* subsystem = GetSBById(subsystemId);
            if (!subsystem)
                continue;
            if (subsystem->IsPLDirect()) {
                countUse(components, subsystemRows,
                         {PLComponent::DirectSubsystemType, subsystemId, subsystem, nullptr, 1, 1},
                         &PLComponent::SBRefCount);
                continue;
            }
            std::list<long> elementIds;
            subsystem->GetElementsRefs(elementIds, 0);
            for (long elementId : elementIds)
                countUse(components, elementRows,
                         {PLComponent::ElementType, elementId, nullptr, GetElById(elementId), 1, 1},
                         &PLComponent::ElRefCount);
        }
    }
    return int(components.size());
}

int CPLDiagramData::GetMapOfSubsystems(std::map<long, QString>& labels, typeOfSB type) const
{
    for (const auto& [id, subsystem] : SubsystemsMap) {
        if (GetSBType(id) != type || labels.count(id))
            continue;
        QString place;
        if (!subsystem.IsPLDirect())
            place = QStringLiteral("Multicomponent: ") + twoDigits(id);
        else if (const BElement* element = GetElById(subsystem.GetDirectElementRef()))
            place = twoDigits(element->GetLayoutElementId());
        else
            place = UnknownLayoutPlace;
        labels.emplace(id, place + LabelSeparator + subsystem.GetName());
    }
    return int(labels.size());
}

int CPLDiagramData::GetListOfSubsystems(std::list<std::pair<long, QString>>& entries, typeOfSB type,
                                        std::vector<long>& unlabelled, bool withId) const
{
    for (const auto& [id, subsystem] : SubsystemsMap) {
        if (GetSBType(id) != type)
            continue;
        const long elementId = GetElementSelfRedundantOrDirectId(id);
        if (elementId < 1) {
            entries.emplace_back(id, subsystem.GetName());
            unlabelled.push_back(id);
            continue;
        }
        // The element's layout id, behind its container's id when it sits in one.
        QString place = UnknownLayoutPlace;
        if (const BElement* element = GetElById(elementId)) {
            const long layoutId = element->GetLayoutElementId();
            place = twoDigits(layoutId);
            const CLayoutElement* layoutElement = FindLayoutElementByLayoutId(layoutId);
            if (const CLayoutContainer* container = layoutElement ? layoutElement->GetContainer() : nullptr)
                place = twoDigits(container->GetId()) + QLatin1Char('.') + place;
        }
        if (withId)
            place = twoDigits(id) + LabelSeparator + place;
        entries.emplace_back(id, place + LabelSeparator + subsystem.GetName());
    }
    return int(entries.size());
}

int CPLDiagramData::GetListOfSBNames(const CIdRefList* subsystemIds, QStringList& names, int maximum) const
{
    names.clear();
    if (!subsystemIds)
        return 0;
    for (long id : subsystemIds->IdRefGetSet()) {
        if (maximum > 0 && names.size() >= maximum)
            break;
        const SubsistemaPLGfx* subsystem = GetSBById(id);
        if (subsystem && !subsystem->GetName().isEmpty())
            names.append(subsystem->GetName());
    }
    return int(names.size());
}

int CPLDiagramData::GetAllLayoutNamesForSB(long subsystemId, QString& names, int maximumLength) const
{
    names.clear();
    const SubsistemaPLGfx* subsystem = GetSBById(subsystemId);
    if (!subsystem)
        return 0;
    std::set<long> layoutIds;
    GetAllLayoutIdRefs(subsystem, layoutIds, 0, true);
    const QString ellipsis = QStringLiteral("...");
    const int limit = std::max(maximumLength, int(ellipsis.size()));
    for (long layoutId : layoutIds) {
        const CLayoutElement* layoutElement = FindLayoutElementByLayoutId(layoutId);
        if (!layoutElement)
            continue;
        QString description = layoutElement->GetDescription();
        if (description.size() > limit)
            description = description.left(limit - ellipsis.size()) + ellipsis;
        description.remove(QLatin1Char('\n'));
        names += QString::asprintf("%04ld", layoutId) + LabelSeparator + description + QLatin1Char('\n');
    }
    return int(layoutIds.size());
}

unsigned CPLDiagramData::GetAllPictures(std::vector<CPicture*>& pictures) const
{
    const size_t before = pictures.size();
    const auto add = [&pictures](CPicture* picture) {
        if (HoldsImage(picture))
            pictures.push_back(picture);
    };
    for (const auto& entry : SafetyFunctionsMap)
        add(entry.second.GetPicture());
    for (const auto& entry : ElementsMap)
        add(entry.second.GetPicture());
    return unsigned(pictures.size() - before);
}

void CPLDiagramData::FreeImageResources()
{
    if (HoldsImage(&DefaultPicture))
        DefaultPicture.Free();
}

} // namespace PerformanceLevelCalculation
