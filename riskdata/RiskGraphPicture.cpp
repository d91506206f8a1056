#include "riskdata/RiskGraphPicture.h"

#include "riskdata/RiskGraph.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace RisksAssessmentSpace {

namespace {

const QColor GraphBranchRed(210, 0, 0);
const QColor GraphLineGrey(90, 90, 90);
constexpr qreal GraphTop = 40;
constexpr qreal GraphBottom = 10;
constexpr qreal GraphTreeLeft = 24;
constexpr qreal GraphBoxWidth = 74;
constexpr qreal GraphBoxGap = 10;

// Where each graph puts its tree, its results and the titles of its columns.
struct RiskGraphStyle
{
    qreal treeRight;
    qreal resultLeft;
    const char* questionTitles[RiskGraph::QuestionCount];
    const char* resultTitle;
};

const RiskGraphStyle& styleOfRiskGraph(int norm)
{
    static const RiskGraphStyle iso{420, 452, {"S", "F", "P", ""}, "PLr"};
    static const RiskGraphStyle ansi{336, 392, {"Severity", "Exposure", "Avoidance", ""}, "Risk level"};
    static const RiskGraphStyle iec{330, 380, {"S", "F", "P", ""}, ""};
    return norm == RiskGraph::ISO13849 ? iso : norm == RiskGraph::ANSIRIA ? ansi : iec;
}

// The nodes placed: rows of final nodes (IEC 62061: of the nodes before the W boxes) down the
// picture, inner nodes between their children, each level of the tree in a column.
struct RiskGraphLayout
{
    std::map<int, QPointF> points;
    std::map<int, QRectF> boxes; // the W boxes
    std::map<int, int> depths;
    std::vector<int> rows;
    int maxDepth = 1;
    qreal rowHeight = 0;
};

bool isRiskGraphWBox(const RiskGraph::Graph& graph, const RiskGraph::Node& node)
{
    return node.path != 0 && graph.answer(node.answer)->question == RiskGraph::ProbabilityW;
}

qreal riskGraphColumnX(const RiskGraphLayout& layout, int norm, int depth)
{
    return GraphTreeLeft + depth * (styleOfRiskGraph(norm).treeRight - GraphTreeLeft) / layout.maxDepth;
}

RiskGraphLayout layOutRiskGraph(const RiskGraph::Graph& graph)
{
    RiskGraphLayout layout;
    for (const RiskGraph::Node& node : graph.nodes) {
        const int depth = node.path == 0 ? 0 : layout.depths[node.parent] + 1;
        layout.depths[node.path] = depth;
        if (isRiskGraphWBox(graph, node))
            continue;
        layout.maxDepth = std::max(layout.maxDepth, depth);
        const RiskGraph::Question next = graph.nextQuestion(node.path);
        if (node.path != 0 && (next == RiskGraph::QuestionCount || next == RiskGraph::ProbabilityW))
            layout.rows.push_back(node.path);
    }
    layout.rowHeight = (RiskGraphPicture::Height - GraphTop - GraphBottom) / qreal(layout.rows.size());
    const qreal resultLeft = styleOfRiskGraph(graph.norm).resultLeft;
    for (size_t row = 0; row < layout.rows.size(); ++row) {
        const int path = layout.rows[row];
        const qreal y = GraphTop + (qreal(row) + 0.5) * layout.rowHeight;
        layout.points[path] = QPointF(riskGraphColumnX(layout, graph.norm, layout.depths[path]), y);
        int column = 0;
        for (const RiskGraph::Node* box : graph.children(path))
            layout.boxes[box->path] = QRectF(resultLeft + column++ * (GraphBoxWidth + GraphBoxGap),
                                             y - layout.rowHeight / 2 + 4, GraphBoxWidth, layout.rowHeight - 8);
    }
    for (auto node = graph.nodes.rbegin(); node != graph.nodes.rend(); ++node) {
        if (isRiskGraphWBox(graph, *node) || layout.points.count(node->path))
            continue;
        const auto children = graph.children(node->path);
        const qreal y = (layout.points[children.front()->path].y() + layout.points[children.back()->path].y()) / 2;
        layout.points[node->path] = QPointF(riskGraphColumnX(layout, graph.norm, layout.depths[node->path]), y);
    }
    return layout;
}

// The node and the nodes before it, the start excluded.
std::set<int> riskGraphBranchOf(const RiskGraph::Graph& graph, int path)
{
    std::set<int> branch;
    for (const RiskGraph::Node* node = graph.node(path); node && node->path != 0; node = graph.node(node->parent))
        branch.insert(node->path);
    return branch;
}

QString riskGraphLevelText(int norm, const RiskGraph::Node& node)
{
    static const std::map<std::pair<int, int>, const char*> ansiRiskLevels{
        {{3, 1}, "NEGLIGIBLE"}, {{3, 2}, "LOW"}, {{4, 2}, "MEDIUM"}, {{4, 3}, "HIGH"}, {{5, 4}, "VERY HIGH"}};
    const QChar letter(char('a' + node.level - 1));
    if (norm == RiskGraph::ISO13849)
        return QStringLiteral("PLr %1").arg(letter);
    if (norm == RiskGraph::ANSIRIA) {
        const auto name = ansiRiskLevels.find({node.level, node.category});
        return QStringLiteral("%1   PLr %2, Cat. %3")
            .arg(QLatin1String(name == ansiRiskLevels.end() ? "" : name->second), QString(letter))
            .arg(node.category);
    }
    return node.level > 0 ? QStringLiteral("SIL %1").arg(node.level) : QStringLiteral("\u2013");
}

QFont riskGraphFont(qreal pixelSize, bool bold)
{
    QFont font;
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    return font;
}

QPen riskGraphPen(bool chosen)
{
    return chosen ? QPen(GraphBranchRed, 2.5) : QPen(GraphLineGrey, 1.2);
}

class RiskGraphPainter
{
public:
    RiskGraphPainter(QPainter& painter, const RiskGraph::Graph& graph, int path)
        : m_painter(painter), m_graph(graph), m_layout(layOutRiskGraph(graph)), m_branch(riskGraphBranchOf(graph, path)),
          m_path(path), m_style(styleOfRiskGraph(graph.norm))
    {
    }

