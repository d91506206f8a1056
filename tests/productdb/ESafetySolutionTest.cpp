#include "productdb/catalog/ESafetySolution.h"

#include <gtest/gtest.h>

using ESDCatalogData::ESafetySolution;

TEST(ESafetySolutionTest, ANewSolutionGivesItsPLDirectlyAndHasNoChannels)
{
    ESafetySolution solution;
    EXPECT_TRUE(solution.IsPLDirect());
    EXPECT_EQ(solution.IsPLPFhBinded(), 1);
    EXPECT_EQ(solution.HasPLData(), 1);
    EXPECT_EQ(solution.GetIECType(), 0);
    EXPECT_EQ(solution.GetFirstChannel(), nullptr);
    EXPECT_EQ(solution.GetSecondChannel(), nullptr);
    EXPECT_EQ(solution.GetTestChannel(), nullptr);
    EXPECT_TRUE(solution.IsEmptyArchitecture());
    EXPECT_TRUE(solution.GetElements(0).empty());

    const ESafetySolution full(QStringLiteral("STO"), QStringLiteral("Safe torque off"), 'd', 88, ESafetySolution::Safety,
                               PerformanceLevelCalculation::Category3, 2e-8, 1e-4);
    EXPECT_EQ(full.GetName(), QStringLiteral("STO"));
    EXPECT_EQ(full.GetDocumentation(), QStringLiteral("Safe torque off"));
    EXPECT_EQ(full.GetPL(), 'd');
    EXPECT_EQ(full.GetCategory(), PerformanceLevelCalculation::Category3);
    EXPECT_DOUBLE_EQ(full.GetDirectPFh(), 2e-8);
    EXPECT_DOUBLE_EQ(full.GetPFDd(), 1e-4);
    EXPECT_TRUE(full.IsPLDirect());
    EXPECT_EQ(full.IsSafety(), 1);
    EXPECT_EQ(full.IsInput(), 0);
}

TEST(ESafetySolutionTest, TheElementTypeFollowsTheKindUnlessOneIsStored)
{
    const struct
    {
        ESafetySolution::essType type;
        elementDbTypes stored;
        elementDbTypes expected;
    } cases[] = {
        {ESafetySolution::Input, -1, 14},  {ESafetySolution::Output, 0, 13},  {ESafetySolution::Reset, -1, 21},
        {ESafetySolution::Safety, -1, 0},  {ESafetySolution::Mechanical, -1, 0}, {ESafetySolution::Input, 55, 55},
        {ESafetySolution::Reset, 7, 7},
    };
    for (const auto& c : cases) {
        ESafetySolution solution;
        solution.SetType(c.type);
        solution.SetQentarType(c.stored);
        EXPECT_EQ(solution.GetQentarType(), c.expected) << c.type << " " << c.stored;
    }
}
