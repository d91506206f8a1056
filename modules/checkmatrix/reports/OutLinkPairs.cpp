#include "modules/checkmatrix/reports/OutLinkPairs.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CValidableElement.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "platform/MessageBoxStyles.h"

#include <algorithm>

using namespace LayoutMatrixSpace;

namespace OutLinkPairsDetail {

// The document hands out its link list only as a mutable list; collecting reads it and no more.
const CLayoutObjectList* linksOf(const CMovrekDoc* document)
{
    return &const_cast<CMovrekDoc*>(document)->GetLayoutLinkLst();
}

// The outputs and auxiliary relays a relay, bridge or auxiliary relay drives, outputs first.
CLayoutObjectList terminalOutputs(const CMovrekDoc* document, const CLayoutElement& from)
{
    CLayoutObjectList found;
    from.GetTerminalElementsOfClass(linksOf(document), CLayoutOutputElement::staticClass(), 1, found, 0, 1);
    from.GetTerminalElementsOfClass(linksOf(document), CLayoutAuxRelay::staticClass(), 1, found, 0, 1);
    return found;
}

void collectFromRelay(const CMovrekDoc* document, SeenOutLinks& seen, CLayoutElement& relay, CLayoutLink* link,
                      OutLinkPairs& outputs)
{
    const CLayoutObjectList found = terminalOutputs(document, relay);
    for (CLayoutObject* output : found)
        AddOutLinkPair(seen, output, link, outputs);
    if (found.empty() && relay.IsAuxRelay())
        AddOutLinkPair(seen, &relay, link, outputs);
}

void collectOutgoing(const CMovrekDoc* document, SeenOutLinks& seen, CLayoutElement& input, CLayoutLink* link,
                     OutLinkPairs& outputs, ResetLinkPairs& resets, LogicBlockList& blocks)
{
    CLayoutElement* target = link->GetOutputElement();
    if (!target)
        return;
    if (target->IsLogicBlock()) {
        CollectLogicBlockLinks(document, seen, target, link, outputs, resets);
        blocks.push_back(target);
    } else if (target->IsSafetyRelay() || target->IsBridge() || target->IsAuxRelay()) {
        if (input.IsInput())
            collectFromRelay(document, seen, *target, link, outputs);
    } else if (!target->IsIOModule()) {
        AddOutLinkPair(seen, target, link, outputs);
    }
}

void collectIncoming(const CMovrekDoc* document, SeenOutLinks& seen, CLayoutLink* link, OutLinkPairs& outputs,
                     ResetLinkPairs& resets, LogicBlockList& blocks)
{
    CLayoutElement* source = link->GetInputElement();
    if (!source)
        return;
    if (source->IsReset()) {
        resets.push_back({source, nullptr, link});
    } else if (source->IsLogicBlock()) {
        CollectLogicBlockLinks(document, seen, source, link, outputs, resets);
        blocks.push_back(source);
    } else if (source->IsOutput()) {
        AddOutLinkPair(seen, source, link, outputs);
    }
}

long elementId(const CLayoutObject* object)
{
    return static_cast<const CLayoutElement*>(object)->GetId();
}

} // namespace OutLinkPairsDetail
using namespace OutLinkPairsDetail;

void FollowOutputSteps(CValidableElement& input, const OutLinkPairs& outputs)
{
    for (const auto& test : input.GetValidationParams()) {
        const bool passed = std::all_of(outputs.begin(), outputs.end(), [&test](const OutLinkPair& pair) {
            return pair.link->IsTestPass(elementId(pair.output), test->GetTestNum()) != 0;
        });
        test->SetPassed(passed ? 1 : 0);
    }
    input.SetFuncValidation(input.HasValTestCompleted());
}

int CollectOutLinkPairs(const CMovrekDoc* document, SeenOutLinks& seen, CLayoutElement* input, OutLinkPairs& outputs,
                        ResetLinkPairs& resets, LogicBlockList& blocks)
{
    seen.clear();
    if (document && input) {
        std::vector<CLayoutLink*> links;
        document->LayoutGetLinksForElement(input, links, 1, 1);
        for (CLayoutLink* link : links) {
            if (link->GetInputElement() == input)
                collectOutgoing(document, seen, *input, link, outputs, resets, blocks);
            else if (link->GetOutputElement() == input)
                collectIncoming(document, seen, link, outputs, resets, blocks);
        }
    }
    std::sort(outputs.begin(), outputs.end(), [](const OutLinkPair& a, const OutLinkPair& b) {
        return elementId(a.output) < elementId(b.output);
    });
    return int(outputs.size());
}

