// The groups of inputs and outputs that the matrix sheets show together: per access point or
// per IO module, the elements of none always last.
#include "reports/workbooks/ReqMatrix.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutIOModule.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"

namespace LayoutMatrixSpace {

namespace {

// One group per module of the document's map, in the map's order (the unassigned entry is
// last there); modules without elements only when keepEmpty.
void groupsAppendModules(ReqMatrix::ElementsInGroupList& groups, const CMovrekDoc::IOModuleGroups& byModule,
                         bool keepEmpty)
{
    for (const auto& [module, members] : byModule) {
        ReqMatrix::ElementsInGroup group;
        group.groupId = module ? qint32(module->GetId()) : -1;
        group.groupingKind = GROUP_IO_BY_MODULE;
        group.groupingObject = module;
        for (CLayoutElement* member : members) {
            if (member)
                group.elements.push_back(member);
        }
        if (keepEmpty || !group.elements.empty())
            groups.push_back(std::move(group));
    }
}

} // namespace

int ReqMatrix::GetOutsForZone(ElementsInGroupList* groups, const std::set<long>& accessPoints)
{
    if (!groups)
        return 0;
    if (!m_pDoc)
        return int(groups->size());
    for (RisksAssessmentSpace::CRiskZone* point : accessPointsAmong(accessPoints)) {
        ElementsInGroup group;
        group.groupId = point->GetID();
        group.groupingKind = GROUP_IO_BY_ACCESS_POINT;
        group.groupingObject = point;
        if (outputsOfAccessPoint(point->GetID(), group.elements) == 0)
            continue;
        CMovrekDoc::SortElementList(group.elements);
        groups->push_back(std::move(group));
    }
    // Left in the layout's order: the elements of no access point follow no access point's.
    ElementsInGroup unassigned;
    unassigned.groupingKind = GROUP_IO_BY_ACCESS_POINT;
    if (outputsOfAccessPoint(-1, unassigned.elements) > 0)
        groups->push_back(std::move(unassigned));
    return int(groups->size());
}

int ReqMatrix::GetInpsForModuleIO(ElementsInGroupList* groups)
{
    if (!groups)
        return 0;
    if (m_pDoc)
        groupsAppendModules(*groups, m_pDoc->GetInputsGroupedByModuleIO(), true);
    return int(groups->size());
}

int ReqMatrix::GetOutsForModuleIO(ElementsInGroupList* groups)
{
    if (!groups)
        return 0;
    // An auxiliary relay belongs to a module only where it drives nothing further.
    if (m_pDoc)
        groupsAppendModules(*groups, m_pDoc->GetOutputsGroupedByModuleIO(1), false);
    return int(groups->size());
}

} // namespace LayoutMatrixSpace
