#include "AppServicesFixture.h"
#include "ArchiveBytes.h"
#include "DocumentLayoutBuilder.h"
#include "MatrixLayoutFixture.h"

#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutResetLogicBlock.h"
#include "modules/checkmatrix/reports/OutLinkPairs.h"
#include "platform/MessageBoxStyles.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <utility>
#include <vector>

namespace OutLinkPairsTest {

using namespace LayoutMatrixSpace;

struct Collected
{
    OutLinkPairs outputs;
    ResetLinkPairs resets;
    LogicBlockList blocks;
    int count = 0;
};

Collected collect(const CMovrekDoc& document, CLayoutElement* input)
{
    Collected result;
    SeenOutLinks seen;
    result.count = CollectOutLinkPairs(&document, seen, input, result.outputs, result.resets, result.blocks);
    return result;
}

// (output id, link) of every pair in order.
std::vector<std::pair<long, CLayoutLink*>> pairsOf(const Collected& collected)
{
    std::vector<std::pair<long, CLayoutLink*>> pairs;
    for (const OutLinkPair& pair : collected.outputs)
        pairs.emplace_back(static_cast<CLayoutElement*>(pair.output)->GetId(), pair.link);
    return pairs;
}

using Pairs = std::vector<std::pair<long, CLayoutLink*>>;

// Pairs of one output keep no defined order between them: both sides compared sorted.
Pairs sorted(Pairs pairs)
{
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

TEST(OutLinkPairs, OutputsComeOrderedByIdWhateverTheLinkOrder)
{
    CMovrekDoc document;
    DocumentLayoutBuilder layout(document);
    auto& input = layout.place<CLayoutInputElement>(1, FixtureTypes::Input);
    std::vector<CLayoutLink*> links;
    for (long id : {7, 3, 12})
        links.push_back(&layout.link(input, layout.place<CLayoutOutputElement>(id, FixtureTypes::Output)));

    const Collected collected = collect(document, &input);

    EXPECT_EQ(collected.count, 3);
    EXPECT_EQ(pairsOf(collected), (Pairs{{3, links[1]}, {7, links[0]}, {12, links[2]}}));
}

TEST(OutLinkPairs, OnePairPerLinkAndOutput)
{
    CMovrekDoc document;
    DocumentLayoutBuilder layout(document);
    auto& input = layout.place<CLayoutInputElement>(1, FixtureTypes::Input);
    auto& block = layout.place<CLayoutLogicBlock>(5, FixtureTypes::Logic);
    auto& output = layout.place<CLayoutOutputElement>(4, FixtureTypes::Output);
    CLayoutLink& intoBlock = layout.link(input, block);
    // Two ways from the block to the same output still make one step list on the input's link.
    layout.link(block, output);
    layout.link(block, output);
    CLayoutLink& direct = layout.link(input, output);

    const Collected collected = collect(document, &input);

    ASSERT_EQ(collected.count, 2);
    EXPECT_EQ(sorted(pairsOf(collected)), sorted({{4, &intoBlock}, {4, &direct}}));
    EXPECT_EQ(collected.blocks, LogicBlockList{&block});
}

TEST(OutLinkPairs, ARelayGivesOnePairPerOutputItDrivesOnTheInputsLink)
{
    MatrixLayout project;

    const Collected collected = collect(project.document, project.lightCurtain);

    EXPECT_EQ(pairsOf(collected), (Pairs{{9002, project.curtainToRelay}, {31001, project.curtainToRelay}}));
    EXPECT_TRUE(collected.blocks.empty());
}

TEST(OutLinkPairs, AnAuxiliaryRelayDrivingNothingIsItsOwnOutput)
{
    CMovrekDoc document;
    DocumentLayoutBuilder layout(document);
    auto& input = layout.place<CLayoutInputElement>(1, FixtureTypes::Input);
    auto& relay = layout.place<CLayoutAuxRelay>(31, FixtureTypes::AuxRelay);
    CLayoutLink& link = layout.link(input, relay);

    EXPECT_EQ(pairsOf(collect(document, &input)), (Pairs{{31, &link}}));
}

TEST(OutLinkPairs, OutputsThroughABlockCarryTheInputsLinkAndIOModulesGiveNone)
{
    MatrixLayout project;

    const Collected collected = collect(project.document, project.emergencyStop);

    EXPECT_EQ(sorted(pairsOf(collected)), sorted({{9001, project.stopToLogic},
                                                  {9001, project.stopToContactor},
                                                  {10001, project.stopToLogic},
                                                  {11001, project.stopToLogic},
                                                  {38001, project.stopToLamp}}));
    std::vector<long> ids;
    for (const auto& [id, link] : pairsOf(collected))
        ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<long>{9001, 9001, 10001, 11001, 38001}));
    EXPECT_EQ(collected.blocks, LogicBlockList{project.logic});
    // The notes are the link's steps for the output, in step order.
    const auto door = collect(project.document, project.doorSwitch);
    ASSERT_EQ(door.count, 3);
    EXPECT_EQ(door.outputs[0].notes, (QStringList{QString(), QStringLiteral("Channel 2 stays closed")}));
    EXPECT_EQ(door.outputs[1].notes, (QStringList{QStringLiteral("Checked at full speed"), QString()}));
    EXPECT_TRUE(door.outputs[2].notes.isEmpty());
}

