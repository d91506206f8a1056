#include "plcalc/diagram/CPLDiagramData.h"

#include "plcalc/PLXMLExport.h"
#include "riskdata/CAccessPoints.h"

namespace PerformanceLevelCalculation {

// Functions whose access point is not in the document's list have nowhere to go.
int CPLDiagramData::SaveAsXML(XMLDocument& doc, XMLNode& parent)
{
    if (!AccessPoints)
        return 1;
    for (int index = 0; index < AccessPoints->GetCount(); ++index) {
        const RisksAssessmentSpace::CRiskZone* point = AccessPoints->GetAt(index);
        XMLNode* element = PLXMLExport::AppendElement(doc, parent, "AccessPoint");
        PLXMLExport::AddText(doc, *element, "Name", point->GetDescription());
        PLXMLExport::AddAttribute(doc, *element, "Id", PLXMLExport::Integer(point->GetID()));
        std::vector<SFPair> functions;
        GetSafetyFunctionsbyAPId(point->GetID(), functions);
        for (const auto& [id, function] : functions)
            function->SaveAsXML(doc, *element, this, id, ElementsMap, SubsystemsMap);
    }
    return 1;
}

int FuncDataPLGfx::IsGlobalFaultExclusion(const SubsystemMap& subsystems, const ElementMap& elements) const
{
    const long context = BloquePLGfx::ContextOf(elements);
    int found = 0;
    for (long id : SetOfSubsystems.IdRefGetSet()) {
        const auto subsystem = subsystems.find(id);
        if (subsystem == subsystems.end())
            continue;
        if (!subsystem->second.IsFaultExclusion(subsystem->second, context))
            return 0;
        found = 1;
    }
    return found;
}

int FuncDataPLGfx::SaveAsXML(XMLDocument& doc, XMLNode& parent, CPLDiagramData* model, long id,
                             const ElementMap& elements, SubsystemMap& subsystems)
{
    XMLNode* function = PLXMLExport::AppendSafetyFunction(doc, parent, *this, qint32(id),
                                                          IsGlobalFaultExclusion(subsystems, elements));
    for (long subsystemId : SetOfSubsystems.IdRefGetSet()) {
        const auto subsystem = subsystems.find(subsystemId);
        if (subsystem != subsystems.end())
            subsystem->second.SaveAsXML(doc, *function, model, subsystemId, &elements);
    }
    return 1;
}

int SubsistemaPLGfx::SaveAsXML(XMLDocument& doc, XMLNode& parent, CPLDiagramData*, long id,
                               const ElementMap* elements)
{
    const long context = elements ? BloquePLGfx::ContextOf(*elements) : 0;
    XMLNode* subsystem =
        PLXMLExport::AppendSubsystem(doc, parent, *this, qint32(id), IsFaultExclusion(*this, context));
    if (!IsPLDirect())
        PLXMLExport::SaveChannels(doc, *subsystem, *this, *this, context);
    return 1;
}

} // namespace PerformanceLevelCalculation
