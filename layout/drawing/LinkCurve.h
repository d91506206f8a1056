#pragma once

#include <QPainterPath>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QTransform>

#include <array>
#include <vector>

class QPainter;

namespace LayoutMatrixSpace {

// A link's curve between its end points, flattened once for as long as the ends stay: the
// points the hit tests measure against and the box that holds it, in layout units; and, for
// the painter's transform of its last drawing, the line steps the raster engine would cut the
// curve into for a pen thinner than a pixel, drawn as one polyline, and the strokes of them that
// leave the pixels of a box (its source) as they stand.
class LinkCurve
{
public:
    // The start point as the ends' left and top, the end point as their right and bottom; a
    // feedback link's ends reach out sideways. Flattens again only when these change.
    void Follow(const QRect& ends, bool feedback);
    // Forgets the curve: no points until the next Follow.
    void Clear();

    // The curve flattened in layout units, rounded to whole units.
    const std::vector<QPoint>& Points() const { return m_points; }
    // The box of the control points, which holds the whole curve.
    static QRect HullBox(const QRect& ends, bool feedback);

    // Strokes the curve in the painter's pen.
    void Draw(QPainter& painter) const;
    // Strokes the curve in the painter's pen and leaves the box's pixels as they stand, as a clip
    // that leaves the box out would. False, with nothing drawn, where only such a clip can: a
    // pen the raster engine does not stroke thin or not in an opaque colour drawn over, or
    // another engine.
    bool DrawLeavingOut(QPainter& painter, const QRect& box) const;

    // The device pixels a clip that leaves the box out under the transform spares: those whose
    // centres lie in the box, a centre on an edge going with the box at its right and bottom.
    static QRect SparedPixels(const QTransform& toDevice, const QRect& box);

private:
    // One stroke of the steps, or of their first ones, kept to a device rectangle; none for the
    // whole device.
    struct Stroke
    {
        QRect clip;
        QPainterPath steps;
    };

    // The line steps for a pen that the raster engine strokes thin under this transform.
    const QPainterPath& deviceSteps(const QTransform& transform) const;
    // A stroke for each of the pieces that the steps reach, each step reaching the rectangle given.
    static std::vector<Stroke> piecesStrokes(const QPainterPath& steps, const std::vector<QRect>& reaches,
                                             const std::array<QRect, 4>& pieces);
    // The strokes that draw the steps of the transform but for the spared pixels.
    const std::vector<Stroke>& strokesSparing(const QTransform& transform, const QRect& spared) const;
    void strokeSteps(QPainter& painter, const QPen& devicePen, const std::vector<Stroke>& strokes) const;

    QRect m_ends;
    bool m_feedback = false;
    bool m_followed = false;
    QPainterPath m_path;
    std::vector<QPoint> m_points;
    mutable QTransform m_stepsTransform;
    mutable QPainterPath m_steps;
    mutable bool m_hasSteps = false;
    // For the steps above and the spared pixels of their last drawing.
    mutable QRect m_spared;
    mutable std::vector<Stroke> m_strokes;
    mutable bool m_hasStrokes = false;
};

} // namespace LayoutMatrixSpace
