#pragma once

#include "platform/MetafileObjectTable.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include <optional>
#include <vector>

class QPainter;

// The drawing state a metafile's records change, as Windows keeps it for a device context,
// played onto a QPainter: mapping mode, window and viewport, world transform, selected pen,
// brush and font, colours and modes, the current position, an open path and the clip.
// Coordinates given to it are logical; the page and world transforms take them to the
// metafile's device units, and deviceToPainter from there to the painter.
class MetafileDeviceContext
{
public:
    enum MapMode { Text = 1, LoMetric, HiMetric, LoEnglish, HiEnglish, Twips, Isotropic, Anisotropic };
    enum class ArcKind { Arc, ArcTo, Chord, Pie };
    // How a new clip combines with the present one.
    enum ClipMode { And = 1, Or, Xor, Diff, Copy };
    static constexpr int MaxSavedStates = 256;

    // devicePixelsPerMm: the size of a device unit, for the metric and English mapping modes.
    MetafileDeviceContext(QPainter& painter, const QTransform& deviceToPainter, const QSizeF& devicePixelsPerMm);
    ~MetafileDeviceContext();
    MetafileDeviceContext(const MetafileDeviceContext&) = delete;
    MetafileDeviceContext& operator=(const MetafileDeviceContext&) = delete;

    void setMapMode(int mode);
    void setWindowOrg(const QPointF& origin) { m_state.windowOrg = origin; }
    void setWindowExt(const QSizeF& extent) { m_state.windowExt = extent; }
    void setViewportOrg(const QPointF& origin) { m_state.viewportOrg = origin; }
    void setViewportExt(const QSizeF& extent) { m_state.viewportExt = extent; }
    void setWorldTransform(const QTransform& transform) { m_state.world = transform; }
    // Mode 1 resets, 2 applies the transform before the present one, 3 after it, 4 replaces it.
    void modifyWorldTransform(const QTransform& transform, quint32 mode);

    // False when the nesting bound is reached, which only a damaged file does.
    bool save();
    // A negative which counts back from the last save, a positive one names a save by number.
    void restore(int which);

    void setBackgroundMode(int mode) { m_state.opaqueBackground = mode == 2; }
    void setBackgroundColour(const QColor& colour) { m_state.backgroundColour = colour; }
    void setTextColour(const QColor& colour) { m_state.textColour = colour; }
    void setTextAlign(quint32 align) { m_state.textAlign = align; }
    void setPolyFillMode(int mode) { m_state.fillRule = mode == 2 ? Qt::WindingFill : Qt::OddEvenFill; }
    void setArcDirection(int direction) { m_state.clockwise = direction == 2; }

    MetafileObjectTable& objects() { return m_objects; }
    // Stock objects are numbered from stockBase on.
    void selectObject(quint32 index, quint32 stockBase);
    void select(const MetafileObject& object);

    void moveTo(const QPointF& point);
    void lineTo(const QPointF& point);
    void polyline(const QPolygonF& points, bool fromCurrentPosition);
    void polyBezier(const QPolygonF& points, bool fromCurrentPosition);
    void polyPolygon(const QList<QPolygonF>& polygons, bool closed);
    void rectangle(const QRectF& box);
    void roundRect(const QRectF& box, const QSizeF& corner);
    void ellipse(const QRectF& box);
    void arc(ArcKind kind, const QRectF& box, const QPointF& start, const QPointF& end);
    // Options: 2 fills box with the background colour, 4 clips the text to it.
    void text(const QPointF& reference, const QString& text, quint32 options, const QRectF& box);
    // Draws source (in the picture's pixels) of the picture into the logical rectangle target.
    void bitmap(const QRectF& target, const QImage& picture, const QRectF& source, quint32 rasterOperation);
    // A block transfer without a source: the brush, black or white over target.
    void patternBlt(const QRectF& target, quint32 rasterOperation);

    void beginPath();
    void endPath() { m_state.pathOpen = false; }
    void abortPath();
    void closeFigure();
    void fillPath() { drawPath(true, false); }
    void strokePath() { drawPath(false, true); }
    void strokeAndFillPath() { drawPath(true, true); }
    void selectClipPath(int mode);

    void intersectClipRect(const QRectF& box) { combineClip(logicalToPainter().map(rectPath(box)), And); }
    void excludeClipRect(const QRectF& box) { combineClip(logicalToPainter().map(rectPath(box)), Diff); }
    // Rectangles in device units; an empty list with Copy removes the clip.
    void selectClipRegion(const QList<QRectF>& rectangles, int mode);

private:
    struct State
    {
        int mapMode = Text;
        QPointF windowOrg, viewportOrg;
        QSizeF windowExt{1, 1}, viewportExt{1, 1};
        QTransform world;
        QPen pen;
        QBrush brush;
        MetafileObject font;
        QColor textColour = Qt::black;
        QColor backgroundColour = Qt::white;
        bool opaqueBackground = true;
        quint32 textAlign = 0;
        Qt::FillRule fillRule = Qt::OddEvenFill;
        bool clockwise = false;
        QPointF position;
        QPainterPath path;
        bool pathOpen = false;
        std::optional<QPainterPath> clip; // in the painter's device coordinates; none: no clip
    };

    QTransform pageTransform() const;
    QTransform logicalToPainter() const { return m_state.world * pageTransform() * m_deviceToPainter; }
    static QPainterPath rectPath(const QRectF& box);
    struct ArcSpan
    {
        QRectF ellipse;
        qreal from = 0, sweep = 0; // degrees, counter-clockwise
    };
    ArcSpan arcSpan(const QRectF& box, const QPointF& start, const QPointF& end) const;

    // Adds the figure to the open path, or draws it filled with the brush and outlined.
    void draw(const QPainterPath& figure, bool fill);
    // Continues the figure from the current position with add, in the open path or as a
    // line drawn, and moves the current position to its end.
    template <class Add>
    void extendFigure(Add add);
    void drawPath(bool fill, bool stroke);
    void paint(QPainterPath figure, bool fill, bool stroke);
    void combineClip(const QPainterPath& area, int mode);
    void applyClip();

    QPainter& m_painter;
    QTransform m_deviceToPainter;
    QSizeF m_devicePixelsPerMm;
    std::optional<QPainterPath> m_callerClip;
    MetafileObjectTable m_objects;
    State m_state;
    std::vector<State> m_saved;
};