    void paint()
    {
        m_painter.fillRect(QRectF(0, 0, RiskGraphPicture::Width, RiskGraphPicture::Height), Qt::white);
        paintTitles();
        // The chosen branch is drawn last, over the lines it crosses.
        for (const bool chosen : {false, true}) {
            paintEdges(chosen);
            paintResults(chosen);
        }
        paintDots();
        paintQuestionMark();
    }

private:
    bool chosen(int path) const { return m_branch.count(path) != 0; }

    void paintTitles()
    {
        m_painter.setPen(Qt::black);
        m_painter.setFont(riskGraphFont(13, true));
        std::map<int, RiskGraph::Question> columns;
        for (const RiskGraph::Node& node : m_graph.nodes)
            if (node.path != 0 && !isRiskGraphWBox(m_graph, node))
                columns[m_layout.depths.at(node.path)] = m_graph.answer(node.answer)->question;
        for (const auto& [depth, question] : columns)
            titleAt(riskGraphColumnX(m_layout, m_graph.norm, depth), QLatin1String(m_style.questionTitles[question]));
        if (*m_style.resultTitle)
            m_painter.drawText(QRectF(m_style.resultLeft, 8, 180, 22), Qt::AlignLeft | Qt::AlignVCenter,
                               QLatin1String(m_style.resultTitle));
        int column = 0;
        for (const RiskGraph::Answer& answer : m_graph.answers)
            if (answer.question == RiskGraph::ProbabilityW)
                titleAt(m_style.resultLeft + column++ * (GraphBoxWidth + GraphBoxGap) + GraphBoxWidth / 2,
                        QLatin1String(answer.label));
    }

    void titleAt(qreal x, const QString& text)
    {
        m_painter.drawText(QRectF(x - 60, 8, 120, 22), Qt::AlignCenter, text);
    }

    void paintEdges(bool onBranch)
    {
        m_painter.setFont(riskGraphFont(m_graph.norm == RiskGraph::ANSIRIA ? 10 : 12, false));
        for (const RiskGraph::Node& node : m_graph.nodes) {
            if (node.path == 0 || isRiskGraphWBox(m_graph, node) || chosen(node.path) != onBranch)
                continue;
            const QPointF from = m_layout.points.at(node.parent);
            const QPointF to = m_layout.points.at(node.path);
            m_painter.setPen(riskGraphPen(onBranch));
            m_painter.drawLine(from, to);
            m_painter.setPen(onBranch ? GraphBranchRed : QColor(Qt::black));
            const qreal width = to.x() - from.x() - 8;
            m_painter.drawText(QRectF(to.x() - 6 - width, to.y() - 17, width, 14), Qt::AlignRight | Qt::AlignBottom,
                               QLatin1String(m_graph.answer(node.answer)->label));
        }
    }

