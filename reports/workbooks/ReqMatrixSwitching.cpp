// What a logic block switches: the outputs it turns on and off, as cell texts, the devices
// its links reach, and the drive sub-function a link's safety function names.
#include "reports/workbooks/ReqMatrix.h"

#include "services/IAppInterface.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace LayoutMatrixSpace {

namespace {

// The block's links in the order the block keeps them, entering ones included.
std::vector<CLayoutLink*> switchingLinksOf(CMovrekDoc& doc, const CLayoutLogicBlock& block)
{
    std::vector<CLayoutLink*> links;
    block.GetLinks(&doc.GetLayoutLinkLst(), links, 0);
    return links;
}

} // namespace

void ReqMatrix::GetOnOffsOuts(CMovrekDoc* doc, CLayoutLogicBlock* block, QString& onText, QString& offText)
{
    onText.clear();
    offText.clear();
    if (!doc || !block)
        return;
    const QString otherText =
        IAppInterface::TextOf(QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_OTHER"), QStringLiteral("Other"));
    const int labelOption = CMovrekDoc::LayoutGetLabelDisplayOpt();
    QStringList switchedOn;
    QStringList switchedOff;
    for (const CLayoutLink* link : switchingLinksOf(*doc, *block)) {
        const CLayoutElement* output = link->GetOutputElement();
        if (!output || !output->IsOutput())
            continue;
        QString item = output->ComposeTag(labelOption, output->GetContainer());
        QString reference;
        if (GetTriggeredSafetyReferenceAsString(link->GetInputElement(),
                                                static_cast<const CLayoutTypedElement*>(output), reference,
                                                otherText, QString())
            && !reference.isEmpty())
            item += QStringLiteral(" (") + reference + QLatin1Char(')');
        if (item.isEmpty())
            continue;
        (link->GetSWType() == CLayoutLink::LogicOnLink ? switchedOn : switchedOff).append(item);
    }
    onText = switchedOn.join(QLatin1Char(','));
    offText = switchedOff.join(QLatin1Char(','));
}

void ReqMatrix::GetSetOfOuts(CMovrekDoc* doc, CLayoutLogicBlock* block, std::set<long>& outputs)
{
    outputs.clear();
    if (!doc || !block)
        return;
    for (const CLayoutLink* link : switchingLinksOf(*doc, *block)) {
        const CLayoutElement* reached = link->GetOutputElement();
        if (reached && (reached->IsOutput() || reached->IsInput()) && reached->GetId() >= 0)
            outputs.insert(reached->GetId());
    }
}

unsigned ReqMatrix::GetTriggeredSafetyReferenceAsString(const CLayoutElement* input, const CLayoutTypedElement* output,
                                                        QString& reference, const QString& otherText,
                                                        const QString& noTypeText) const
{
    reference.clear();
    if (!input || !output || !m_pDoc || m_pDoc->GetPLCalculationModule() != CMovrekDoc::PLDiagramModel)
        return 0;
    long functionId = output->GetLinkedSafetyFunctionByInput(input->GetId(), &m_pDoc->GetLayoutLinkLst());
    if (functionId <= 0) {
        // An output behind a safety relay gets its function from the relay's table.
        const std::vector<std::pair<long, long>> viaRelays = relayFunctionsOf(input->GetId());
        const auto relayed = std::ranges::find_if(
            viaRelays, [output](const std::pair<long, long>& function) { return function.second == output->GetId(); });
        if (relayed != viaRelays.end())
            functionId = relayed->first;
    }
    if (functionId <= 0)
        return 0;
    const PerformanceLevelCalculation::FuncDataPLGfx* function =
        std::as_const(m_pDoc->GetPLGfxData()).GetSafetyFunctionById(functionId);
    if (!function)
        return 0;
    const int driveType = function->GetIEC61800Type();
    if (driveType == PerformanceLevelCalculation::FuncDataPLGfx::NoIEC61800Type) {
        reference = noTypeText;
    } else if (driveType == 0) {
        reference = otherText;
    } else if (const IAppInterface* services = IAppInterface::instance()) {
        // A type the table lacks still counts as a function of the graphic model.
        const std::map<int, IEC_61800_5_2>& types = services->GetIEC61800Map();
        if (const auto known = types.find(driveType); known != types.end())
            reference = known->second.NombreCorto;
    }
    return 1;
}

} // namespace LayoutMatrixSpace
