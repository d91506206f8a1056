#include "RiskGraphFigures.h"
#include "riskdata/RiskGraph.h"
#include "riskdata/RiskGraphPicture.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <vector>

using RisksAssessmentSpace::RiskGraph;
using RisksAssessmentSpace::RiskGraphPicture;
using namespace RiskGraphFigures;

namespace {

int riskGraphPathOf(int norm, const std::array<int, 4>& a)
{
    return RiskGraph::ComputePath(norm, a[0], a[1], a[2], a[3]);
}

} // namespace

TEST(RiskGraphTest, EveryFinalPathGivesTheLevelOfTheFigure)
{
    std::map<int, std::set<int>> reached;
    for (const LevelCase& c : figureLevels()) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.norm).arg(QLatin1String(c.answers)).toStdString());
        const int path = riskGraphPathOf(c.norm, answersOf(c.norm, QLatin1String(c.answers)));
        EXPECT_TRUE(RiskGraph::IsFinalPath(c.norm, path)) << path;
        int category = 99;
        const int level = RiskGraph::ComputePLrFromPath(c.norm, path, category);
        EXPECT_EQ(levelName(c.norm, level), QLatin1String(c.level));
        EXPECT_EQ(category, c.norm == 2 ? 99 : c.category);
        reached[c.norm].insert(path);
    }
    // Every final node of each graph is one row of the table.
    for (int norm = 0; norm < 3; ++norm) {
        std::set<int> finals;
        for (const RiskGraph::Node& node : RiskGraph::GraphOf(norm)->nodes)
            if (RiskGraph::IsFinalPath(norm, node.path))
                finals.insert(node.path);
        EXPECT_EQ(reached[norm], finals) << norm;
    }
}

