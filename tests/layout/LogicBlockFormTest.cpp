// The archive record of logic blocks: the logic-block level after the typed element's, shared
// by reset logic blocks.
#include "ArchiveBytes.h"
#include "LogicExpressionTestSupport.h"

#include "layout/CLayoutResetLogicBlock.h"

#include <memory>

using namespace LogicTest;
using namespace LayoutMatrixSpace;

namespace {

// The logic-block level: class record, valid status 1, condition "on", then the expression
// "12" with its own class record.
const QByteArray LogicBlockClass = hexBytes("ffff 0200 1100") + QByteArray("CLayoutLogicBlock");
const QByteArray ExpressionTokens = hexBytes("01000000 01 fffeff02 31003200");
const QByteArray LogicBlockLevel = LogicBlockClass + hexBytes("01000000 fffeff02 6f006e00")
                                 + hexBytes("ffff 0200 1500") + QByteArray("CLogicBlockExpression") + ExpressionTokens;

void fillLevel(CLayoutLogicBlock& block)
{
    block.SetValidStatus(1);
    block.SetCondition(QStringLiteral("on"));
    block.GetLogicExp().AddParam(LogicParam{1, QStringLiteral("12")});
}

QByteArray blockBytes(CLayoutLogicBlock& block)
{
    return storedBytes([&](CArchive& ar) { block.Serialize(ar); });
}

TEST(LogicBlockArchive, EndsWithTheLogicBlockLevelForBothClasses)
{
    CLayoutLogicBlock block;
    fillLevel(block);
    const QByteArray bytes = blockBytes(block);
    EXPECT_TRUE(bytes.endsWith(LogicBlockLevel)) << bytes.toHex().toStdString();

    CLayoutResetLogicBlock reset;
    fillLevel(reset);
    EXPECT_EQ(blockBytes(reset), bytes) << "a reset logic block adds no level of its own";
}

TEST(LogicBlockArchive, ReadsBackIntoTheClassTheOwnerRecorded)
{
    CLayoutResetLogicBlock written;
    fillLevel(written);
    written.SetId(12);
    written.GetLogicExp().AddParam(LogicParam{0, QStringLiteral("OR")});
    const QByteArray bytes = storedBytes([&](CArchive& ar) { ar.WriteObject(&written); });
    EXPECT_EQ(bytes.count("CLayoutResetLogicBlock"), 1) << "named once, by the owner's object record";

    const auto read = loadBytes(bytes, [](CArchive& ar) { return ar.ReadOwnedObject<CLayoutLogicBlock>(); });
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->IsResetLogicBlock());
    EXPECT_EQ(read->IsValid(), 1);
    EXPECT_EQ(read->GetCondition(), QStringLiteral("on"));
    EXPECT_EQ(tokensOf(read->GetLogicExp()), (Tokens{{1, "12"}, {0, "OR"}}));
    EXPECT_EQ(read->GetLogicExp().GetExpression(), QStringLiteral("12 OR"));
    EXPECT_EQ(storedBytes([&](CArchive& ar) { ar.WriteObject(read.get()); }), bytes);
}

TEST(LogicBlockArchive, CutRecordsFailWithTheArchiveError)
{
    CLayoutLogicBlock written;
    fillLevel(written);
    const QByteArray whole = blockBytes(written);
    const qsizetype tokensStart = whole.size() - ExpressionTokens.size();
    for (qsizetype size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        CLayoutLogicBlock read;
        const CArchiveException::Cause cause = loadFailure(whole.left(size), [&](CArchive& ar) { read.Serialize(ar); });
        // Cut inside a class name the record names no class; after the last one it ends early.
        if (size >= tokensStart)
            EXPECT_EQ(cause, CArchiveException::endOfFile);
        else
            EXPECT_NE(cause, CArchiveException::none);
    }
    // The owner's object is destroyed with what it read.
    const QByteArray object = storedBytes([&](CArchive& ar) { ar.WriteObject(&written); });
    EXPECT_EQ(loadFailure(object.left(object.size() - 1),
                          [](CArchive& ar) { ar.ReadOwnedObject<CLayoutLogicBlock>(); }),
              CArchiveException::endOfFile);
}

} // namespace