int AddOutLinkPair(SeenOutLinks& seen, CLayoutObject* output, CLayoutLink* link, OutLinkPairs& outputs)
{
    if (!output || !link || !(output->IsOutput() || output->IsAuxRelay()))
        return int(outputs.size());
    const long id = elementId(output);
    const auto [first, last] = seen.equal_range(id);
    if (std::any_of(first, last, [link](const auto& entry) { return entry.second == link; }))
        return int(outputs.size());
    OutLinkPair pair{output, link, {}};
    // A link without steps for the output is read as an empty list and left without one.
    if (const ValidationParamList* steps = link->GetStepbyStepValParams(id, 0)) {
        for (const auto& step : *steps)
            pair.notes.append(step->GetNote());
    }
    outputs.push_back(std::move(pair));
    seen.emplace(id, link);
    return int(outputs.size());
}

int CollectLogicBlockLinks(const CMovrekDoc*, SeenOutLinks& seen, CLayoutObject* block, CLayoutLink* link,
                           OutLinkPairs& outputs, ResetLinkPairs& resets)
{
    if (!block || !block->IsLogicBlock())
        return int(outputs.size());
    auto* logic = static_cast<CLayoutElement*>(block);
    const bool resetBlock = block->IsResetLogicBlock();
    for (const CLayoutObjectList::iterator& position : logic->GetLinkPositions()) {
        auto* blockLink = static_cast<CLayoutLink*>(*position);
        CLayoutElement* source = blockLink->GetInputElement();
        CLayoutElement* target = blockLink->GetOutputElement();
        if (resetBlock) {
            if (source && source->IsReset() && target == logic)
                resets.push_back({source, block, link});
        } else if (target && target->IsOutput()) {
            AddOutLinkPair(seen, target, link, outputs);
        }
    }
    return int(outputs.size());
}

namespace OutLinkPairsDetail {

// Whether some input's steps on an output differ from its tests (a missing list counts as
// empty); with mend, every such list becomes the input's tests.
bool visitInconsistentSteps(const CMovrekDoc* document, const CLayoutObjectList& inputs, bool mend)
{
    bool found = false;
    for (CLayoutObject* object : inputs) {
        auto* input = static_cast<CLayoutElement*>(object);
        auto* validable = dynamic_cast<CValidableElement*>(input);
        if (!validable)
            continue;
        SeenOutLinks seen;
        OutLinkPairs outputs;
        ResetLinkPairs resets;
        LogicBlockList blocks;
        CollectOutLinkPairs(document, seen, input, outputs, resets, blocks);
        bool mended = false;
        for (const OutLinkPair& pair : outputs) {
            const long id = elementId(pair.output);
            static const ValidationParamList noSteps;
            const ValidationParamList* steps = pair.link->GetStepbyStepValParams(id, 0);
            if (CompareValidationLists(validable->GetValidationParams(), steps ? *steps : noSteps))
                continue;
            if (!mend)
                return true;
            mended = true;
            // The input's results were earned on its other outputs.
            pair.link->ReplaceStepByStepValParams(id, UntestedCopies(validable->GetValidationParams()));
        }
        if (mended)
            FollowOutputSteps(*validable, outputs);
        found = found || mended;
    }
    return found;
}

} // namespace OutLinkPairsDetail
using namespace OutLinkPairsDetail;

bool ReassignInconsistentTests(CMovrekDoc* document)
{
    if (!document || document->GetValidationMethod() != CValidableElement::StepByStep)
        return true;
    CLayoutObjectList inputs;
    document->LayoutGetInputElements(inputs, 0, 1);
    if (!visitInconsistentSteps(document, inputs, false))
        return true;
    const QString question = CheckMatrixModule::Text(
        CheckMatrixModule::RodeUi, QStringLiteral("MSG_NUMTESTINCONSISTENCIES"),
        QStringLiteral("Inconsistencies have been detected in the number of tests associated with some outputs. "
                       "Tests will be reassigned for outputs that do not match. \n\nDo you want to continue?"));
    if (CheckMatrixModule::MessageBox(question, MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
        return false;
    visitInconsistentSteps(document, inputs, true);
    return true;
}
