#include "plcalc/diagram/CPLDiagramData.h"

#include "layout/CIdRefList.h"
#include "layout/CLayoutContainer.h"

#include <algorithm>
#include <functional>

namespace PerformanceLevelCalculation {

using LayoutMatrixSpace::CIdRefList;
using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutObjectList;

struct CPLDiagramData::ReplicationWork {
    // One element of a source block and the layout element its copy is to stand on.
    struct Step {
        BloquePLGfx* Block = nullptr;
        long ElementId = 0;
        const CLayoutElement* Source = nullptr;
        // The layout element that stands for the source already; null when a duplicate is made.
        CLayoutElement* Existing = nullptr;
        CLayoutElement* Made = nullptr;
    };

    ReplicationWork(CPLDiagramData& target, CLayoutObjectList& list, QRect& working)
        : Target(target), TargetList(list), Working(working), WorkingBefore(working)
    {
    }

    // Destroys what was made: the target model, its layout and the working rectangle are as
    // before. The layout ids the duplicates took stay with whoever gave them.
    void Undo()
    {
        for (auto id = ElementsAdded.rbegin(); id != ElementsAdded.rend(); ++id) {
            Target.ElementsMap.erase(*id);
            Target.ElementIds.GiveBack(quint32(*id));
        }
        for (Step& step : Steps) {
            if (!step.Made)
                continue;
            if (CLayoutContainer* container = step.Made->GetContainer()) {
                container->RemoveElementPos(step.Made);
                container->UpdateContainerElementRects();
            } else {
                TargetList.remove(step.Made);
            }
            step.Made->Free();
            delete step.Made;
            step.Made = nullptr;
        }
        Working = WorkingBefore;
    }

