#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>

class QPainter;

namespace RisksAssessmentSpace {

// The pictures of the risk graphs, drawn from the graphs' descriptions and named by the
// picture ids of RiskGraph: the whole graph with the branch of the picture's node in red, a red
// question mark at the next open question, and for IEC 62061 the chosen W box outlined in red.
// The screen control and the report draw the same pictures.
class RiskGraphPicture
{
public:
    // The picture's own units; drawing stretches them over the target.
    static constexpr qreal Width = 640;
    static constexpr qreal Height = 400;

    // Draws the picture over the whole target; false, and nothing drawn, for an id that no
    // graph uses.
    static bool Draw(QPainter& painter, const QRectF& target, quint16 picture);
    // The picture as an image of that size; a null image for an unknown id.
    static QImage Render(quint16 picture, const QSize& size);
    // Where the picture marks a node of the graph, in its own units: the centre of its dot,
    // or for a W box the middle of its left border; a null point for a node the graph lacks.
    static QPointF MarkPoint(int norm, int path);
};

} // namespace RisksAssessmentSpace
