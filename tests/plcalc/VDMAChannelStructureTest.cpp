#include "PLTestObjects.h"

#include "plcalc/CCFMeasure.h"
#include "plcalc/CVDMAToPLObj.h"
#include "plcalc/Subsistema.h"

#include <gtest/gtest.h>

using namespace PLTestObjects;

namespace {

constexpr long LayoutId = 7;
constexpr long SecondLayoutId = 12;
const QString NotEnough = QStringLiteral("PL d at most");

BElement sensor()
{
    return element(QStringLiteral("Sensor"), 40.0, 90.0);
}

// The elements of each block of a channel, by layout id; every block must be a "BL01"
// taking MTTFd and DC from its elements.
std::vector<std::vector<long>> layoutIds(SCanal& channel)
{
    std::vector<std::vector<long>> blocks;
    for (PLBlockInterface* b : channel.ToVectorOfBlockInterfaces()) {
        const auto& bl = static_cast<Bloque&>(*b);
        EXPECT_EQ(bl.GetName(), QStringLiteral("BL01"));
        EXPECT_EQ(bl.GetMTTFdFrom(), BlockMTTFdFromElements);
        EXPECT_EQ(bl.GetDCFrom(), BlockDCFromElements);
        std::vector<long> ids;
        for (const BElement* e : bl.GetBlockElements(0))
            ids.push_back(e->GetLayoutElementId());
        blocks.push_back(ids);
    }
    return blocks;
}

using ChannelBlocks = std::vector<std::vector<long>>;

TEST(VDMAChannelStructure, ChannelsByCategoryAndRedundancy)
{
    const struct {
        sbCategories category;
        redundancyGeneration redundancy;
        long secondLayoutId;
        bool built;
        ChannelBlocks first;
        ChannelBlocks second; // the test channel in category 2
    } cases[] = {
        {CategoryB, 0, SecondLayoutId, true, {{LayoutId}}, {}},
        {Category1, 1, SecondLayoutId, true, {{LayoutId}}, {}},
        {Category2, 1, SecondLayoutId, true, {{LayoutId}}, {}},
        {Category3, 0, -1, true, {{LayoutId}}, {{LayoutId}}},
        {Category4, 0, SecondLayoutId, true, {{LayoutId}}, {{LayoutId}}},
        {Category3, 1, SecondLayoutId, true, {{LayoutId}}, {{SecondLayoutId}}},
        {Category4, 2, SecondLayoutId, true, {{LayoutId}}, {{SecondLayoutId}}},
        {Category3, 1, -1, true, {{LayoutId}}, {{}}},
        {Category4, 3, SecondLayoutId, true, {{LayoutId}}, {{}}},
        {Category4, -1, SecondLayoutId, true, {{LayoutId}}, {{}}},
        {9, 0, SecondLayoutId, true, {{LayoutId}}, {}},
        {-1, 0, SecondLayoutId, true, {{LayoutId}}, {}},
        {5, 0, SecondLayoutId, false, {}, {}},
    };
    PLCommonDCData secondDC;
    secondDC.SetDirectDC(60.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "category " << c.category << " redundancy " << c.redundancy << " second "
                                        << c.secondLayoutId);
        Subsistema s;
        s.SetCategory(c.category);
        BElement e = sensor();
        EXPECT_EQ(CVDMAToPLObj::CreateFromSbAndElement(LayoutId, s, e, c.redundancy, c.secondLayoutId, &secondDC,
                                                       NotEnough, false),
                  c.built);
        EXPECT_EQ(e.GetLayoutElementId(), c.built ? LayoutId : BElement::NoLayoutElement);
        EXPECT_EQ(layoutIds(s.GetFirstCanal()), c.first);
        EXPECT_EQ(layoutIds(s.GetSecondCanal()), c.second);
        if (c.category == Category2) {
            EXPECT_TRUE(s.GetTestCanal().IsEmpty());
        }

        // The first channel holds the element itself; a second layout element's copy takes the given DC.
        if (!c.first.empty()) {
            EXPECT_EQ(*s.GetFirstCanal().GetFirstBlock()->GetBlockElements(0).front(), e);
        }
        if (!c.second.empty() && !c.second.front().empty()) {
            const BElement& redundant = *s.GetSecondCanal().GetFirstBlock()->GetBlockElements(0).front();
            const bool copy = redundant.GetLayoutElementId() == SecondLayoutId;
            EXPECT_EQ(redundant.GetName(), e.GetName());
            EXPECT_EQ(redundant.GetMTTFdDirect(), e.GetMTTFdDirect());
            EXPECT_EQ(redundant.GetDirectDC(), copy ? 60.0 : 90.0);
            EXPECT_EQ(redundant.GetNotEnoughPL(), copy ? NotEnough : QString());
        }
    }
}

TEST(VDMAChannelStructure, NullDCKeepsTheElementsDC)
{
    Subsistema s;
    s.SetCategory(Category3);
    BElement e = sensor();
    ASSERT_TRUE(CVDMAToPLObj::CreateFromSbAndElement(LayoutId, s, e, 2, SecondLayoutId, nullptr, NotEnough, false));
    const BElement& redundant = *s.GetSecondCanal().GetFirstBlock()->GetBlockElements(0).front();
    EXPECT_EQ(redundant.GetLayoutElementId(), SecondLayoutId);
    EXPECT_EQ(redundant.GetDirectDC(), 90.0);
    EXPECT_EQ(redundant.GetNotEnoughPL(), NotEnough);
}

