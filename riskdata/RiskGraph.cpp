#include "riskdata/RiskGraph.h"

#include <algorithm>
#include <array>

namespace RisksAssessmentSpace {

namespace {

using RiskQuestion = RiskGraph::Question;

const RiskGraph::Graph& isoRiskGraph()
{
    static const RiskGraph::Graph graph{
        RiskGraph::ISO13849,
        {{1, RiskQuestion::Severity, "S1"}, {2, RiskQuestion::Severity, "S2"}, {3, RiskQuestion::Frequency, "F1"}, {4, RiskQuestion::Frequency, "F2"},
         {5, RiskQuestion::Avoidance, "P1"}, {6, RiskQuestion::Avoidance, "P2"}},
        {
            {0, -1, 0, 150, 0, 0},
            {1, 0, 1, 151, 0, 0},
            {2, 1, 3, 206, 0, 0},
            {4, 2, 5, 208, 1, 0},
            {5, 2, 6, 209, 2, 0},
            {3, 1, 4, 207, 0, 0},
            {6, 3, 5, 210, 2, 0},
            {7, 3, 6, 211, 3, 0},
            {8, 0, 2, 152, 0, 0},
            {9, 8, 3, 155, 0, 0},
            {11, 9, 5, 157, 3, 0},
            {12, 9, 6, 158, 4, 0},
            {10, 8, 4, 156, 0, 0},
            {13, 10, 5, 159, 4, 0},
            {14, 10, 6, 160, 5, 0},
        }};
    return graph;
}

const RiskGraph::Graph& ansiRiskGraph()
{
    static const RiskGraph::Graph graph{
        RiskGraph::ANSIRIA,
        {{1, RiskQuestion::Severity, "S1 - Minor"}, {2, RiskQuestion::Severity, "S2 - Moderate"}, {3, RiskQuestion::Severity, "S3 - Serious"},
         {4, RiskQuestion::Frequency, "E1 - Low"}, {5, RiskQuestion::Frequency, "E2 - High"}, {6, RiskQuestion::Avoidance, "A1 - Likely"},
         {7, RiskQuestion::Avoidance, "A2 - Not Likely"}, {8, RiskQuestion::Avoidance, "A3 - Not Possible"}},
        {
            {0, -1, 0, 339, 0, 0},
            {15, 0, 1, 340, 0, 0},
            {18, 15, 4, 341, 0, 0},
            {19, 18, 6, 342, 3, 1},
            {20, 18, 7, 343, 3, 2},
            {21, 18, 8, 344, 3, 2},
            {22, 15, 5, 345, 3, 2},
            {16, 0, 2, 347, 0, 0},
            {23, 16, 4, 348, 4, 2},
            {24, 16, 5, 349, 0, 0},
            {25, 24, 6, 346, 4, 2},
            {26, 24, 7, 350, 4, 3},
            {27, 24, 8, 351, 4, 3},
            {17, 0, 3, 352, 0, 0},
            {28, 17, 4, 353, 4, 3},
            {29, 17, 5, 354, 0, 0},
            {30, 29, 6, 355, 4, 3},
            {31, 29, 7, 356, 4, 3},
            {32, 29, 8, 357, 5, 4},
        }};
    return graph;
}

// The SIL of each W box, W1 to W3, from the slightest probability of the unwanted occurrence
// to the highest; 0 is a box that asks for no SIL. On S2 the boxes are the rows of the IEC
// 61508-5 graph: F1 P1 is X2; F1 P2 and F2 P1 are both X3, the one step above X2; F2 P2 is X4.
// S3 is not asked the avoidance and S4 neither the frequency nor the avoidance: their boxes are
// those of the worst answer left out, or higher, X6's "a single system is not enough" being SIL 4.
const RiskGraph::Graph& iecRiskGraph()
{
    static const RiskGraph::Graph graph{
        RiskGraph::IEC62061,
        {{1, RiskQuestion::Severity, "S1"}, {2, RiskQuestion::Severity, "S2"}, {3, RiskQuestion::Severity, "S3"}, {4, RiskQuestion::Severity, "S4"},
         {5, RiskQuestion::Frequency, "F1"}, {6, RiskQuestion::Frequency, "F2"}, {7, RiskQuestion::Avoidance, "P1"}, {8, RiskQuestion::Avoidance, "P2"},
         {9, RiskQuestion::ProbabilityW, "W1"}, {10, RiskQuestion::ProbabilityW, "W2"}, {11, RiskQuestion::ProbabilityW, "W3"}},
        {
            {0, -1, 0, 491, 0, 0},
            {33, 0, 1, 490, 0, 0},
            {45, 33, 9, 466, 0, 0},
            {46, 33, 10, 467, 0, 0},
            {47, 33, 11, 468, 0, 0},
            {34, 0, 2, 492, 0, 0},
            {35, 34, 5, 493, 0, 0},
            {36, 35, 7, 494, 0, 0},
            {48, 36, 9, 469, 0, 0},
            {49, 36, 10, 470, 0, 0},
            {50, 36, 11, 471, 1, 0},
            {37, 35, 8, 495, 0, 0},
            {51, 37, 9, 472, 0, 0},
            {52, 37, 10, 473, 1, 0},
            {53, 37, 11, 474, 2, 0},
            {38, 34, 6, 496, 0, 0},
            {39, 38, 7, 499, 0, 0},
            {54, 39, 9, 475, 0, 0},
            {55, 39, 10, 476, 1, 0},
            {56, 39, 11, 477, 2, 0},
            {40, 38, 8, 500, 0, 0},
            {57, 40, 9, 478, 1, 0},
            {58, 40, 10, 479, 2, 0},
            {59, 40, 11, 480, 3, 0},
            {41, 0, 3, 498, 0, 0},
            {42, 41, 5, 502, 0, 0},
            {60, 42, 9, 481, 2, 0},
            {61, 42, 10, 482, 3, 0},
            {62, 42, 11, 483, 3, 0},
            {43, 41, 6, 501, 0, 0},
            {63, 43, 9, 484, 3, 0},
            {64, 43, 10, 485, 3, 0},
            {65, 43, 11, 486, 4, 0},
            {44, 0, 4, 497, 0, 0},
            {66, 44, 9, 487, 3, 0},
            {67, 44, 10, 488, 4, 0},
            {68, 44, 11, 489, 4, 0},
        }};
    return graph;
}

bool isUnansweredRiskAnswer(int id)
{
    return id == 0 || id == -1;
}

int walkRiskGraph(const RiskGraph::Graph& graph, const std::array<int, RiskGraph::QuestionCount>& answers)
{
    for (int question = 0; question < RiskGraph::QuestionCount; ++question) {
        const int id = answers[question];
        if (isUnansweredRiskAnswer(id))
            continue;
        const RiskGraph::Answer* answer = graph.answer(id);
        if (!answer || answer->question != question)
            return 0;
    }
    int path = 0;
    for (;;) {
        const RiskGraph::Question next = graph.nextQuestion(path);
        if (next == RiskGraph::QuestionCount || isUnansweredRiskAnswer(answers[next]))
            return path;
        const auto children = graph.children(path);
        const auto child = std::find_if(children.begin(), children.end(),
                                        [&](const RiskGraph::Node* node) { return node->answer == answers[next]; });
        if (child == children.end())
            return 0;
        path = (*child)->path;
    }
}

} // namespace

const RiskGraph::Answer* RiskGraph::Graph::answer(int id) const
{
    const auto found = std::find_if(answers.begin(), answers.end(), [id](const Answer& a) { return a.id == id; });
    return found == answers.end() ? nullptr : &*found;
}

const RiskGraph::Node* RiskGraph::Graph::node(int path) const
{
    const auto found = std::find_if(nodes.begin(), nodes.end(), [path](const Node& n) { return n.path == path; });
    return found == nodes.end() ? nullptr : &*found;
}

std::vector<const RiskGraph::Node*> RiskGraph::Graph::children(int path) const
{
    std::vector<const Node*> found;
    for (const Node& candidate : nodes)
        if (candidate.parent == path)
            found.push_back(&candidate);
    return found;
}

RiskGraph::Question RiskGraph::Graph::nextQuestion(int path) const
{
    for (const Node& candidate : nodes)
        if (candidate.parent == path)
            return answer(candidate.answer)->question;
    return QuestionCount;
}

const RiskGraph::Graph* RiskGraph::GraphOf(int norm)
{
    switch (norm) {
    case ISO13849: return &isoRiskGraph();
    case ANSIRIA: return &ansiRiskGraph();
    case IEC62061: return &iecRiskGraph();
    default: return nullptr;
    }
}

bool RiskGraph::IsStoredAnswer(int id)
{
    if (isUnansweredRiskAnswer(id))
        return true;
    for (int norm = ISO13849; norm <= IEC62061; ++norm)
        if (GraphOf(norm)->answer(id))
            return true;
    return false;
}

bool RiskGraph::NodeOfPicture(quint16 picture, int& norm, int& path)
{
    for (int candidate = ISO13849; candidate <= IEC62061; ++candidate)
        for (const Node& node : GraphOf(candidate)->nodes)
            if (node.picture == picture && picture != 0) {
                norm = candidate;
                path = node.path;
                return true;
            }
    return false;
}

int RiskGraph::ComputePath(int norm, int severity, int frequency, int avoidance, int probabilityW)
{
    switch (norm) {
    case ISO13849: return ComputePath13849(severity, frequency, avoidance);
    case ANSIRIA: return ComputePathANSIRIA(severity, frequency, avoidance);
    case IEC62061: return ComputePath62061(severity, frequency, avoidance, probabilityW);
    default: return 0;
    }
}

int RiskGraph::ComputePath13849(int s, int f, int p)
{
    return walkRiskGraph(isoRiskGraph(), {s, f, p, 0});
}

int RiskGraph::ComputePathANSIRIA(int s, int e, int a)
{
    return walkRiskGraph(ansiRiskGraph(), {s, e, a, 0});
}

int RiskGraph::ComputePath62061(int s, int f, int p, int w)
{
    return walkRiskGraph(iecRiskGraph(), {s, f, p, w});
}

quint16 RiskGraph::GetResourceGraphForPath(int norm, int path)
{
    const Graph* graph = GraphOf(norm);
    if (!graph)
        return 0;
    const Node* node = graph->node(path);
    return node ? node->picture : graph->node(0)->picture;
}

quint16 RiskGraph::GetResourceGraphForPath13849(int path)
{
    return GetResourceGraphForPath(ISO13849, path);
}

quint16 RiskGraph::GetResourceGraphForPathANSIRIA(int path)
{
    return GetResourceGraphForPath(ANSIRIA, path);
}

quint16 RiskGraph::GetResourceGraphForPath62061(int path)
{
    return GetResourceGraphForPath(IEC62061, path);
}

bool RiskGraph::IsFinalPath(int norm, int path)
{
    const Graph* graph = GraphOf(norm);
    return graph && path > 0 && graph->node(path) && graph->nextQuestion(path) == QuestionCount;
}

bool RiskGraph::IsAskedOnBranch(int norm, int path, Question question)
{
    const Graph* graph = GraphOf(norm);
    if (!graph || !graph->node(path))
        return false;
    for (const Node* child : graph->children(path))
        if (graph->answer(child->answer)->question == question || IsAskedOnBranch(norm, child->path, question))
            return true;
    return false;
}

int RiskGraph::ComputePLrFromPath(int norm, int path, int& category)
{
    if (norm == ISO13849)
        category = 0;
    if (!IsFinalPath(norm, path))
        return 0;
    const Node* node = GraphOf(norm)->node(path);
    if (norm == ANSIRIA)
        category = node->category;
    return node->level;
}

} // namespace RisksAssessmentSpace
