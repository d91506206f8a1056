#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutBridgeParalel.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutSafetyRelay.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace LayoutMatrixSpace;

namespace {

// Links entered in the project's link list and recorded by both ends, as the document adds
// them; a null end stands for a link not attached there.
class Wiring
{
public:
    void link(CLayoutElement* source, CLayoutElement* target)
    {
        auto link = std::make_unique<CLayoutLink>();
        link->SetInputElement(source);
        link->SetOutputElement(target);
        const CLayoutObjectList::iterator position = links.insert(links.end(), link.get());
        for (CLayoutElement* end : {source, target}) {
            if (end)
                end->AddLink(position);
        }
        owned.push_back(std::move(link));
    }

    CLayoutObjectList links;

private:
    std::vector<std::unique_ptr<CLayoutLink>> owned;
};

struct RelayCase
{
    const char* name;
    // Which element each link joins to the relay, and whether the relay is its source.
    std::vector<std::pair<int, bool>> links; // element: 0 output, 1 auxiliary relay, 2 safety relay
    int noOutput;
    int noAuxRelay;
    int worksAsOutput;
    int safetyRelay;
};

class AuxRelayConnections : public testing::TestWithParam<RelayCase>
{
};

TEST_P(AuxRelayConnections, TellWhatTheRelayDrives)
{
    const RelayCase& c = GetParam();
    CLayoutAuxRelay relay;
    CLayoutOutputElement output;
    CLayoutAuxRelay otherRelay;
    CLayoutSafetyRelay safetyRelay;
    CLayoutElement* others[] = {&output, &otherRelay, &safetyRelay};
    Wiring wiring;
    for (const auto& [other, relayIsSource] : c.links) {
        if (relayIsSource)
            wiring.link(&relay, others[other]);
        else
            wiring.link(others[other], &relay);
    }
    EXPECT_EQ(relay.HasNoOutputConnected(&wiring.links), c.noOutput);
    EXPECT_EQ(relay.HasNoAuxRelayConnected(&wiring.links), c.noAuxRelay);
    EXPECT_EQ(relay.WorksAsOutput(&wiring.links), c.worksAsOutput);
    EXPECT_EQ(relay.HasSafetyRelayConnected(&wiring.links), c.safetyRelay);
    // Without the project's links nothing is driven and no safety relay is found.
    EXPECT_EQ(relay.WorksAsOutput(nullptr), 1);
    EXPECT_EQ(relay.HasSafetyRelayConnected(nullptr), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AuxRelayConnections,
    testing::Values(RelayCase{"unlinked", {}, 1, 1, 1, 0},
                    RelayCase{"onlyFromASafetyRelay", {{2, false}}, 1, 1, 1, 1},
                    RelayCase{"fromASafetyRelayToAnOutput", {{2, false}, {0, true}}, 0, 1, 0, 1},
                    RelayCase{"toAnotherRelay", {{1, true}}, 1, 0, 0, 0},
                    // Only the links the relay is the source of drive something.
                    RelayCase{"fedByAnOutputAndARelay", {{0, false}, {1, false}}, 1, 1, 1, 0},
                    RelayCase{"toASafetyRelay", {{2, true}}, 1, 1, 1, 1}),
    [](const testing::TestParamInfo<RelayCase>& info) { return info.param.name; });

TEST(AuxRelay, ALinkOfNoOtherEndFindsNoSafetyRelay)
{
    CLayoutAuxRelay relay;
    Wiring wiring;
    wiring.link(&relay, nullptr);
    wiring.link(nullptr, &relay);
    EXPECT_EQ(relay.HasSafetyRelayConnected(&wiring.links), 0);
    EXPECT_EQ(relay.WorksAsOutput(&wiring.links), 1);
}

TEST(Bridge, CountsTheInputsAndOutputsItsLinksUse)
{
    CLayoutBridge series;
    CLayoutBridgeParalel parallel;
    CLayoutInputElement input;
    CLayoutInputElement nextInput;
    CLayoutResetElement reset;
    CLayoutOutputElement output;
    CLayoutSafetyRelay safetyRelay;
    Wiring wiring;
    wiring.link(&input, &series);
    wiring.link(&reset, &series);
    wiring.link(&series, &nextInput);
    wiring.link(&series, &output);
    // A link from nowhere, and one to a safety relay, use no output.
    wiring.link(nullptr, &series);
    wiring.link(&series, &safetyRelay);
    wiring.link(&input, &parallel);
    wiring.link(&safetyRelay, &parallel);
    EXPECT_EQ(series.GetUsedInputs(&wiring.links), 2u);
    EXPECT_EQ(series.GetUsedOutputs(&wiring.links), 2u);
    EXPECT_EQ(parallel.GetUsedInputs(&wiring.links), 1u);
    EXPECT_EQ(parallel.GetUsedOutputs(&wiring.links), 0u);
    EXPECT_EQ(series.GetUsedInputs(nullptr), 0u);
    EXPECT_EQ(series.GetUsedOutputs(nullptr), 0u);
    EXPECT_EQ(series.GetMaxInputs(), 1u);
    EXPECT_EQ(parallel.GetMaxInputs(), 2u);
    EXPECT_EQ(parallel.GetmaxOutputs(), 1u);
}

TEST(ResetElement, TagIsRAndTheId)
{
    CLayoutResetElement reset;
    reset.SetId(12);
    QString tag;
    reset.GetTagId(tag);
    EXPECT_EQ(tag, "R12");
    EXPECT_EQ(reset.GetType(), 21);
    EXPECT_EQ(CLayoutAuxRelay().GetType(), 31);
}

elementAddInfo addInfo(const char* address)
{
    elementAddInfo info;
    info.SetIOModule(QLatin1String(address));
    return info;
}

TEST(SignalElementCopies, TakeTheClassesOwnDataAsEachCopyDoes)
{
    CLayoutInputElement input(2, 40);
    input.SetReset(1);
    const elementAddInfo inputInfo = addInfo("I0.1");
    input.SetAddInfo(&inputInfo);
    const CLayoutInputElement inputCopy(input);
    EXPECT_EQ(inputCopy.GetType(), 2);
    EXPECT_EQ(inputCopy.GetOutputId(), 40);
    EXPECT_EQ(inputCopy.IsAutoReset(), 1);
    EXPECT_EQ(inputCopy.GetAddInfo()->GetIOModule(), "") << "the additional input info stays the element's own";

    CLayoutInputElement informed;
    informed.CopyInfo(&input, CLayoutElement::CopyNothing);
    EXPECT_EQ(informed.IsAutoReset(), 1);
    EXPECT_EQ(informed.GetAddInfo()->GetIOModule(), "I0.1");
    EXPECT_EQ(informed.GetOutputId(), -1);

    CLayoutOutputElement output(8, 41);
    output.SetFeedbackVal(1);
    output.GetPLCFeedbackParams()->Add(2, QStringLiteral("I1.0"));
    const elementAddInfo feedbackInfo = addInfo("I1.0");
    output.SetAddFbInfo(&feedbackInfo);
    const CLayoutOutputElement outputCopy(output, CLayoutElement::CopyNothing);
    EXPECT_EQ(outputCopy.GetInputId(), 41);
    EXPECT_EQ(outputCopy.GetFeebackVal(), 1);
    EXPECT_EQ(outputCopy.HasFeedBackInfoFilled(), 1);
    EXPECT_EQ(outputCopy.GetAddFbInfo()->GetIOModule(), "I1.0");

    CLayoutOutputElement outputInformed;
    outputInformed.CopyInfo(&output, CLayoutElement::CopyNothing);
    EXPECT_EQ(outputInformed.GetAddFbInfo()->GetIOModule(), "I1.0");
    EXPECT_EQ(outputInformed.HasFeedBackInfoFilled(), 0) << "feedback parameters only with CopyPLCConfig";
    outputInformed.CopyInfo(&output, CLayoutElement::CopyPLCConfig);
    EXPECT_EQ(outputInformed.HasFeedBackInfoFilled(), 1);
    // Another class gives only what the typed levels hold.
    outputInformed.CopyInfo(&input, CLayoutElement::CopyAll);
    EXPECT_EQ(outputInformed.GetAddFbInfo()->GetIOModule(), "I1.0");

    CLayoutAuxRelay relay;
    relay.SetFeedbackVal(1);
    relay.SetAddInfo(&feedbackInfo);
    CLayoutAuxRelay assigned;
    assigned = relay;
    EXPECT_EQ(assigned.GetFeebackVal(), 1);
    EXPECT_EQ(assigned.GetAddInfo()->GetIOModule(), "I1.0");

    CLayoutResetElement reset;
    const elementAddInfo resetInfo = addInfo("I0.7");
    reset.SetAddInfo(&resetInfo);
    EXPECT_EQ(CLayoutResetElement(reset).GetAddInfo()->GetIOModule(), "I0.7");
}

TEST(SignalElementCopies, FromATypedElementStartTheClassesOwnDataAtItsDefaults)
{
    CLayoutOutputElement output(8, 41);
    output.SetUserCode(QStringLiteral("Q1"));
    output.SetFeedbackVal(1);
    const CLayoutInputElement input(output, CLayoutElement::CopyAll);
    EXPECT_EQ(input.GetUserCode(), "Q1");
    EXPECT_EQ(input.GetType(), 8);
    EXPECT_EQ(input.GetOutputId(), -1);
    const CLayoutAuxRelay relay(output, CLayoutElement::CopyAll);
    EXPECT_EQ(relay.GetFeebackVal(), 0);
}

TEST(OutputElement, AnotherPLCDropsBothParameterSets)
{
    CLayoutOutputElement output;
    const auto fill = [&] {
        output.GetPLCParams()->Add(1, QStringLiteral("Q0.1"));
        output.GetPLCFeedbackParams()->Add(2, QStringLiteral("I1.0"));
    };
    output.SetPLC(3);
    fill();
    output.SetPLC(3);
    EXPECT_EQ(output.GetPLCParams()->GetCount(), 1);
    EXPECT_EQ(output.GetPLCFeedbackParams()->GetCount(), 1);
    output.SetPLC(4);
    EXPECT_EQ(output.IsPLCConfig(), 1);
    EXPECT_EQ(output.GetPLCParams()->GetCount(), 0);
    EXPECT_EQ(output.GetPLCFeedbackParams()->GetCount(), 0);
    fill();
    output.SetPLC(-1);
    EXPECT_EQ(output.IsPLCConfig(), 0);
    EXPECT_EQ(output.GetPLCParams()->GetCount(), 0);
    EXPECT_EQ(output.GetPLCFeedbackParams()->GetCount(), 0);
}

} // namespace
