#include "../document/DocumentTestHost.h"
#include "GoldenFile.h"
#include "ReqMatrixProject.h"
#include "ScopedClockAndGuids.h"
#include "TestData.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ReqMatrixProjectTest {

using namespace DocumentTestHost;
using namespace LayoutMatrixSpace;

struct ReqMatrixProjectTest : ::testing::Test
{
    DocumentApp app;
    FixedClock clock;
    QTemporaryDir folder;
};

template <class Element>
Element* find(CMovrekDoc& document, long id)
{
    return dynamic_cast<Element*>(document.LayoutFindElementById(id));
}

// The fixture is the project's own writer's file, as the program keeps it once read (reading
// gives the elements the document's label font): QENTAR_UPDATE_GOLDEN=1 writes it again.
// Read back and written again, it is the same project to the byte.
TEST_F(ReqMatrixProjectTest, TheFixtureIsWhatTheWriterWritesAndReadsBackUnchanged)
{
    const ScopedClockAndGuids stamps;
    const QString built = folder.filePath(QStringLiteral("built.zub"));
    {
        ReqMatrixProject project;
        ASSERT_TRUE(project.document.OnSaveDocument(built));
    }
    const QString written = folder.filePath(QStringLiteral("written.zub"));
    {
        CMovrekDoc read(&clock);
        ASSERT_TRUE(read.OnOpenDocument(built));
        ASSERT_TRUE(read.OnSaveDocument(written));
    }
    ASSERT_TRUE(GoldenFile::Matches(fileBytes(written), QStringLiteral("zub/req-matrix.zub")));

    const std::unique_ptr<CMovrekDoc> read = ReqMatrixProject::Open(&clock);
    ASSERT_TRUE(read);
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_FALSE(read->IsModified());
    const QString again = folder.filePath(QStringLiteral("again.zub"));
    ASSERT_TRUE(read->OnSaveDocument(again));
    EXPECT_EQ(fileBytes(again), fileBytes(written));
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