TEST(VDMAChannelStructure, SourcesAndRequirements)
{
    const struct {
        sbPLFrom plFrom;
        bool fill;
        std::array<quint8, 6> requirements;
    } cases[] = {
        {PLFromCategory, true, {1, 1, 1, 1, 0, 1}},
        {PLFromCategory, false, {0, 0, 0, 0, 0, 0}},
        {PLDirect, true, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "PL from " << c.plFrom << " fill " << c.fill);
        Subsistema s;
        s.SetCategory(Category4);
        s.SetPLFrom(c.plFrom);
        s.SetMTTFdFrom(MTTFdDirect);
        s.SetDCFrom(DCDirect);
        for (int i = 0; i < 6; ++i)
            s.SetRequeriment(i, 1);
        BElement e = sensor();
        ASSERT_TRUE(CVDMAToPLObj::CreateFromSbAndElement(LayoutId, s, e, 0, -1, nullptr, QString(), c.fill));
        EXPECT_EQ(s.GetMTTFdFrom(), MTTFdFromChannels);
        EXPECT_EQ(s.GetDCFrom(), DCFromChannels);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(s.GetRequeriment(i), c.requirements[size_t(i)]) << "requirement " << i;
    }
}

TEST(VDMAChannelStructure, ReplacesTheArchitectureAndLooksUpFromTheNewOne)
{
    Subsistema s;
    s.SetCategory(Category3);
    s.GetFirstCanal().AddBlock(block(QStringLiteral("old"), {element(A, 100.0, 99.0), element(A, 100.0, 99.0)}));
    s.GetSecondCanal().AddBlock(block(QStringLiteral("old"), {element(A, 100.0, 99.0)}));
    s.GetTestCanal().AddBlock(block(QStringLiteral("old test"), {element(A, 100.0, 99.0)}));
    s.AddMeasure(CCFMeasure(QStringLiteral("Separation"), QStringLiteral("cables apart"), 15.0));
    s.SetChannelsMTTFd(100.0);
    s.SetChannelsDCAvg(99.0);
    s.SetCorrect(1);

    BElement e = element(QStringLiteral("Switch"), 20.0, 90.0);
    ASSERT_TRUE(CVDMAToPLObj::CreateFromSbAndElement(LayoutId, s, e, 0, -1, nullptr, QString(), true));
    EXPECT_EQ(layoutIds(s.GetFirstCanal()), ChannelBlocks{{LayoutId}});
    EXPECT_EQ(layoutIds(s.GetSecondCanal()), ChannelBlocks{{LayoutId}});
    EXPECT_TRUE(s.GetTestCanal().IsEmpty());
    EXPECT_EQ(s.GetMeasuresCount(), 0);
    // Two equal channels of one element each: the element's MTTFd and DC.
    EXPECT_DOUBLE_EQ(s.GetChannelsMTTFd(), 20.0);
    EXPECT_DOUBLE_EQ(s.GetChDCAvg(), 90.0);
    EXPECT_GT(s.GetChannelsPFh(), 0.0);
    EXPECT_EQ(std::as_const(s).GetPL(), PLCommonSubsystemData::ComputePLfromPFh(s.GetChannelsPFh()));
    EXPECT_EQ(s.IsCorrect(), 1);
}

TEST(VDMAChannelStructure, AnUnusedChannelKeepsNothingOfTheOldArchitecture)
{
    Subsistema s;
    s.SetCategory(9);
    s.GetFirstCanal().AddBlock(block(QStringLiteral("old"), {element(A, 50.0)}));
    s.GetTestCanal().AddBlock(block(QStringLiteral("old test"), {element(A, 50.0)}));
    BElement e = sensor();
    ASSERT_TRUE(CVDMAToPLObj::CreateFromSbAndElement(LayoutId, s, e, 0, -1, nullptr, QString(), false));
    EXPECT_EQ(layoutIds(s.GetFirstCanal()), ChannelBlocks{{LayoutId}});
    EXPECT_TRUE(s.GetTestCanal().IsEmpty());
}

TEST(VDMAChannelStructure, NoPLMarksTheSubsystemNotCorrect)
{
    Subsistema s;
    s.SetCategory(Category2);
    s.SetChannelsMTTFd(50.0);
    s.SetChannelsPFh(1e-7);
    s.SetCorrect(1);
    // Below the tables' lowest MTTFd.
    BElement e = element(QStringLiteral("Worn"), 2.0, 90.0);
    ASSERT_TRUE(CVDMAToPLObj::CreateFromSbAndElement(LayoutId, s, e, 0, -1, nullptr, QString(), false));
    EXPECT_EQ(std::as_const(s).GetPL(), NoPL);
    EXPECT_EQ(s.GetChannelsPFh(), 0.0);
    EXPECT_EQ(s.IsCorrect(), 0);
}

} // namespace
