// Logic blocks and reset logic blocks: tags, linking partners and copies.
#include "LogicExpressionTestSupport.h"

#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutResetLogicBlock.h"

#include <QImage>

#include <memory>

using namespace LogicTest;
using namespace LayoutMatrixSpace;
using Flags = CLayoutElement::copyFlags;

namespace {

// A block with its own data and typed-element data set apart from the defaults.
void fillBlock(CLayoutLogicBlock& block, const char* typed, const char* condition, int valid)
{
    block.SetId(12);
    block.SetDescription(QStringLiteral("door logic"));
    block.SetUserCode(QStringLiteral("LB1"));
    block.SetPLC(3, 0);
    block.GetPLCParams()->Add(1, QStringLiteral("I0.1"));
    block.SetFuncValidation(1);
    LogicParam offending;
    ASSERT_EQ(block.GetLogicExp().ParseStringToExpr(QString::fromUtf8(typed), offending), 0);
    block.SetCondition(QString::fromUtf8(condition));
    block.SetValidStatus(valid);
}

TEST(LogicBlockTags, LogicAndResetLogicPrefixes)
{
    CLayoutLogicBlock block;
    CLayoutResetLogicBlock reset;
    QString tag;
    block.GetTagId(tag);
    EXPECT_EQ(tag, QStringLiteral("L-1"));
    block.SetId(12);
    reset.SetId(12);
    block.GetTagId(tag);
    EXPECT_EQ(tag, QStringLiteral("L12"));
    reset.GetTagId(tag);
    EXPECT_EQ(tag, QStringLiteral("RL12"));
    reset.GetTagId(tag, 0);
    EXPECT_EQ(tag, QStringLiteral("0012")) << "the typed element's tag stays reachable";
}

TEST(LogicBlockTags, ComposedFromDescriptionOrContainerOnlyWhenAsked)
{
    struct ComposeCase
    {
        int useDescription;
        const char* description;
        bool inContainer;
        const char* tag;
    };
    CLayoutContainer container;
    container.SetId(7);
    for (const ComposeCase& c : {ComposeCase{1, "", true, "0007.12"}, ComposeCase{0, "", true, "RL12"},
                                 ComposeCase{1, "reset door", true, "reset door"},
                                 ComposeCase{0, "reset door", false, "RL12"}, ComposeCase{1, "", false, "RL12"}}) {
        SCOPED_TRACE(c.tag);
        CLayoutResetLogicBlock block;
        block.SetId(12);
        block.SetUserCode(QStringLiteral("never"));
        block.SetDescription(QString::fromUtf8(c.description));
        EXPECT_EQ(block.ComposeTag(c.useDescription, c.inContainer ? &container : nullptr), QString::fromUtf8(c.tag));
    }
}

TEST(LogicBlockLinks, LogicFeedsOutputsAndRelaysResetLogicFeedsInputs)
{
    CLayoutInputElement input;
    CLayoutOutputElement output;
    CLayoutAuxRelay relay;
    CLayoutResetElement resetElement;
    CLayoutLogicBlock otherBlock;
    struct LinkCase
    {
        const CLayoutElement* target;
        int fromLogic;
        int fromResetLogic;
    };
    const LinkCase cases[] = {{&input, 0, 1},       {&output, 1, 0},     {&relay, 1, 0},
                              {&resetElement, 0, 0}, {&otherBlock, 0, 0}, {nullptr, 0, 0}};
    for (int allowed : {1, 0}) {
        CLayoutLogicBlock block;
        CLayoutResetLogicBlock reset;
        block.SetAllowLinkage(allowed);
        reset.SetAllowLinkage(allowed);
        for (const LinkCase& c : cases) {
            EXPECT_EQ(block.CanBeLinkedTo(c.target), allowed ? c.fromLogic : 0);
            EXPECT_EQ(reset.CanBeLinkedTo(c.target), allowed ? c.fromResetLogic : 0);
        }
        EXPECT_EQ(block.IsSourceForSafetyFunctionLink(nullptr), 1);
        EXPECT_EQ(reset.IsSourceForSafetyFunctionLink(nullptr), 1);
    }
}

TEST(LogicBlockCopies, DeepCopyTakesTheLogicWhateverTheFlags)
{
    CLayoutLogicBlock source;
    fillBlock(source, "(12 OR 14)", "door closed", 1);
    for (Flags flags : {Flags::CopyNothing, Flags::CopyAll}) {
        CLayoutLogicBlock copy;
        copy.DeepCopy(source, flags);
        EXPECT_EQ(tokensOf(copy.GetLogicExp()), tokensOf(source.GetLogicExp()));
        EXPECT_EQ(copy.GetCondition(), QStringLiteral("door closed"));
        EXPECT_EQ(copy.IsValid(), 1);
        EXPECT_EQ(copy.GetId(), -1);
        EXPECT_EQ(copy.GetPLC(), flags & Flags::CopyPLCConfig ? 3 : -1);
        EXPECT_EQ(copy.GetUserCode(), QStringLiteral("LB1"));
    }
    source.DeepCopy(source, Flags::CopyAll);
    EXPECT_EQ(source.GetId(), 12) << "a copy onto itself changes nothing";
    EXPECT_EQ(source.GetLogicExp().GetParamCount(), 5);
}

TEST(LogicBlockCopies, CopiesAndDuplicatesKeepTheirClass)
{
    CLayoutResetLogicBlock source;
    fillBlock(source, "12 AND 14", "reset pressed", 1);

    const CLayoutResetLogicBlock copy(source);
    EXPECT_EQ(tokensOf(copy.GetLogicExp()), tokensOf(source.GetLogicExp()));
    EXPECT_EQ(copy.GetPLC(), 3);
    EXPECT_EQ(copy.GetId(), -1);

    const std::unique_ptr<CLayoutElement> duplicate(source.Duplicate(Flags::CopyNothing));
    ASSERT_TRUE(duplicate);
    EXPECT_TRUE(duplicate->IsResetLogicBlock());
    const auto& block = dynamic_cast<const CLayoutLogicBlock&>(*duplicate);
    EXPECT_EQ(block.GetCondition(), QStringLiteral("reset pressed"));
    EXPECT_EQ(block.GetPLC(), -1);

    CLayoutLogicBlock assigned;
    assigned = source;
    EXPECT_EQ(assigned.GetCondition(), QStringLiteral("reset pressed"));
    EXPECT_EQ(assigned.GetPLCParams()->GetCount(), 1);
    assigned.GetLogicExp().Reset();
    EXPECT_EQ(source.GetLogicExp().GetParamCount(), 3) << "copies hold tokens of their own";
}

TEST(LogicBlockCopies, CopyInfoTakesTheLogicButNotTheTypedData)
{
    CLayoutLogicBlock source;
    fillBlock(source, "12 OR 14", "from source", 1);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    source.SetImage(picture);

    CLayoutResetLogicBlock target;
    fillBlock(target, "20", "kept", 0);
    target.SetUserCode(QStringLiteral("RL9"));
    target.SetPLC(5, 0);
    target.CopyInfo(&source, Flags::CopyAll);
    EXPECT_EQ(tokensOf(target.GetLogicExp()), tokensOf(source.GetLogicExp()));
    EXPECT_EQ(target.GetCondition(), QStringLiteral("from source"));
    EXPECT_EQ(target.IsValid(), 1);
    EXPECT_EQ(target.GetDescription(), QStringLiteral("door logic"));
    ASSERT_TRUE(target.GetImage());
    EXPECT_EQ(target.GetImage()->pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(target.GetUserCode(), QStringLiteral("RL9"));
    EXPECT_EQ(target.GetPLC(), 5);

    // From another kind of element only the element information and picture come.
    CLayoutInputElement input;
    input.SetDescription(QStringLiteral("guard door"));
    input.SetUserCode(QStringLiteral("B1"));
    input.SetImage(picture);
    CLayoutLogicBlock fromInput;
    fillBlock(fromInput, "30", "own", 1);
    fromInput.CopyInfo(&input, Flags::CopyFunctionalDescription);
    EXPECT_EQ(fromInput.GetDescription(), QStringLiteral("guard door"));
    EXPECT_EQ(fromInput.GetUserCode(), QStringLiteral("LB1"));
    EXPECT_EQ(tokensOf(fromInput.GetLogicExp()), (Tokens{{1, "30"}}));
    EXPECT_EQ(fromInput.GetCondition(), QStringLiteral("own"));
    EXPECT_FALSE(fromInput.GetImage()) << "no picture without CopyImage";
    fromInput.CopyInfo(&input, Flags::CopyImage);
    EXPECT_TRUE(fromInput.GetImage());
    fromInput.CopyInfo(nullptr, Flags::CopyAll);
    EXPECT_EQ(fromInput.GetCondition(), QStringLiteral("own"));
}

} // namespace
