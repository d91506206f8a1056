#pragma once

#include <QtGlobal>

#include <vector>

namespace RisksAssessmentSpace {

// The three risk graphs that give a measure or a safety function its required level: ISO
// 13849-1 (PLr a-e), ANSI/RIA (PLr c-e with a category 1-4) and IEC 62061 (SIL 1-4, read on
// the risk graph of IEC 61508-5 with W1 the slightest probability). Each graph is one
// description of nodes, from which the path numbers, the levels and the pictures all come.
// Answer ids are those of the language database's category-path tables; 0 and -1 mean not
// answered.
class RiskGraph
{
public:
    enum Norm : int { ISO13849 = 0, ANSIRIA = 1, IEC62061 = 2 };
    // The questions in the order they are asked.
    enum Question : int { Severity = 0, Frequency = 1, Avoidance = 2, ProbabilityW = 3, QuestionCount = 4 };

    struct Answer
    {
        int id;
        Question question;
        const char* label; // as the picture prints it
    };
    // A node of the graph; path 0 is the start, where nothing is answered yet.
    struct Node
    {
        int path;
        int parent;
        int answer; // the answer id that leads here from the parent
        quint16 picture;
        int level;    // on a final node: 1-5 (PLr a-e) or SIL 1-4; 0 for none
        int category; // ANSI/RIA only
    };
    struct Graph
    {
        Norm norm;
        std::vector<Answer> answers;
        std::vector<Node> nodes; // parents before children, children in the order drawn
        const Answer* answer(int id) const;
        const Node* node(int path) const;
        std::vector<const Node*> children(int path) const;
        // The question the node's children answer; QuestionCount for a final node.
        Question nextQuestion(int path) const;
    };

    // The graph of the norm set; null for any other value.
    static const Graph* GraphOf(int norm);
    // The graph and path a picture shows; false for an id no graph uses.
    static bool NodeOfPicture(quint16 picture, int& norm, int& path);
    // Whether a stored answer is one: not answered (0, -1) or an answer of one of the graphs,
    // whichever the norm set was when it was chosen.
    static bool IsStoredAnswer(int id);

    // The node the answers reach: a final node when every question of the branch is answered,
    // else the node where the first unanswered question starts (0 with nothing answered).
    // Questions the branch does not ask are ignored; an id that answers none of the graph's
    // questions in its place gives 0.
    static int ComputePath(int norm, int severity, int frequency, int avoidance, int probabilityW);
    static int ComputePath13849(int s, int f, int p);
    static int ComputePathANSIRIA(int s, int e, int a);
    static int ComputePath62061(int s, int f, int p, int w);

    // The picture of the path; a path the graph does not have shows the graph's blank picture,
    // a norm outside 0-2 none (0).
    static quint16 GetResourceGraphForPath(int norm, int path);
    static quint16 GetResourceGraphForPath13849(int path);
    static quint16 GetResourceGraphForPathANSIRIA(int path);
    static quint16 GetResourceGraphForPath62061(int path);

    static bool IsFinalPath(int norm, int path);
    // Whether the question is still to be asked somewhere on the branch below the node.
    static bool IsAskedOnBranch(int norm, int path, Question question);
    // The level of a final path (0 for any other path or norm). ISO 13849-1 sets the category
    // to 0, ANSI/RIA to the path's category on a final path; otherwise it is left as it was.
    static int ComputePLrFromPath(int norm, int path, int& category);
};

} // namespace RisksAssessmentSpace
