#include "PLTestObjects.h"

#include "ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace PLTestObjects;

namespace {

struct BlockCase
{
    const char* name;
    std::vector<BElement> elements;
    int mttfdResult;
    double mttfd; // 1 / sum(1 / MTTFd), by hand
    int dcResult;
    double dc; // sum(DC / MTTFd) / sum(1 / MTTFd), by hand
};

TEST(PLBlockInterface, BlockMTTFdAndDCFromElements)
{
    const BlockCase cases[] = {
        {"two elements", {element(A, 50, 99), element(A, 100, 60)}, 1, 100.0 / 3, 1, 2.58 / 0.03},
        {"a fault-excluded element adds nothing",
         {element(A, 50, 99), element(A, 100, 60), element(A, 10, 0, 1)}, 1, 100.0 / 3, 1, 86.0},
        {"all fault-excluded", {element(A, 50, 99, 1), element(A, 10, 60, 1)}, 1, Infinity, 0, 0.0},
        {"no elements keep what was stored", {}, 0, 3.0, 0, 0.0},
    };
    for (const BlockCase& c : cases) {
        Bloque b;
        for (const BElement& e : c.elements)
            b.AddElement(e);
        const std::vector<BElement*> elements = b.GetBlockElements(0);
        EXPECT_EQ(b.ComputeElementsMTTFd(elements), c.mttfdResult) << c.name;
        EXPECT_DOUBLE_EQ(b.GetMTTFd(), c.mttfd) << c.name;
        EXPECT_EQ(b.ComputeDCAvgFromElements(elements), c.dcResult) << c.name;
        EXPECT_DOUBLE_EQ(b.GetdDC(), c.dc) << c.name;
    }
}

// Parts of one DC give the block that DC exactly, in its band, whatever the MTTFd the weighting
// divides by (these leave the plain quotient an ulp below it).
TEST(PLBlockInterface, PartsOfOneDCGiveThatDC)
{
    for (const double mttfd : {31.9, 35.1, 38.7, 52.0}) {
        for (const double dc : {60.0, 90.0, 99.0}) {
            Bloque b = block(A, {element(A, mttfd, dc)});
            ASSERT_EQ(b.ComputeDCAvgFromElements(b.GetBlockElements(0)), 1);
            EXPECT_EQ(b.GetdDC(), dc) << mttfd << " years, DC " << dc;
        }
    }
}

TEST(PLBlockInterface, BlockFaultExclusion)
{
    Bloque excluded = block(A, {element(A, 50, 0, 1), element(A, 60, 0, 1)});
    EXPECT_EQ(excluded.IsFaultExclusion(excluded.GetBlockElements(0)), 1);
    excluded.SetMTTFdFrom(BlockMTTFdDirect);
    EXPECT_EQ(excluded.IsFaultExclusion(excluded.GetBlockElements(0)), 0) << "a direct MTTFd takes the block's flag";
    Bloque mixed = block(A, {element(A, 50, 0, 1), element(A, 60)});
    EXPECT_EQ(mixed.IsFaultExclusion(mixed.GetBlockElements(0)), 0);
    Bloque empty;
    empty.SetFaultExclusion(1);
    EXPECT_EQ(empty.IsFaultExclusion(empty.GetBlockElements(0)), 1);
}

// The answer a pass keeps must never be seen once its elements change outside that pass.
TEST(PLBlockInterface, AnExclusionKeptForAPassIsNeverSeenAfterIt)
{
    Bloque b = block(A, {element(A, 50, 0, 1), element(A, 60, 0, 1)});
    BElement& second = b.GetElementList().back();
    {
        const PLBlockInterface::RecalculationPass pass;
        EXPECT_EQ(b.ReCalculate(0), 0) << "nothing left that can fail gives no DC";
        EXPECT_EQ(b.IsFaultExclusion(0), 1);
        EXPECT_EQ(b.IsFaultExclusion(7), 1) << "another context is walked";
    }
    second.SetFaultExclusion(0);
    EXPECT_EQ(b.IsFaultExclusion(0), 0) << "outside a pass the elements are walked";
    {
        const PLBlockInterface::RecalculationPass pass;
        EXPECT_EQ(b.IsFaultExclusion(0), 0) << "a new pass keeps nothing of the last";
        second.SetFaultExclusion(1);
        {
            const PLBlockInterface::RecalculationPass inner;
            EXPECT_EQ(b.IsFaultExclusion(0), 1);
        }
        const Bloque copy(b);
        EXPECT_EQ(copy.IsFaultExclusion(0), 1) << "a copy walks its own elements";
        EXPECT_EQ(b.HasElements(0), 1);
    }
    EXPECT_EQ(b.IsFaultExclusion(0), 1);
    b.DeleteElements();
    EXPECT_EQ(b.HasElements(0), 0) << "outside a pass the elements are looked for";
    {
        const PLBlockInterface::RecalculationPass pass;
        EXPECT_EQ(b.HasElements(0), 0) << "a new pass keeps nothing of the last";
    }
}

// Blocks of MTTFd 100/3 (DC 86) and 200 (DC 90).
Channel twoBlockChannel()
{
    return channel({block(A, {element(A, 50, 99), element(A, 100, 60)}), block(QStringLiteral("B"), {element(A, 200, 90)})});
}

TEST(PLChannelInterface, ChannelMTTFdAndDCavg)
{
    Channel c = twoBlockChannel();
    EXPECT_EQ(c.ComputeMTTFd(Category3, 0), 1);
    EXPECT_DOUBLE_EQ(c.GetMTTFd(), 1.0 / 0.035);
    EXPECT_EQ(c.IsTrimmed(), 0);
    EXPECT_DOUBLE_EQ(c.ComputeDCAvg(0), (2.58 + 0.45) / 0.035);
}

struct TrimCase
{
    sbCategories category;
    int trimmed;
};

TEST(PLChannelInterface, ChannelAboveTheLimitIsTrimmedButStoredWhole)
{
    for (const TrimCase& c : {TrimCase{Category3, 1}, TrimCase{Category4, 0}, TrimCase{CategoryB, 1}}) {
        Channel ch = channel({block(A, {element(A, 150)})});
        EXPECT_EQ(ch.ComputeMTTFd(c.category, 0), 1);
        EXPECT_EQ(ch.GetMTTFd(), 150.0);
        EXPECT_EQ(ch.IsTrimmed(), c.trimmed) << c.category;
    }
}

TEST(PLChannelInterface, ChannelsWithoutAnythingThatCanFail)
{
    Channel excluded = channel({block(A, {element(A, 50, 90, 1)})});
    excluded.SetTrimmed(1);
    EXPECT_EQ(excluded.ComputeMTTFd(Category3, 0), 0);
    EXPECT_EQ(excluded.GetMTTFd(), 0.0);
    EXPECT_EQ(excluded.IsTrimmed(), 0);
    EXPECT_EQ(excluded.ComputeDCAvg(0), 0.0);

    Channel empty;
    EXPECT_EQ(empty.ComputeMTTFd(Category3, 0), 0);
    EXPECT_EQ(empty.GetMTTFd(), Channel::DefaultMTTFd) << "nothing stored";
    EXPECT_EQ(empty.ComputeDCAvg(0), 0.0);
    EXPECT_EQ(empty.GetFirstBlock(), nullptr);
}

// A direct DC of 0 refreshes the DC from the elements, but the sums take the direct 0.
TEST(PLChannelInterface, DirectDCOfZeroIsKept)
{
    Channel c = channel({block(A, {element(A, 50, 90)})});
    Bloque& b = c.GetBlockLst().front();
    b.SetDCFrom(BlockDCDirect);
    b.SetDirectDC(0);
    c.ComputeMTTFd(Category3, 0);
    EXPECT_EQ(c.ComputeDCAvg(0), 0.0);
    EXPECT_EQ(b.GetElementsDC(), 90.0);
}

TEST(PLChannelListTemplate, ElementsCountsAndFaultExclusion)
{
    Channel c = channel({block(A, {element(QStringLiteral("1"), 10), element(QStringLiteral("2"), 10)}),
                         block(A, {element(QStringLiteral("3"), 10), element(QStringLiteral("4"), 10),
                                   element(QStringLiteral("5"), 10)})});
    const std::vector<BElement*> elements = c.GetElements(0);
    ASSERT_EQ(elements.size(), 5u);
    EXPECT_EQ(elements.front()->GetName(), QStringLiteral("1"));
    EXPECT_EQ(elements.back()->GetName(), QStringLiteral("5"));
    EXPECT_EQ(c.GetElementCount(), 5);
    EXPECT_EQ(c.GetBlockCount(), 2);
    EXPECT_EQ(c.PropagateLayoutId(9), 5);
    EXPECT_EQ(c.GetElements(0)[3]->GetLayoutElementId(), 9);

    EXPECT_EQ(Channel().IsFaultExclusion(0), 1);
    Channel mixed = channel({block(A, {element(A, 10, 0, 1)}), block(A, {element(A, 10)})});
    EXPECT_EQ(mixed.IsFaultExclusion(0), 0);
    Channel excluded = channel({block(A, {element(A, 10, 0, 1)})});
    EXPECT_EQ(excluded.IsFaultExclusion(0), 1);
}

TEST(PLChannelListTemplate, NamedBlocksAndPositions)
{
    Channel c;
    const Channel::Position first = Channel::AddNamedBlockToChannel(c, QStringLiteral("Sensors"));
    EXPECT_EQ(Channel::AddNamedBlockToChannel(c, QStringLiteral("Sensors")), first);
    EXPECT_EQ(c.GetBlockCount(), 1);
    EXPECT_EQ(c.GetBlockByPos(first)->GetMTTFdFrom(), BlockMTTFdFromElements);
    Channel::AddNamedBlockToChannel(c, QStringLiteral("Logic"));
    EXPECT_EQ(c.GetBlockCount(), 2);
    Bloque* logic = c.GetBlockByPos(Channel::FindBlockByName(QStringLiteral("Logic"), c));
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(c.FindBlock(logic), std::next(c.GetBlockHeadPos()));
    EXPECT_EQ(Channel::FindBlockByName(QStringLiteral("Actuators"), c), c.NullPosition());
    Channel::Position position = c.GetBlockHeadPos();
    EXPECT_EQ(c.GetNextBlock(position)->GetName(), QStringLiteral("Sensors"));
    EXPECT_EQ(c.GetNextBlock(position)->GetName(), QStringLiteral("Logic"));
    EXPECT_EQ(position, c.NullPosition());
}

TEST(Bloque, EqualityCopyAndAssignment)
{
    Bloque two = block(A, {element(A, 10), element(A, 20)});
    Bloque three = block(A, {element(A, 10), element(A, 20), element(A, 30)});
    EXPECT_FALSE(two == three);
    EXPECT_TRUE(two == Bloque(two));

    Bloque source = two;
    source.SetName(QStringLiteral("Copied"));
    source.SetDCFrom(BlockDCFromMeasures);
    Bloque target = three;
    target = source;
    EXPECT_EQ(target.GetName(), QStringLiteral("Copied"));
    EXPECT_EQ(target.GetDCFrom(), BlockDCFromMeasures);
    EXPECT_EQ(target.GetElementCount(), 2);

    Bloque other = three;
    other.SetName(QStringLiteral("Data only"));
    const PLCommonBlockInterface& data = other;
    target = data;
    EXPECT_EQ(target.GetName(), QStringLiteral("Data only"));
    EXPECT_EQ(target.GetElementCount(), 2);
}

TEST(Bloque, ElementListOperations)
{
    Bloque b;
    EXPECT_EQ(b.AllElementsLinkedToLayout(), 1);
    std::vector<SBError> errors;
    EXPECT_EQ(b.VerifyComponents(errors, 0), 1);
    EXPECT_EQ(b.GetFirstElement(0), nullptr);

    const auto middle = b.AddElement(element(QStringLiteral("2"), 10));
    b.InsertBefore(middle, element(QStringLiteral("1"), 10));
    b.InsertAfter(middle, element(QStringLiteral("3"), 10));
    EXPECT_EQ(b.GetFirstElement(0)->GetName(), QStringLiteral("1"));
    EXPECT_EQ(b.GetElementByPos(b.GetTailPosition())->GetName(), QStringLiteral("3"));
    EXPECT_EQ(b.FindElement(b.GetElementByPos(middle)), middle);
    EXPECT_EQ(b.AllElementsLinkedToLayout(), 0);
    b.GetElementByPos(middle)->SetLayoutElementId(4);
    EXPECT_EQ(b.IsLayoutElementOnBl(4), 1);
    EXPECT_EQ(b.IsLayoutElementOnBl(5), 0);
    std::list<BElement*> listed;
    EXPECT_EQ(b.GetElementsLst(listed), 3u);
    EXPECT_EQ(b.DeleteElementByPos(middle), 1);
    EXPECT_EQ(b.GetElementCount(), 2);

    b.GetFirstElement(0)->SetMT(10);
    EXPECT_EQ(b.VerifyComponents(errors, 0), 0);
    EXPECT_EQ(b.GetElementByPos(b.GetTailPosition())->IsCorrect(), 1);
}

Bloque filledBlock()
{
    Bloque b = block(QStringLiteral("Valves"), {element(QStringLiteral("V1"), 40, 90), element(QStringLiteral("V2"), 80, 60)});
    b.SetDocumentation(QStringLiteral("doc"));
    b.SetReference(QStringLiteral("ref"));
    b.SetManufacturer(QStringLiteral("maker"));
    b.SetDCDocumentation(QStringLiteral("dc doc"));
    b.SetMTTFdFrom(BlockMTTFdDirect);
    b.SetDCFrom(BlockDCFromMeasures);
    b.SetMTTFdDirect(70);
    b.SetMTTFdFromElements(26.5);
    b.SetDFT(3.5);
    b.SetElementsDC(80);
    b.SetDirectDC(91);
    b.SetDCFromMeasures(92);
    b.SetFaultExclusion(1);
    b.SetMT(19);
    b.SetShortestMT(7);
    b.SetNotEnoughPL(QStringLiteral("note"));
    b.SetMeasureType(QStringLiteral("type"));
    b.SetMeasureDesc(QStringLiteral("desc"));
    b.SetMeasureDependsOn(QStringLiteral("dep"));
    b.SetMinDC(60);
    b.SetMaxDC(99);
    return b;
}

void expectSameBlock(const Bloque& read, const Bloque& written)
{
    EXPECT_TRUE(read == written);
    EXPECT_EQ(read.GetDocumentation(), written.GetDocumentation());
    EXPECT_EQ(read.GetDCDocumentation(), written.GetDCDocumentation());
    EXPECT_EQ(read.GetNotEnoughPL(), written.GetNotEnoughPL());
    EXPECT_EQ(read.GetMeasureType(), written.GetMeasureType());
    EXPECT_EQ(read.GetMeasureDesc(), written.GetMeasureDesc());
    EXPECT_EQ(read.GetMeasureDependsOn(), written.GetMeasureDependsOn());
}

TEST(Bloque, ArchiveRoundTrip)
{
    Bloque written = filledBlock();
    const QByteArray bytes = storedBytes([&](CArchive& ar) { written.Serialize(ar); });
    Bloque read = block(A, {element(A, 1)});
    loadBytes(bytes, [&](CArchive& ar) {
        read.Serialize(ar);
        return 0;
    });
    expectSameBlock(read, written);
}

TEST(PLChannelListTemplate, ArchiveForm)
{
    Channel written = channel({filledBlock(), block(A, {})});
    written.SetMTTFd(42.5);
    written.SetTest(1);
    written.SetTrimmed(1);
    quint64 size = 0;
    const QByteArray bytes = storedBytes([&](CArchive& ar) { size = written.SerializeWithSize(ar); });
    EXPECT_EQ(size, quint64(bytes.size()));
    EXPECT_EQ(bytes.left(16), hexBytes("02000000 0000000000404540 01000000"));
    Channel read = twoBlockChannel();
    loadBytes(bytes, [&](CArchive& ar) { return read.SerializeWithSize(ar); });
    ASSERT_EQ(read.GetBlockCount(), 2);
    expectSameBlock(read.GetBlockLst().front(), written.GetBlockLst().front());
    EXPECT_EQ(read.GetMTTFd(), 42.5);
    EXPECT_EQ(read.IsTestCh(), 1);
    EXPECT_EQ(read.IsTrimmed(), 0) << "not kept";

    Channel emptied = twoBlockChannel();
    loadBytes(hexBytes("00000000 0000000000004940 01000000"), [&](CArchive& ar) { return emptied.SerializeWithSize(ar); });
    EXPECT_EQ(emptied.IsEmpty(), 1);
    EXPECT_EQ(emptied.GetMTTFd(), 50.0);
    EXPECT_EQ(emptied.IsTestCh(), 1);

    // A count far beyond the bytes left reads what there is and fails.
    EXPECT_EQ(loadFailure(hexBytes("ffffff7f 0000000000004940 00000000"),
                          [](CArchive& ar) { Channel().SerializeWithSize(ar); }),
              CArchiveException::endOfFile);
}

} // namespace