    void paintResults(bool onBranch)
    {
        for (const int row : m_layout.rows) {
            if (chosen(row) != onBranch)
                continue;
            const QPointF from = m_layout.points.at(row);
            m_painter.setPen(riskGraphPen(onBranch));
            m_painter.drawLine(from, QPointF(m_style.resultLeft - 6, from.y()));
            const auto boxes = m_graph.children(row);
            if (boxes.empty())
                resultText(*m_graph.node(row), QRectF(m_style.resultLeft, from.y() - 10, 230, 20), onBranch);
            for (const RiskGraph::Node* box : boxes)
                paintBox(*box);
        }
    }

    void paintBox(const RiskGraph::Node& box)
    {
        const QRectF area = m_layout.boxes.at(box.path);
        const bool boxChosen = box.path == m_path;
        m_painter.setPen(boxChosen ? QPen(GraphBranchRed, 3) : QPen(GraphLineGrey, 1));
        m_painter.setBrush(Qt::white);
        m_painter.drawRect(area);
        m_painter.setBrush(Qt::NoBrush);
        resultText(box, area.adjusted(4, 0, 0, 0), boxChosen);
    }

    void resultText(const RiskGraph::Node& node, const QRectF& area, bool red)
    {
        m_painter.setFont(riskGraphFont(13, red));
        m_painter.setPen(red ? GraphBranchRed : QColor(Qt::black));
        m_painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, riskGraphLevelText(m_graph.norm, node));
    }

    void paintDots()
    {
        m_painter.setPen(Qt::NoPen);
        for (const RiskGraph::Node& node : m_graph.nodes) {
            if (isRiskGraphWBox(m_graph, node))
                continue;
            const bool red = chosen(node.path);
            m_painter.setBrush(red ? GraphBranchRed : node.path == 0 ? QColor(Qt::black) : GraphLineGrey);
            const qreal radius = red || node.path == 0 ? 5 : 3.5;
            m_painter.drawEllipse(m_layout.points.at(node.path), radius, radius);
        }
        m_painter.setBrush(Qt::NoBrush);
    }

    void paintQuestionMark()
    {
        if (m_path == 0 || RiskGraph::IsFinalPath(m_graph.norm, m_path))
            return;
        const QPointF at = m_layout.points.at(m_path);
        m_painter.setPen(GraphBranchRed);
        m_painter.setFont(riskGraphFont(18, true));
        m_painter.drawText(QRectF(at.x() + 6, at.y() - 4, 20, 24), Qt::AlignLeft | Qt::AlignTop,
                           QStringLiteral("?"));
    }

    QPainter& m_painter;
    const RiskGraph::Graph& m_graph;
    const RiskGraphLayout m_layout;
    const std::set<int> m_branch;
    const int m_path;
    const RiskGraphStyle& m_style;
};

} // namespace

bool RiskGraphPicture::Draw(QPainter& painter, const QRectF& target, quint16 picture)
{
    int norm = 0;
    int path = 0;
    if (!RiskGraph::NodeOfPicture(picture, norm, path))
        return false;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / Width, target.height() / Height);
    RiskGraphPainter(painter, *RiskGraph::GraphOf(norm), path).paint();
    painter.restore();
    return true;
}

QImage RiskGraphPicture::Render(quint16 picture, const QSize& size)
{
    int norm = 0;
    int path = 0;
    if (!RiskGraph::NodeOfPicture(picture, norm, path) || size.isEmpty())
        return {};
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    Draw(painter, QRectF(QPointF(0, 0), QSizeF(size)), picture);
    return image;
}

QPointF RiskGraphPicture::MarkPoint(int norm, int path)
{
    const RiskGraph::Graph* graph = RiskGraph::GraphOf(norm);
    if (!graph || !graph->node(path))
        return {};
    const RiskGraphLayout layout = layOutRiskGraph(*graph);
    const auto box = layout.boxes.find(path);
    if (box != layout.boxes.end())
        return QPointF(box->second.left(), box->second.center().y());
    return layout.points.at(path);
}

} // namespace RisksAssessmentSpace