TEST(RiskGraphTest, AnswersGiveTheNodeTheyReach)
{
    const struct
    {
        int norm, s, f, p, w, path;
    } cases[] = {
        {0, 2, 4, 6, 0, 14}, {0, 1, 3, 0, 0, 2},   {0, 1, 0, 0, 0, 1},   {0, 1, 3, 7, 0, 0},   {0, 0, 0, 0, 0, 0},
        {0, 2, 0, 0, 0, 8},  {0, 2, 3, -1, 0, 9},  {0, 2, 4, 0, 0, 10},  {0, 1, 4, 5, 0, 6},   {0, 2, 3, 6, 9, 12},
        {0, 1, -1, 5, 0, 1}, {0, 3, 3, 5, 0, 0},   {0, -2, 0, 0, 0, 0},  {0, 1, 5, 5, 0, 0},   {0, 0, 3, 5, 0, 0},
        {1, 1, 5, 0, 0, 22}, {1, 3, 4, 6, 0, 28},  {1, 1, 4, 5, 0, 0},   {1, 1, 0, 0, 0, 15},  {1, 2, 0, 0, 0, 16},
        {1, 3, 0, 0, 0, 17}, {1, 1, 4, 0, 0, 18},  {1, 1, 4, 8, 0, 21},  {1, 1, 5, 7, 0, 22},  {1, 2, 4, 8, 0, 23},
        {1, 2, 5, 0, 0, 24}, {1, 2, 5, 6, 0, 25},  {1, 3, 5, -1, 0, 29}, {1, 3, 5, 8, 0, 32},  {1, 4, 4, 6, 0, 0},
        {2, 2, 6, 8, 9, 57}, {2, 3, 6, 0, 0, 43},  {2, 5, 5, 7, 9, 0},   {3, 1, 1, 1, 1, 0},   {2, 1, 0, 0, 0, 33},
        {2, 1, 5, 7, 10, 46}, {2, 2, 0, 0, 9, 34}, {2, 2, 5, 0, 9, 35},  {2, 2, 5, 7, 0, 36},  {2, 2, 5, 8, -1, 37},
        {2, 2, 6, 0, 11, 38}, {2, 2, 6, 7, 0, 39}, {2, 2, 6, 8, 0, 40},  {2, 3, 0, 0, 0, 41},  {2, 3, 5, 8, 0, 42},
        {2, 3, 6, 7, 11, 65}, {2, 4, 0, 0, 0, 44}, {2, 4, 6, 8, 10, 67}, {2, 2, 5, 7, 12, 0}, {2, 4, 0, 0, 5, 0},
        {-1, 1, 3, 5, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RiskGraph::ComputePath(c.norm, c.s, c.f, c.p, c.w), c.path)
            << c.norm << ": " << c.s << ' ' << c.f << ' ' << c.p << ' ' << c.w;
    EXPECT_EQ(RiskGraph::ComputePath13849(2, 4, 5), 13);
    EXPECT_EQ(RiskGraph::ComputePathANSIRIA(2, 5, 7), 26);
    EXPECT_EQ(RiskGraph::ComputePath62061(2, 6, 7, 11), 56);
}

TEST(RiskGraphTest, PathsHaveTheirPictures)
{
    const struct
    {
        int norm;
        std::vector<int> paths;
        std::vector<int> pictures;
    } graphs[] = {
        {0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
         {150, 151, 206, 207, 208, 209, 210, 211, 152, 155, 156, 157, 158, 159, 160}},
        {1, {0, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32},
         {339, 340, 347, 352, 341, 342, 343, 344, 345, 348, 349, 346, 350, 351, 353, 354, 355, 356, 357}},
        {2, {0, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57,
             58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68},
         {491, 490, 492, 493, 494, 495, 496, 499, 500, 498, 502, 501, 497, 466, 467, 468, 469, 470, 471,
          472, 473, 474, 475, 476, 477, 478, 479, 480, 481, 482, 483, 484, 485, 486, 487, 488, 489}},
    };
    for (const auto& graph : graphs) {
        ASSERT_EQ(graph.paths.size(), graph.pictures.size());
        ASSERT_EQ(graph.paths.size(), RiskGraph::GraphOf(graph.norm)->nodes.size());
        for (size_t i = 0; i < graph.paths.size(); ++i) {
            EXPECT_EQ(RiskGraph::GetResourceGraphForPath(graph.norm, graph.paths[i]), graph.pictures[i])
                << graph.norm << ": " << graph.paths[i];
            int norm = -1, path = -1;
            EXPECT_TRUE(RiskGraph::NodeOfPicture(quint16(graph.pictures[i]), norm, path));
            EXPECT_EQ(std::make_pair(norm, path), std::make_pair(graph.norm, graph.paths[i]));
        }
    }
    EXPECT_EQ(RiskGraph::GetResourceGraphForPath(0, 0), 150);
    EXPECT_EQ(RiskGraph::GetResourceGraphForPath(1, 14), 339);
    EXPECT_EQ(RiskGraph::GetResourceGraphForPath(2, 33), 490);
    EXPECT_EQ(RiskGraph::GetResourceGraphForPath(5, 1), 0);
    EXPECT_EQ(RiskGraph::GetResourceGraphForPath13849(69), 150);
    EXPECT_EQ(RiskGraph::GetResourceGraphForPathANSIRIA(19), 342);
    EXPECT_EQ(RiskGraph::GetResourceGraphForPath62061(-1), 491);
    int norm = 0, path = 0;
    EXPECT_FALSE(RiskGraph::NodeOfPicture(0, norm, path));
    EXPECT_FALSE(RiskGraph::NodeOfPicture(153, norm, path));
}

// A more severe class of any one answer (a higher id of the same question) never lowers the
// level, nor on ANSI/RIA the category, whatever the other answers are.
TEST(RiskGraphTest, AMoreSevereAnswerNeverLowersTheLevel)
{
    for (int norm = 0; norm < 3; ++norm) {
        const RiskGraph::Graph& graph = *RiskGraph::GraphOf(norm);
        std::array<std::vector<int>, 4> ids;
        for (const RiskGraph::Answer& answer : graph.answers)
            ids[answer.question].push_back(answer.id);
        if (ids[3].empty())
            ids[3].push_back(0);
        int compared = 0;
        for (int s : ids[0])
            for (int f : ids[1])
                for (int p : ids[2])
                    for (int w : ids[3]) {
                        const std::array<int, 4> base{s, f, p, w};
                        int baseCategory = 0;
                        const int baseLevel = RiskGraph::ComputePLrFromPath(norm, riskGraphPathOf(norm, base), baseCategory);
                        ASSERT_TRUE(RiskGraph::IsFinalPath(norm, riskGraphPathOf(norm, base)));
                        for (int question = 0; question < 4; ++question) {
                            std::array<int, 4> worse = base;
                            worse[question] += 1;
                            if (std::find(ids[question].begin(), ids[question].end(), worse[question])
                                == ids[question].end())
                                continue;
                            int category = 0;
                            const int level = RiskGraph::ComputePLrFromPath(norm, riskGraphPathOf(norm, worse), category);
                            EXPECT_GE(level, baseLevel) << norm << ": " << s << f << p << w << " question " << question;
                            EXPECT_GE(category, baseCategory) << norm << ": " << s << f << p << w;
                            ++compared;
                        }
                    }
        EXPECT_GT(compared, 0);
    }
}

TEST(RiskGraphTest, OnlyFinalPathsOfTheNormHaveALevel)
{
    int category = 7;
    EXPECT_EQ(RiskGraph::ComputePLrFromPath(1, 18, category), 0);
    EXPECT_EQ(category, 7) << "an open ANSI/RIA path leaves the category";
    EXPECT_EQ(RiskGraph::ComputePLrFromPath(0, 19, category), 0);
    EXPECT_EQ(category, 0) << "ISO 13849-1 has no category";
    category = 7;
    EXPECT_EQ(RiskGraph::ComputePLrFromPath(2, 14, category), 0);
    EXPECT_EQ(RiskGraph::ComputePLrFromPath(3, 14, category), 0);
    EXPECT_EQ(category, 7);
    EXPECT_FALSE(RiskGraph::IsFinalPath(1, 15));
    EXPECT_FALSE(RiskGraph::IsFinalPath(0, 0));
    EXPECT_TRUE(RiskGraph::IsFinalPath(2, 45));
    EXPECT_TRUE(RiskGraph::IsAskedOnBranch(2, 0, RiskGraph::Avoidance));
    EXPECT_FALSE(RiskGraph::IsAskedOnBranch(2, 41, RiskGraph::Avoidance));
    EXPECT_TRUE(RiskGraph::IsAskedOnBranch(2, 41, RiskGraph::ProbabilityW));
    EXPECT_FALSE(RiskGraph::IsAskedOnBranch(1, 22, RiskGraph::Avoidance));
    EXPECT_FALSE(RiskGraph::IsAskedOnBranch(0, 1, RiskGraph::ProbabilityW));
}

// Each picture marks its node and the nodes before it in red, and no other node.
TEST(RiskGraphTest, APictureShowsItsBranchInRed)
{
    for (int norm = 0; norm < 3; ++norm) {
        const RiskGraph::Graph& graph = *RiskGraph::GraphOf(norm);
        for (const RiskGraph::Node& shown : graph.nodes) {
            const QImage picture =
                RiskGraphPicture::Render(shown.picture, QSize(int(RiskGraphPicture::Width), int(RiskGraphPicture::Height)));
            ASSERT_FALSE(picture.isNull());
            std::set<int> branch;
            for (const RiskGraph::Node* node = &shown; node->path != 0; node = graph.node(node->parent))
                branch.insert(node->path);
            for (const RiskGraph::Node& node : graph.nodes) {
                const QPoint mark = RiskGraphPicture::MarkPoint(norm, node.path).toPoint();
                EXPECT_EQ(isBranchRed(picture.pixel(mark)), branch.count(node.path) != 0)
                    << "picture " << shown.picture << ", node " << node.path;
            }
        }
    }
    EXPECT_TRUE(RiskGraphPicture::Render(153, QSize(64, 40)).isNull());
    EXPECT_TRUE(RiskGraphPicture::MarkPoint(0, 15).isNull());
}