    CPLDiagramData& Target;
    CLayoutObjectList& TargetList;
    QRect& Working;
    const QRect WorkingBefore;
    std::vector<Step> Steps;
    // In the order they were added.
    std::vector<long> ElementsAdded;
};

namespace {

// The caller's pair for a source layout id; the first one wins.
const ReplicationPair* replicaMappedTo(const ReplicationPairs* mapping, long sourceId)
{
    if (!mapping)
        return nullptr;
    const auto found = std::find_if(mapping->begin(), mapping->end(), [sourceId](const ReplicationPair& pair) {
        return pair.first && pair.first->GetId() == sourceId;
    });
    return found == mapping->end() ? nullptr : &*found;
}

// An ESS element's subsystems carry its id in their names, which the copy takes over for the
// destination's; any other copy is told apart by the prefix.
QString replicaName(const QString& name, const CLayoutElement& source, const CLayoutElement& destination,
                    const QString& prefix)
{
    if (!source.IsESSElement())
        return prefix + name;
    QString renamed(name);
    return renamed.replace(QString::asprintf("%04d -", int(source.GetId())),
                           QString::asprintf("%04d -", int(destination.GetId())));
}

// Gives the working rectangle the proportions of the source when neither has a zero side;
// true when copies go on to the right (a rectangle no wider than high, or without height),
// false when towards the bottom edge.
bool takeSourceProportions(QRect& working, const QRect& source)
{
    if (working.height() == 0)
        return true;
    const float q = float(working.width()) / float(working.height());
    if (working.width() != 0 && source.width() != 0 && source.height() != 0) {
        const float a = float(source.width()) / float(source.height());
        if (q <= 1.0f)
            working.setWidth(int(float(working.height()) * a));
        else
            working.setHeight(int(float(working.width()) / a));
    }
    return q <= 1.0f;
}

bool replicaPairLess(const ReplicationPair& left, const ReplicationPair& right)
{
    const std::less<const void*> less;
    if (left.first != right.first)
        return less(left.first, right.first);
    return less(left.second, right.second);
}

} // namespace

unsigned CPLDiagramData::ReplicatePLArchitecture(const CLayoutElement* source, CLayoutElement* destination,
                                                 const DuplicateLayoutElementFunction& duplicate,
                                                 ReplicationPairs& pairs, CLayoutElement::copyFlags flags,
                                                 const ReplicationPairs* mapping, CPLDiagramData* target,
                                                 CLayoutObjectList* targetList)
{
    REPLICATION_PARAMETERS run;
    run.TargetDiagram = target ? target : this;
    run.TargetLayoutObjects = targetList ? targetList : run.TargetDiagram->GetLayoutElementList();
    run.Duplicate = duplicate;
    run.CopyFlags = flags;
    run.Mapping = mapping;
    if (!run.TargetLayoutObjects || !source || !destination || !source->CouldBeSubsystem()
        || !destination->CouldBeSubsystem() || !duplicate || !source->GetSBRefs() || !destination->GetSBRefs())
        return 0;

    QRect working;
    destination->GetRect(working);
    unsigned count = 0;
    // A copy, as the destination's list may be the source's own.
    const std::set<long> subsystemIds = source->GetSBRefs()->IdRefGetSet();
    for (long subsystemId : subsystemIds) {
        const SubsistemaPLGfx* subsystem = GetSBById(subsystemId);
        ReplicationPairs made;
        const long newId = subsystem ? ReplicateSubsystem(*subsystem, *source, *destination, run, working, made) : 0;
        if (newId <= 0)
            continue;
        for (const ReplicationPair& pair : made) {
            if (CIdRefList* references = pair.second->GetSBRefs())
                references->IdRefAdd(newId);
        }
        count += unsigned(made.size());
        pairs.insert(pairs.end(), made.begin(), made.end());
    }
    std::sort(pairs.begin(), pairs.end(), replicaPairLess);
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return count;
}

int CPLDiagramData::ReplicatePLArchitectureEx(const CLayoutElement* source, CLayoutElement* destination,
                                              const REPLICATION_PARAMETERS& parameters, unsigned& count)
{
    if (!parameters.Duplicate || !parameters.Pairs)
        return 0;
    count = ReplicatePLArchitecture(source, destination, parameters.Duplicate, *parameters.Pairs,
                                    parameters.CopyFlags, parameters.Mapping, parameters.TargetDiagram,
                                    parameters.TargetLayoutObjects);
    return count != 0 ? 1 : 0;
}

long CPLDiagramData::ReplicateSubsystem(const SubsistemaPLGfx& subsystem, const CLayoutElement& source,
                                        CLayoutElement& destination, const REPLICATION_PARAMETERS& run,
                                        QRect& working, ReplicationPairs& made)
{
    SubsistemaPLGfx copy;
    copy.Copy(subsystem, 0);
    copy.DeleteChannelsElementRefs();
    copy.SetName(replicaName(subsystem.GetName(), source, destination, PrefixLabelForReplication));
    CPLDiagramData& target = *run.TargetDiagram;
    ReplicationWork work(target, *run.TargetLayoutObjects, working);

    // A subsystem without blocks stands for one element that gives its PL directly.
    const bool direct = copy.IsEmptyArchitecture() != 0;
    if (direct) {
        if (!BElementExists(subsystem.GetDirectElementRef()))
            return 0;
    } else {
        // Its elements are all found or made for the destination, the direct one too.
        copy.SetDirectElementRef(SubsistemaPLGfx::NoDirectElement);
        const int first = PlanChannelReplication(source, destination, *subsystem.GetFirstChannelGfx(),
                                                 *copy.GetFirstChannelGfx(), run.Mapping, work);
        const int second = PlanChannelReplication(source, destination, *subsystem.GetSecondChannelGfx(),
                                                  *copy.GetSecondChannelGfx(), run.Mapping, work);
        // A PL given directly needs an element of its own, which a copy with blocks has not.
        if ((!first && !second) || copy.IsPLDirect())
            return 0;
    }
    const quint32 id = target.SubsystemIds.GetId();
    if (target.SBExits(long(id))) {
        target.SubsystemIds.GiveBack(id);
        return 0;
    }

    made.assign(1, ReplicationPair(&source, &destination));
    const bool built = direct ? ReplicateDirectElement(subsystem, copy, destination, work)
                              : MakeReplicaElements(work, run, destination, made);
    if (built && target.AddSubsystem(long(id), copy))
        return long(id);
    work.Undo();
    target.SubsystemIds.GiveBack(id);
    made.clear();
    return 0;
}

int CPLDiagramData::PlanChannelReplication(const CLayoutElement& sourceLayout, CLayoutElement& destinationLayout,
                                           const SCanalPLGfx& source, SCanalPLGfx& destination,
                                           const ReplicationPairs* mapping, ReplicationWork& work) const
{
    if (source.GetBlockCount() != destination.GetBlockCount() || !LayoutObjects || source.IsEmpty()
        || destination.IsEmpty())
        return 0;
    const size_t start = work.Steps.size();
    int result = 0;
    auto into = destination.GetBlockLst().begin();
    for (const BloquePLGfx& block : source.GetBlockLst()) {
        BloquePLGfx& copyBlock = *into++;
        for (long elementId : block.GetSetOfElementRefs()) {
            const BElement* element = GetElById(elementId);
            if (!element)
                continue;
            ReplicationWork::Step step;
            step.Block = &copyBlock;
            step.ElementId = elementId;
            step.Source = FindLayoutElementByLayoutId(element->GetLayoutElementId());
            const ReplicationPair* mapped = step.Source ? replicaMappedTo(mapping, step.Source->GetId()) : nullptr;
            if (mapped)
                step.Existing = mapped->second;
            // The destination stands for the source, on whatever list it is or is to be.
            else if (element->GetLayoutElementId() == sourceLayout.GetId())
                step.Existing = &destinationLayout;
            // A source off the layout, or mapped to nothing, cannot be stood for.
            result = step.Source && (!mapped || mapped->second) ? 1 : 0;
            if (!result)
                break;
            work.Steps.push_back(step);
        }
        // A first block without elements ends the channel; an empty one later keeps its result.
        if (!result)
            break;
    }
    if (!result)
        work.Steps.resize(start);
    return result;
}

bool CPLDiagramData::MakeReplicaElements(ReplicationWork& work, const REPLICATION_PARAMETERS& run,
                                         CLayoutElement& destination, ReplicationPairs& made)
{
    // Every duplicate first, so that one the function cannot make leaves nothing placed.
    // Each is told the list's count as it will be when it is made, those before it that go
    // on the list counted.
    unsigned long position = static_cast<unsigned long>(work.TargetList.size());
    for (ReplicationWork::Step& step : work.Steps) {
        if (step.Existing)
            continue;
        step.Made = run.Duplicate(step.Source, position, run.CopyFlags, 1);
        if (!step.Made)
            return false;
        if (!step.Source->GetContainer())
            ++position;
    }

    CPLDiagramData& target = work.Target;
    for (ReplicationWork::Step& step : work.Steps) {
        CLayoutElement* replica = step.Made ? step.Made : step.Existing;
        long elementId = target.GetElRefByLayoutId(replica->GetId());
        if (elementId == -1) {
            BElement element(*GetElById(step.ElementId));
            element.SetLayoutElementId(replica->GetId());
            elementId = target.AddElement(element);
            if (elementId <= 0)
                return false;
            work.ElementsAdded.push_back(elementId);
        }
        step.Block->AddElementRefToBl(elementId);
        made.emplace_back(step.Source, replica);
        if (!step.Made)
            continue;
        if (!step.Source->GetContainer()) {
            PlaceElementOnLayout(&work.Working, step.Source, replica, &target, &work.TargetList);
            continue;
        }
        // Into the destination when that is a container, else beside the source in its own.
        CLayoutContainer* container = destination.IsContainer() ? static_cast<CLayoutContainer*>(&destination)
                                                                : step.Source->GetContainer();
        replica->SetContainer(container);
        container->Add(replica);
        container->UpdateContainerElementRects();
    }
    return true;
}

bool CPLDiagramData::ReplicateDirectElement(const SubsistemaPLGfx& subsystem, SubsistemaPLGfx& copy,
                                            const CLayoutElement& destination, ReplicationWork& work)
{
    const long present = work.Target.GetElRefByLayoutId(destination.GetId());
    const long elementId = NegotiateNewBElementRef(*this, work.Target, subsystem.GetDirectElementRef(), &destination);
    if (elementId <= 0)
        return false;
    // The element the destination carried already is not the replication's to take back.
    if (elementId != present)
        work.ElementsAdded.push_back(elementId);
    copy.SetDirectElementRef(elementId);
    return true;
}

int CPLDiagramData::PlaceElementOnLayout(QRect* working, const CLayoutElement* source, CLayoutElement* element,
                                         CPLDiagramData* diagram, CLayoutObjectList* list)
{
    if (!element || !diagram || !list)
        return 0;
    QRect placed;
    bool rightward = true;
    if (working && source) {
        QRect shape;
        source->GetRect(shape);
        rightward = takeSourceProportions(*working, shape);
        placed = *working;
    } else {
        element->GetRect(placed);
    }
    element->SetRect(placed);
    // Each move passes on by at least one unit; an object as large as the layout would
    // otherwise hold the element for ever.
    const CLayoutObjectList* objects = diagram->GetLayoutElementList();
    const size_t moves = (objects ? objects->size() : 0) + 1;
    for (size_t move = 0; move < moves && diagram->LayoutElementsOnPoint(element->GetCenterPoint()); ++move) {
        if (rightward)
            placed.translate(std::max(1, placed.width()), 0);
        else
            placed.translate(0, std::max(1, placed.height()));
        element->SetRect(placed);
    }
    if (working && source)
        *working = placed;
    list->push_back(element);
    return 1;
}

unsigned CPLDiagramData::GenerateConnectionMapFromSFs(std::map<long, std::set<long>>& connections) const
{
    connections.clear();
    const auto layoutIdsOfKind = [this](const FuncDataPLGfx& safetyFunction, typeOfSB kind) {
        std::list<long> subsystemIds;
        GetSafetyFunctionSBsOfType(&safetyFunction, kind, subsystemIds, false, 0);
        std::set<long> layoutIds;
        for (long subsystemId : subsystemIds)
            GetAllLayoutIdRefs(GetSBById(subsystemId), layoutIds, 0, false);
        return layoutIds;
    };
    for (const auto& entry : SafetyFunctionsMap) {
        const std::set<long> outputs = layoutIdsOfKind(entry.second, SBOutput);
        for (long input : layoutIdsOfKind(entry.second, SBInput))
            connections[input].insert(outputs.begin(), outputs.end());
    }
    return unsigned(connections.size());
}

} // namespace PerformanceLevelCalculation
