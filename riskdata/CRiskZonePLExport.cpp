#include "riskdata/CRiskZone.h"

#include "plcalc/PLXMLExport.h"

namespace RisksAssessmentSpace {

int CRiskZone::SaveAsXML(XMLDocument& doc, XMLNode& parent) const
{
    using PerformanceLevelCalculation::PLXMLExport;
    XMLNode* accessPoint = PLXMLExport::AppendElement(doc, parent, "AccessPoint");
    PLXMLExport::AddText(doc, *accessPoint, "Name", Description);
    PLXMLExport::AddAttribute(doc, *accessPoint, "Id", PLXMLExport::Integer(Id));
    for (const auto& function : ZoneFuncLst)
        function->SaveAsXML(doc, *accessPoint);
    return 1;
}

} // namespace RisksAssessmentSpace