TEST(OutLinkPairs, ResetsThroughAResetBlockAndDirect)
{
    MatrixLayout project;

    const Collected door = collect(project.document, project.doorSwitch);
    const Collected curtain = collect(project.document, project.lightCurtain);

    ASSERT_EQ(door.resets.size(), 1u);
    EXPECT_EQ(door.resets[0].reset, project.resetButton);
    EXPECT_EQ(door.resets[0].block, project.resetLogic);
    EXPECT_EQ(door.resets[0].link->GetInputElement(), project.resetLogic);
    EXPECT_EQ(door.resets[0].link->GetOutputElement(), project.doorSwitch);
    EXPECT_TRUE(std::find(door.blocks.begin(), door.blocks.end(), project.resetLogic) != door.blocks.end());
    ASSERT_EQ(curtain.resets.size(), 1u);
    EXPECT_EQ(curtain.resets[0].reset, project.relayReset);
    EXPECT_EQ(curtain.resets[0].block, nullptr);
    EXPECT_EQ(curtain.resets[0].link->GetInputElement(), project.relayReset);
}

QByteArray archiveBytes(CMovrekDoc& document)
{
    return storedBytes([&](CArchive& ar) { document.SerializeLayoutMatrix(ar); });
}

class ReassignTests : public AppServicesFixture
{
protected:
    MatrixLayout project;

    // Every link's steps per output, as the archive keeps them.
    QByteArray links() { return archiveBytes(project.document); }
};

TEST_F(ReassignTests, CollectingLeavesTheDocumentAsItWas)
{
    const QByteArray before = links();
    for (CLayoutElement* input : {static_cast<CLayoutElement*>(project.doorSwitch),
                                  static_cast<CLayoutElement*>(project.emergencyStop),
                                  static_cast<CLayoutElement*>(project.lightCurtain)})
        collect(project.document, input);

    EXPECT_EQ(links(), before);
    EXPECT_EQ(project.stopToLogic->GetStepByStepValParamCount(project.contactor->GetId()), -1);
}

TEST_F(ReassignTests, NoLeavesEveryLinkAsItWasAndStopsTheReport)
{
    const QByteArray before = links();
    for (int answer : {int(MsgBox::IDNO), int(MsgBox::IDCANCEL)}) {
        host->boxAnswers = {answer};

        EXPECT_FALSE(ReassignInconsistentTests(&project.document));

        EXPECT_EQ(links(), before);
    }
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION));
    EXPECT_TRUE(host->boxes[0].prompt.startsWith(QStringLiteral("Inconsistencies have been detected")));
}

TEST_F(ReassignTests, YesMendsEveryDifferenceAfterOneQuestion)
{
    host->boxAnswers = {MsgBox::IDYES};
    const QByteArray before = links();

    EXPECT_TRUE(ReassignInconsistentTests(&project.document));

    EXPECT_EQ(host->boxes.size(), 1u);
    EXPECT_NE(links(), before) << "the archive holds the steps";
    // The stop's link had no steps for the contactor and steps of its own test elsewhere.
    const long contactor = project.contactor->GetId();
    ASSERT_EQ(project.stopToLogic->GetStepByStepValParamCount(contactor), 1);
    EXPECT_EQ(CompareValidationLists(*project.stopToLogic->GetStepbyStepValParams(contactor, 0),
                                     project.emergencyStop->GetValidationParams()),
              1);
    // Consistent lists keep their results.
    EXPECT_EQ(project.doorToLogic->GetStepbyStepValParams(project.drive->GetId(), 0)->front()->GetNote(),
              QStringLiteral("Checked at full speed"));
    EXPECT_TRUE(ReassignInconsistentTests(&project.document));
    EXPECT_EQ(host->boxes.size(), 1u) << "nothing left to ask about";
}

TEST_F(ReassignTests, FastModeAsksNothing)
{
    project.document.SetValidationMethod(0);
    const QByteArray before = links();

    EXPECT_TRUE(ReassignInconsistentTests(&project.document));

    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(links(), before);
}

} // namespace OutLinkPairsTest
