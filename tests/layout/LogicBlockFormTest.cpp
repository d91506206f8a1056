// The archive record and the XML members of logic blocks: the logic-block level after the
// typed element's, shared by reset logic blocks.
#include "LayoutArchiveTestSupport.h"
#include "LayoutFixtures.h"
#include "LogicExpressionTestSupport.h"

#include "layout/CLayoutResetLogicBlock.h"

#include <QTemporaryDir>

using namespace LogicTest;
using namespace LayoutArchiveTest;

namespace {

// What tests/data/layout/make-record-fixtures.py writes into both logic-block fixtures.
const std::string FixtureTypedFields = "box 100,200,160,130\n"
                                       "visible 1\n"
                                       "id 12\n"
                                       "access point 3\n"
                                       "description Door logic\n"
                                       "manufacturer description \n"
                                       "documentation \n"
                                       "location Cell 2\n"
                                       "reference \n"
                                       "manufacturer \n"
                                       "type 9\n"
                                       "state flags 1\n"
                                       "angle 0\n"
                                       "certificate \n"
                                       "label colour ffffff\n"
                                       "picture box 100,230,160,100\n"
                                       "PLC 2001 configured 1\n"
                                       "user code LB1\n"
                                       "validated 1 drawing 0 software 1\n"
                                       "comments checked||\n"
                                       "test 5 passed 1 type 1 Open door|by hand|\n"
                                       "PLC parameter 1 I0.1\n"
                                       "picture none generic 1";
const Tokens FixtureTokens{{2, "("}, {1, "12"}, {0, "AND"}, {1, "14.DF01"}, {2, ")"}, {0, "OR"}, {1, "15"}};

void expectFixtureValues(const CLayoutLogicBlock& block)
{
    EXPECT_EQ(typedElementFields(block), FixtureTypedFields);
    EXPECT_EQ(block.IsValid(), 1);
    EXPECT_EQ(block.GetCondition(), QStringLiteral("Doors closed"));
    EXPECT_EQ(tokensOf(block.GetLogicExp()), FixtureTokens);
}

struct FixtureCase
{
    const char* file;
    bool reset;
};

class LogicBlockFixture : public testing::TestWithParam<FixtureCase>
{
protected:
    QByteArray bytes() const { return layoutFixture(GetParam().file); }
};

TEST_P(LogicBlockFixture, ReadsBackAndIsStoredAgainByteForByte)
{
    const QByteArray fixture = bytes();
    const std::unique_ptr<CLayoutLogicBlock> block = readElement<CLayoutLogicBlock>(fixture);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->IsResetLogicBlock(), GetParam().reset ? 1 : 0);
    expectFixtureValues(*block);
    EXPECT_EQ(block->GetLogicExp().GetExpression(), QStringLiteral("(12 AND 14.DF01 )OR 15"));
    EXPECT_EQ(storedElement(*block), fixture);
}

TEST_P(LogicBlockFixture, CutCopiesFailWithTheArchiveError)
{
    const QByteArray fixture = bytes();
    // The expression's tokens close the record: a cut among them is a plain early end.
    const qsizetype tokensStart = fixture.indexOf("CLogicBlockExpression") + qsizetype(strlen("CLogicBlockExpression"));
    for (qsizetype size = 0; size < fixture.size(); ++size) {
        SCOPED_TRACE(size);
        const CArchiveException::Cause cause =
            loadFailure(fixture.left(size), [](CArchive& ar) { ar.ReadOwnedObject<CLayoutLogicBlock>(); });
        if (size >= tokensStart)
            EXPECT_EQ(cause, CArchiveException::endOfFile);
        else
            EXPECT_NE(cause, CArchiveException::none);
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, LogicBlockFixture,
                         testing::Values(FixtureCase{"logic-block.bin", false}, FixtureCase{"reset-logic-block.bin", true}));

TEST(LogicBlockArchive, ResetLogicBlockRecordsNoLevelOfItsOwn)
{
    CLayoutLogicBlock block;
    CLayoutResetLogicBlock reset;
    for (CLayoutLogicBlock* written : {&block, static_cast<CLayoutLogicBlock*>(&reset)}) {
        written->SetCondition(QStringLiteral("on"));
        written->GetLogicExp().AddParam(LogicParam{1, QStringLiteral("12")});
    }
    const QByteArray bytes = storedBytes([&](CArchive& ar) { block.Serialize(ar); });
    EXPECT_EQ(storedBytes([&](CArchive& ar) { reset.Serialize(ar); }), bytes);
    EXPECT_FALSE(bytes.contains("CLayoutResetLogicBlock"));
}

// A logic block read from the logic-block fixture and a reset logic block copied from it, held by an
// owner: the reset logic block writes the logic block's members under its own class name.
TEST(LogicBlockXml, WritesTheGoldenFileAndReadsBackByClassName)
{
    const QByteArray fixture = layoutFixture("logic-block.bin");
    RecordFile<CObList> written;
    std::unique_ptr<CLayoutLogicBlock> block = readElement<CLayoutLogicBlock>(fixture);
    ASSERT_TRUE(block);
    // The validation tests have their own golden form.
    block->GetValidationParams().clear();
    written.record.AddTail(block.release());
    auto reset = std::make_unique<CLayoutResetLogicBlock>();
    reset->DeepCopy(static_cast<const CLayoutLogicBlock&>(*written.record.front()), CLayoutElement::CopyAll);
    reset->SetId(13);
    written.record.AddTail(reset.release());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("layout.xml"));
    ASSERT_EQ(written.WriteXML(path), 1);
    const QString golden = testDataPath(QStringLiteral("layout/logic-block.xml"));
    EXPECT_EQ(fileBytes(path), fileBytes(golden));

    RecordFile<CObList> read;
    ASSERT_EQ(read.ReadXML(golden), 1);
    ASSERT_EQ(read.record.size(), 2u);
    const auto* blockRead = dynamic_cast<const CLayoutLogicBlock*>(read.record.front().get());
    const auto* resetRead = dynamic_cast<const CLayoutResetLogicBlock*>(read.record.back().get());
    ASSERT_TRUE(blockRead && resetRead);
    EXPECT_FALSE(blockRead->IsResetLogicBlock());
    for (const CLayoutLogicBlock* each : {blockRead, static_cast<const CLayoutLogicBlock*>(resetRead)}) {
        EXPECT_EQ(each->IsValid(), 1);
        EXPECT_EQ(each->GetCondition(), QStringLiteral("Doors closed"));
        EXPECT_EQ(tokensOf(each->GetLogicExp()), FixtureTokens);
        EXPECT_EQ(each->GetLogicExp().GetExpression(), QStringLiteral("(12 AND 14.DF01 )OR 15"));
        EXPECT_EQ(each->GetUserCode(), QStringLiteral("LB1"));
        EXPECT_EQ(each->GetPLC(), 2001);
    }
    EXPECT_EQ(resetRead->GetId(), 13);
}

} // namespace
