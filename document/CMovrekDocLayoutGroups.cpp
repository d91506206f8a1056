// The document's queries that gather layout elements around IO modules, logic blocks and
// OSSDs, and the safety functions the links refer to.
#include "document/CMovrekDoc.h"

#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "platform/CWaitCursor.h"
#include "plcalc/FuncDataPLGfx.h"

#include <QStringList>

using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutInputElement;
using LayoutMatrixSpace::CLayoutLink;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutObjectList;

// ---------------------------------------------------------------- grouping by IO module

void CMovrekDoc::groupUnderIOModules(CLayoutElement& element, const IOModuleMembersFinder& members,
                                     IOModuleGroups& groups) const
{
    if (element.IsIOModule()) {
        auto* module = static_cast<LayoutMatrixSpace::CLayoutIOModule*>(&element);
        CLayoutObjectList found;
        members(*module, found);
        if (found.empty() || groups.count(module))
            return;
        SortElementList(found);
        std::vector<CLayoutElement*>& group = groups[module];
        for (CLayoutObject* member : found)
            group.push_back(static_cast<CLayoutElement*>(member));
    } else if (element.IsContainer()) {
        for (CLayoutElement* inside : static_cast<LayoutMatrixSpace::CLayoutContainer&>(element).GetContainedElements())
            groupUnderIOModules(*inside, members, groups);
    }
}

CMovrekDoc::IOModuleGroups CMovrekDoc::groupByIOModule(const IOModuleMembersFinder& members,
                                                       const CLayoutObjectList& candidates) const
{
    IOModuleGroups groups;
    for (CLayoutObject* object : LayoutObjects) {
        if (object->IsLayoutElement())
            groupUnderIOModules(static_cast<CLayoutElement&>(*object), members, groups);
    }
    std::set<long> grouped;
    for (const auto& [module, group] : groups) {
        for (const CLayoutElement* member : group)
            grouped.insert(member->GetId());
    }
    std::vector<CLayoutElement*> ungrouped;
    for (CLayoutObject* candidate : candidates) {
        auto* element = static_cast<CLayoutElement*>(candidate);
        if (!grouped.count(element->GetId()))
            ungrouped.push_back(element);
    }
    if (!ungrouped.empty())
        groups.emplace(nullptr, std::move(ungrouped));
    return groups;
}

CMovrekDoc::IOModuleGroups CMovrekDoc::GetInputsGroupedByModuleIO() const
{
    CLayoutObjectList inputs;
    LayoutGetAllElementsOfClass(inputs, CLayoutInputElement::staticClass(), 0, 0);
    return groupByIOModule(
        [this](const LayoutMatrixSpace::CLayoutIOModule& module, CLayoutObjectList& found) {
            module.GetTerminalElementsOfClass(&LayoutLinks, CLayoutInputElement::staticClass(), 2, found, 0, 0);
        },
        inputs);
}

CMovrekDoc::IOModuleGroups CMovrekDoc::GetOutputsGroupedByModuleIO(int auxRelayRule) const
{
    // Of the elements no module reaches, the auxiliary relays come before the outputs.
    CLayoutObjectList outputs;
    LayoutGetAllElementsOfClass(outputs, LayoutMatrixSpace::CLayoutAuxRelay::staticClass(), 0, 0);
    LayoutGetAllElementsOfClass(outputs, LayoutMatrixSpace::CLayoutOutputElement::staticClass(), 0, 1);
    return groupByIOModule(
        [this, auxRelayRule](const LayoutMatrixSpace::CLayoutIOModule& module, CLayoutObjectList& found) {
            module.GetTerminalAuxRelaysAndOutputs(&LayoutLinks, 1, found, auxRelayRule);
        },
        outputs);
}

// ---------------------------------------------------------------- inputs, logic and OSSDs

CMovrekDoc::InputsAndLogicBlocks CMovrekDoc::LayoutGetInputsAndLogicBlocks() const
{
    const CWaitCursor wait;
    InputsAndLogicBlocks entries;
    CLayoutObjectList inputs;
    LayoutGetInputElements(inputs, 0, 1);
    for (CLayoutObject* object : inputs) {
        auto* input = static_cast<CLayoutInputElement*>(object);
        CLayoutObjectList reached;
        input->GetTerminalAuxRelaysAndOutputs(&LayoutLinks, 1, reached, 1);
        for (const CLayoutObject* target : reached) {
            const auto* end = static_cast<const LayoutMatrixSpace::CLayoutTypedElement*>(target);
            entries.emplace_back(input, input->GetLinkedLogicBlocks(&LayoutLinks, end, 0));
        }
    }
    return entries;
}

int CMovrekDoc::GetOSSDNamesFromOutToInput(const CLayoutElement* output, const CLayoutElement* input, QString& text,
                                           const CLayoutElement* via) const
{
    if (!output || !input || !output->IsOutput() || !input->IsInput())
        return 0;
    QString prefix;
    if (via)
        via->GetTagId(prefix);
    std::vector<CLayoutLink*> carrying;
    static_cast<const LayoutMatrixSpace::CLayoutOutputElement*>(output)->GetOSSDsLinks(
        &LayoutLinks, static_cast<const CLayoutInputElement*>(input), 2, carrying);
    if (carrying.empty())
        return 0;
    QString outputTag;
    output->GetTagId(outputTag);
    const QString format = CLayoutLink::GetOSSDsFormat();
    QString names;
    for (const CLayoutLink* link : carrying) {
        if ((via && link->GetInputId() != via->GetId()) || link->GetOutputId() != output->GetId())
            continue;
        QStringList ossds;
        link->GetOSSDList(input->GetId(), &format, ossds);
        for (const QString& ossd : ossds)
            names += (prefix.isEmpty() ? ossd : prefix + u'.' + outputTag + u'.' + ossd) + QStringLiteral(", ");
    }
    if (names.isEmpty())
        return 0;
    qsizetype end = names.size();
    while (end > 0 && (names.at(end - 1) == u' ' || names.at(end - 1) == u','))
        --end;
    text = u'(' + names.left(end) + u')';
    return 1;
}

std::set<long> CMovrekDoc::GetSafetyFunctionsWithMatrixLink() const
{
    std::set<long> functions;
    for (const CLayoutObject* object : LayoutLinks) {
        const long reference = static_cast<const CLayoutLink*>(object)->GetSFRef();
        if (reference == 0)
            continue;
        const PerformanceLevelCalculation::FuncDataPLGfx* function = PLDiagram.GetSafetyFunctionById(reference);
        if (function && function->IsEmpty())
            functions.insert(reference);
    }
    return functions;
}
