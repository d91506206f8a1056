// The graphic model's zones of the Corvane exchange file.
#include "plcalc/diagram/CPLDiagramData.h"

#include "plcalc/CorvaneXMLNodes.h"
#include "riskdata/CAccessPoints.h"

namespace PerformanceLevelCalculation {

int CPLDiagramData::SaveAsXMLforCorvane(XMLDocument& doc, XMLNode& node, const int* drawingHeight)
{
    if (!AccessPoints)
        return 0;
    for (int index = 0; index < AccessPoints->GetCount(); ++index)
        SaveAPAsXMLforCorvane(AccessPoints->GetAt(index), doc, node, drawingHeight);
    return 1;
}

int CPLDiagramData::SaveAPAsXMLforCorvane(RisksAssessmentSpace::CRiskZone* point, XMLDocument& doc, XMLNode& node,
                                          const int* drawingHeight)
{
    if (!point)
        return 0;
    XMLNode* zone = point->AppendCorvaneZone(doc, node, drawingHeight);
    if (!zone)
        return 0;
    XMLNode* functions = CorvaneXMLNodes::AppendElement(doc, *zone, "SafetyFunctions");
    const QByteArray zoneId = point->GetUUID()->toUtf8();
    std::vector<SFPair> found;
    GetSafetyFunctionsbyAPId(point->GetID(), found);
    for (const auto& [id, function] : found)
        function->SaveAsXMLforCorvane(doc, *functions, zoneId.constData());
    return 1;
}

} // namespace PerformanceLevelCalculation
