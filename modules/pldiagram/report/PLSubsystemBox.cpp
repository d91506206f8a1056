#include "modules/pldiagram/report/PLSubsystemBox.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutElement.h"
#include "modules/common/PLReportTable.h"
#include "modules/pldiagram/report/PLChannelTables.h"
#include "modules/pldiagram/report/PLReport.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/SafetyFunctionTag.h"

#include <algorithm>
#include <list>

using namespace PerformanceLevelCalculation;
using LayoutMatrixSpace::CElementImage;
using LayoutMatrixSpace::CLayoutElement;

namespace PLReport {

std::vector<CLayoutElement*> SubsystemLayoutElements(const CPLDiagramData& model, long subsystemId)
{
    std::vector<CLayoutElement*> elements;
    const SubsistemaPLGfx* subsystem = model.GetSBById(subsystemId);
    if (!subsystem)
        return elements;
    std::list<long> elementIds;
    if (subsystem->IsPLDirect())
        elementIds.push_back(subsystem->GetDirectElementRef());
    else
        subsystem->GetElementsRefs(elementIds, 0);
    for (long elementId : elementIds) {
        const BElement* element = model.GetElById(elementId);
        CLayoutElement* layoutElement = element ? model.FindLayoutElementByLayoutId(element->GetLayoutElementId()) : nullptr;
        if (layoutElement && std::find(elements.begin(), elements.end(), layoutElement) == elements.end())
            elements.push_back(layoutElement);
    }
    return elements;
}

const CElementImage* ContainerPicture(const CLayoutElement& element)
{
    // Embedded safety modules are embedded safety solutions too.
    return dynamic_cast<const LayoutMatrixSpace::CLayoutESSElement*>(element.GetContainer());
}

void DoPrintSBDetail(CRTFWriter& file, CMovrekDoc& document, const FuncionData& entry, long subsystemId,
                     SubsistemaPLGfx& subsystem)
{
    const std::vector<CLayoutElement*> elements = SubsystemLayoutElements(document.GetPLGfxData(), subsystemId);
    if (elements.empty())
        return;
    const CLayoutElement& first = *elements.front();
    const QString tag = entry.accessPoint ? entry.accessPoint->GetAccessPointTag() : QString();
    const QString name = entry.safetyFunction ? entry.safetyFunction->GetName() : QString();

    SubsystemBox box;
    box.subsystem = &subsystem;
    box.accessPointTag = tag;
    box.functionTitle = QStringLiteral("SF: %1 - %2").arg(RisksAssessmentSpace::SafetyFunctionTag(entry.accessPoint, entry.id), name);
    box.reference = first.GetProductRef();
    box.manufacturer = first.GetManufacturer();
    box.documentation = first.GetDocumentation();
    box.description = first.GetDescription();
    box.directMissionTimeSuffix = QStringLiteral(" (Tm):");
    box.channels = [&](PLReportTable& table) { DoPrintSBChannels(table, document, subsystem); };
    const CElementImage* picture = dynamic_cast<const CElementImage*>(&first);
    if (picture && picture->IsBitmapGeneric())
        if (const CElementImage* container = ContainerPicture(first))
            picture = container;
    if (picture && picture->GetImage())
        box.picture = [&document, picture](CRTFWriter& part) {
            document.DoInsertImageLimitedHeight(&part, *picture->GetImage(), 3402, 1134);
        };
    DoPrintSubsystemBox(file, document, box);
}

} // namespace PLReport
