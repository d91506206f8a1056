#include "ProjectFileTest.h"
#include "ReqMatrixProject.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"

#include <gtest/gtest.h>

namespace ReqMatrixProjectTest {

using namespace LayoutMatrixSpace;

using ReqMatrixProjectTest = ProjectFileTest<ReqMatrixProject>;

TEST_F(ReqMatrixProjectTest, TheFixtureIsWhatTheWriterWritesAndReadsBackUnchanged)
{
    expectKeptFileIsTheBuiltProject(QStringLiteral("zub/req-matrix.zub"));
}

// What the tests of the tab rely on holds in the file read.
TEST_F(ReqMatrixProjectTest, TheFileHoldsTheCasesItsCommentNames)
{
    const std::unique_ptr<CMovrekDoc> document = ReqMatrixProject::Open(&clock);
    ASSERT_TRUE(document);

    auto* curtain = find<CLayoutInputElement>(*document, 2001);
    ASSERT_TRUE(curtain);
    EXPECT_EQ(curtain->GetOSSDs().GetCount(), 2);

    for (long id : {ReqMatrixProject::LeftDoorId, ReqMatrixProject::RightDoorId}) {
        auto* door = find<CLayoutInputElement>(*document, id);
        ASSERT_TRUE(door) << id;
        EXPECT_EQ(door->GetPLC(), 30001);
    }
    auto* doorLogic = find<CLayoutLogicBlock>(*document, ReqMatrixProject::DoorLogicId);
    ASSERT_TRUE(doorLogic);
    EXPECT_EQ(doorLogic->GetLogicExp().GetExpression().simplified(), QStringLiteral("12 OR 13"));
    EXPECT_EQ(doorLogic->IsValid(), 1);

    auto* contactor = find<CLayoutOutputElement>(*document, 9001);
    ASSERT_TRUE(contactor);
    EXPECT_EQ(contactor->GetFeebackVal(), 1);
    EXPECT_EQ(contactor->GetAddFbInfo()->GetIOModule(), QStringLiteral("I1.0"));
    EXPECT_EQ(contactor->GetAddFbInfo()->GetChNumber(), 7);
    EXPECT_TRUE(contactor->HasFeedBackInfoFilled());

    const struct
    {
        long id;
        qint16 type;
        const char* slot;
    } modules[] = {{32001, MatrixTypes::IOModule, "3"},
                   {49001, ReqMatrixProject::InputModuleType, "4"},
                   {50001, ReqMatrixProject::OutputModuleType, "5"}};
    for (const auto& m : modules) {
        auto* module = find<CLayoutIOModule>(*document, m.id);
        ASSERT_TRUE(module) << m.id;
        EXPECT_EQ(module->GetType(), m.type);
        EXPECT_EQ(module->GetSlot(), QString::fromUtf8(m.slot));
        EXPECT_EQ(module->GetPLC(), 30001);
    }

    auto* plc = find<CLayoutPLC>(*document, 30001);
    ASSERT_TRUE(plc);
    EXPECT_EQ(plc->GetNumOfParams(CParamData::InputParams), 2);
    EXPECT_EQ(plc->GetNumOfParams(CParamData::OutputParams), 1);

    auto* relay = find<CLayoutSafetyRelay>(*document, 25001);
    ASSERT_TRUE(relay);
    const CSafeFunctionTable::IOPairs pairs = relay->GetSFTable().GetIOs(MatrixLayout::RelayFunction);
    EXPECT_EQ(pairs, (CSafeFunctionTable::IOPairs{{2001, 9002}, {2001, 31001}}));
    ASSERT_TRUE(relay->GetRelayParamValuesInput().Get(1));
    EXPECT_EQ(*relay->GetRelayParamValuesInput().Get(1), QStringLiteral("S12"));

    for (long id : {21001L, 24001L, 15001L, 34001L, 31001L, 11001L})
        EXPECT_TRUE(document->LayoutFindElementById(id)) << id;
}

} // namespace ReqMatrixProjectTest
