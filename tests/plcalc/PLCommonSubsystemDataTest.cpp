#include "plcalc/PLCommonSubsystemData.h"
#include "plcalc/PLWarningTexts.h"
#include "platform/MfcCollections.h"

#include <gtest/gtest.h>

#include <utility>

using namespace PerformanceLevelCalculation;

namespace {

struct PLCase
{
    const char* name;
    sbPLFrom from;
    int bound;
    const char* directText;
    int faultExclusion;
    char expected;
    char stored; // the member afterwards
};

// Computed PFH 2.5e-6 ('c'), direct PFH 5e-8 ('e'), category 2, stored PL 'x' before.
TEST(PLCommonSubsystemData, WorkingThePLOut)
{
    const PLCase cases[] = {
        {"computed", PLFromCategory, 0, "a", 0, 'c', 'c'},
        {"direct, bound to the PFH", PLDirect, 1, "a", 0, 'e', 'e'},
        {"direct text", PLDirect, 0, "d", 0, 'd', 'd'},
        {"direct text N follows the tables", PLDirect, 0, "N", 0, 'c', 'c'},
        {"direct text n follows the tables", PLDirect, 0, "no", 0, 'c', 'c'},
        {"direct text - follows the tables", PLDirect, 0, "-", 0, 'c', 'c'},
        {"empty direct text", PLDirect, 0, "", 0, '-', '-'},
        {"fault exclusion", PLFromCategory, 0, "a", 1, 'd', 'd'},
        {"fault exclusion wins over a direct PL", PLDirect, 1, "a", 1, 'd', 'd'},
        {"unknown source", 2, 0, "a", 0, '-', 'x'},
    };
    for (const PLCase& c : cases) {
        PLCommonSubsystemData data;
        data.SetCategory(Category2);
        data.SetChannelsPFh(2.5e-6);
        data.SetDirectPFh(5e-8);
        data.SetPLFrom(c.from);
        data.EnablePLPFhBind(c.bound);
        data.SetPLDirectNoBind(QString::fromLatin1(c.directText));
        data.SetFaultExclusion(c.faultExclusion);
        data.SetPL('x');
        EXPECT_EQ(data.GetPL(), c.expected) << c.name;
        EXPECT_EQ(std::as_const(data).GetPL(), c.faultExclusion || c.from > 1 ? c.expected : c.stored) << c.name;
    }
}

struct FaultExclusionCase
{
    sbCategories category;
    char pl;
};

TEST(PLCommonSubsystemData, FaultExclusionGivesTheCategorysLetterAndNoPFH)
{
    const FaultExclusionCase cases[] = {{CategoryB, 'b'}, {Category1, 'c'}, {Category2, 'd'},
                                        {Category3, 'e'}, {Category4, 'e'}, {7, '-'}};
    for (const FaultExclusionCase& c : cases) {
        PLCommonSubsystemData data;
        data.SetCategory(c.category);
        data.SetFaultExclusion(1);
        data.SetChannelsPFh(4e-6);
        EXPECT_EQ(std::as_const(data).GetPL(), c.pl) << c.category;
        EXPECT_EQ(data.GetPFh(), 0.0);
        EXPECT_EQ(data.GetFIT(), 0.0);
    }
}

TEST(PLCommonSubsystemData, PFHFITAndT10dBySource)
{
    PLCommonSubsystemData data;
    data.SetChannelsPFh(2.5e-7);
    data.SetDirectPFh(4e-8);
    data.SetT10d(12.5);
    EXPECT_EQ(data.GetPFh(), 2.5e-7);
    EXPECT_DOUBLE_EQ(data.GetFIT(), 250.0);
    EXPECT_EQ(data.GetT10d(), 12.5);
    data.SetPLFrom(PLDirect);
    EXPECT_EQ(data.GetPFh(), 4e-8);
    EXPECT_EQ(data.GetT10d(), 0.0);
    data.SetPLFrom(3);
    EXPECT_EQ(data.GetPFh(), 0.0);
}

struct ArchitectureCase
{
    sbCategories category;
    int channels;
    int testLevel;
    char letter;
};

TEST(PLCommonSubsystemData, ArchitectureByCategory)
{
    const ArchitectureCase cases[] = {{CategoryB, 1, 0, 'B'}, {Category1, 1, 0, '1'}, {Category2, 1, 2, '2'},
                                      {Category3, 2, 1, '3'}, {Category4, 2, 3, '4'}, {5, 2, 0, '-'},
                                      {-1, 2, 0, '-'}};
    for (const ArchitectureCase& c : cases) {
        PLCommonSubsystemData data;
        data.SetCategory(c.category);
        EXPECT_EQ(data.GetRequiredChannels(), c.channels) << c.category;
        EXPECT_EQ(data.GetRequiredTestLvl(), c.testLevel) << c.category;
        EXPECT_EQ(data.GetCategoryAsChar(), c.letter) << c.category;
    }
}

struct FillCase
{
    int category;
    int result;
    std::array<quint8, 8> flags;
};

TEST(PLCommonSubsystemData, RequirementsACategoryDemands)
{
    const FillCase cases[] = {
        {0, 1, {1, 0, 0, 0, 0, 0, 0, 0}}, {1, 1, {1, 1, 1, 0, 0, 0, 0, 0}}, {2, 1, {1, 1, 1, 0, 1, 0, 0, 0}},
        {3, 1, {1, 1, 1, 1, 0, 0, 0, 0}}, {4, 1, {1, 1, 1, 1, 0, 1, 0, 0}}, {-1, 0, {}},
        {9, 0, {}},                       {7, 1, {}},
    };
    for (const FillCase& c : cases) {
        PLCommonSubsystemData data;
        data.SetRequeriment(6, 1);
        EXPECT_EQ(data.FillCategoryRequeriments(c.category), c.result) << c.category;
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(data.GetRequeriment(i), c.flags[size_t(i)]) << c.category << " flag " << i;
    }
}

TEST(PLCommonSubsystemData, RequirementIndexesOutsideTheFlags)
{
    PLCommonSubsystemData data;
    data.SetRequeriment(8, 1);
    data.SetRequeriment(-1, 1);
    EXPECT_EQ(data.GetRequeriment(8), 0);
    EXPECT_EQ(data.GetRequeriment(-1), 0);
    const quint8 flags[8] = {1, 0, 1, 0, 1, 0, 1, 1};
    data.CopyRequeriments(flags);
    data.CopyRequeriments(nullptr);
    EXPECT_EQ(std::vector<quint8>(data.GetRequeriments(), data.GetRequeriments() + 8),
              std::vector<quint8>(flags, flags + 8));
    EXPECT_EQ(data.IsDemandRateLowCat2(), 0);
    data.ClearCategoryRequeriments();
    EXPECT_EQ(data.IsDemandRateLowCat2(), 1);
}

struct CheckCase
{
    const char* name;
    sbCategories category;
    std::array<quint8, 6> flags;
    int (PLCommonSubsystemData::*check)(std::vector<SBError>&) const;
    int result;
    std::vector<int> texts;
};

TEST(PLCommonSubsystemData, RequirementChecks)
{
    const CheckCase cases[] = {
        {"B met", CategoryB, {1, 0, 0, 0, 0, 0}, &PLCommonSubsystemData::CheckReqCatB, 1, {}},
        {"B missing", CategoryB, {0, 1, 1, 1, 1, 1}, &PLCommonSubsystemData::CheckReqCatB, 0, {18}},
        {"1 missing both", Category1, {}, &PLCommonSubsystemData::CheckReqCat1, 0, {19, 20}},
        {"1 in category 3 ignores components", Category3, {}, &PLCommonSubsystemData::CheckReqCat1, 0, {19}},
        {"1 in category 2 met", Category2, {0, 1, 0, 0, 0, 0}, &PLCommonSubsystemData::CheckReqCat1, 1, {}},
        {"2 missing", Category2, {1, 1, 1, 1, 0, 1}, &PLCommonSubsystemData::CheckReqCat2, 0, {21}},
        {"3 missing", Category3, {1, 1, 1, 0, 1, 1}, &PLCommonSubsystemData::CheckReqCat3, 0, {22}},
        {"4 missing", Category4, {1, 1, 1, 1, 1, 0}, &PLCommonSubsystemData::CheckReqCat4, 0, {23}},
        {"4 met", Category4, {0, 0, 0, 0, 0, 1}, &PLCommonSubsystemData::CheckReqCat4, 1, {}},
    };
    for (const CheckCase& c : cases) {
        PLCommonSubsystemData data;
        data.SetName(QStringLiteral("Door switch"));
        data.SetCategory(c.category);
        for (int i = 0; i < 6; ++i)
            data.SetRequeriment(i, c.flags[size_t(i)]);
        std::vector<SBError> errors{SBError(1, QStringLiteral("earlier"))};
        EXPECT_EQ((data.*c.check)(errors), c.result) << c.name;
        ASSERT_EQ(errors.size(), c.texts.size() + 1) << c.name;
        for (size_t i = 0; i < c.texts.size(); ++i) {
            EXPECT_EQ(errors[i + 1].level, 0) << c.name;
            EXPECT_EQ(errors[i + 1].text, PLWarningTexts::Text(c.texts[i]).replace("%s", "Door switch")) << c.name;
        }
    }
}

TEST(PLCommonSubsystemData, CopyTakesEverythingAndTheNameOnRequest)
{
    PLCommonSubsystemData source;
    source.SetName(QStringLiteral("Light curtain"));
    source.SetReference(QStringLiteral("LC-4"));
    source.SetCategory(Category4);
    source.SetDirectDCAvg(99.5);
    source.SetDCFrom(DCDirect);
    source.SetCCFFrom(CCFFromMeasures);
    source.SetMeasuresCCF(80);
    source.AddMeasure(CCFMeasure(QStringLiteral("Separation"), QStringLiteral("Cables apart"), 15));
    source.SetPLDirectNoBind(QStringLiteral("e"));
    source.SetNop(3600);
    source.SetRequeriment(SingleFault, 1);

    PLCommonSubsystemData target;
    target.SetName(QStringLiteral("Kept"));
    target.CustomCopy(source, 0);
    EXPECT_EQ(target.GetName(), QStringLiteral("Kept"));
    EXPECT_EQ(target.GetReference(), QStringLiteral("LC-4"));
    EXPECT_EQ(target.GetCategory(), Category4);
    EXPECT_EQ(target.GetDCAvg(), 99.5);
    EXPECT_EQ(target.GetCCF(), 80.0);
    EXPECT_EQ(target.GetPLDirectNoBind(), QStringLiteral("e"));
    EXPECT_EQ(target.GetNop(), 3600u);
    EXPECT_EQ(target.GetRequeriment(SingleFault), 1);
    ASSERT_EQ(target.GetMeasuresCount(), 1);
    EXPECT_NE(target.GetMeasureAt(0), source.GetMeasureAt(0));
    EXPECT_EQ(target.GetMeasureAt(0)->GetDescription(), QStringLiteral("Cables apart"));

    const PLCommonSubsystemData copy(source);
    EXPECT_EQ(copy.GetName(), QStringLiteral("Light curtain"));
    target = target;
    EXPECT_EQ(target.GetMeasuresCount(), 1);
}

TEST(PLCommonSubsystemData, ConstructedFromCCFMeasures)
{
    CObArray measures;
    measures.Add(new CCFMeasure(QStringLiteral("A"), QString(), 15));
    measures.Add(nullptr);
    measures.Add(new CCFMeasure(QStringLiteral("B"), QString(), 25));
    const PLCommonSubsystemData fromMeasures(CCFFromMeasures, 99, measures);
    EXPECT_EQ(fromMeasures.GetMeasuresCount(), 2);
    EXPECT_EQ(fromMeasures.GetMeasuresCCF(), 40.0);
    EXPECT_EQ(fromMeasures.GetDirectCCF(), 0.0);
    EXPECT_EQ(fromMeasures.GetCCFFrom(), CCFFromDirect);

    const PLCommonSubsystemData direct(CCFFromDirect, 70, measures);
    EXPECT_EQ(direct.GetDirectCCF(), 70.0);
    EXPECT_EQ(direct.GetMeasuresCount(), 0);
}

} // namespace
