#pragma once

#include "layout/CLayoutObject.h"

#include <vector>

class CArchive;

class QPen;

namespace LayoutMatrixSpace {

// A free closed polygon drawn on the layout with a pen of the user's style, width and colour;
// the layout view edits it through its grip points, a centroid handle and a rubber band.
// Its box is always the bounds of its points (right and bottom exclusive, so the largest x
// and y are the box's right and bottom edges) and its centroid follows every change of them.
class CLayoutShape : public CLayoutObject
{
    QENTAR_DECLARE_SERIAL(CLayoutShape)

public:
    // What RecalculateGeometryParameters brings up to date.
    enum modOp { MoveByDelta = 0, BoundsOnly = 1, BoundsAndCentroid = 2 };

    CLayoutShape();
    // The points as SetGeometry takes them.
    CLayoutShape(const QPoint* points, int count);
    CLayoutShape(const CLayoutShape& source);
    CLayoutShape& operator=(const CLayoutShape& source);

    // After the object's level the object's class is recorded again, then the pen and the
    // points.
    void Serialize(CArchive& ar) override;
    // The object's members, then the pen and the points.
    int MapMembersOfClassToXML() override;
    // Box and centroid are worked out again from the points read.
    int ReadMembersFromXML(XMLNode* element = nullptr) override;
    // Inside the polygon; the tolerance is not used.
    int HitTest(const QPoint& point, float tolerance) const override;
    // The outline only, with the pen one unit wider than the border width.
    void Draw(QPainter* painter) override;
    // The box grown by what the border pen paints outside the outline.
    QRect GetPaintBounds() const override;
    // Moves the shape so that its centroid (truncated) lands on the point; 0 for an empty shape.
    int MoveTo(const QPoint& point) override;
    // The box is the bounds of the points: a new position moves the points, a new size
    // stretches them from the box's left or top edge. 0 for an empty shape, a size <= 0 or a
    // shape of no extent along that axis.
    int SetXPos(int x) override;
    int SetYPos(int y) override;
    int SetWidth(int width) override;
    int SetHeight(int height) override;

protected:
    // A 32-bit point count, then x and y of each point as signed 32-bit values.
    virtual void SerializeGeometry(CArchive& ar);

public:
    // A GDI pen style: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none.
    virtual void SetPen(int width, quint32 color, int style);
    // The outline inverted: drawn twice at the same place it leaves the picture as it was.
    // 0 for an empty shape.
    virtual int DrawShapeRubberBandPoly(QPainter* painter);
    // A green square of half-side size around each point, and with the centroid a red disc.
    virtual void DrawGripPoints(QPainter* painter, int withCentroid, int size);
    // A new copy; null when out of memory.
    virtual CLayoutShape* Duplicate() const;

    // Takes count points; 0 for none. Answers whether the centroid could be worked out (not
    // for fewer than 3 points), the box being set in any case.
    int SetGeometry(const QPoint* points, int count);
    const QPoint* GetGeometry() const { return m_points.data(); }
    int GetPointCount() const { return int(m_points.size()); }
    // Whether the point lies in the square of half-side tolerance around the centroid.
    int PointInCentroid(const QPoint& point, int tolerance) const;
    int GetBorderWidth() const { return m_borderWidth; }
    quint32 GetBorderColor() const { return m_borderColor; }
    int GetBorderStyle() const { return m_borderStyle; }
    float GetCentroidX() const { return m_centroidX; }
    float GetCentroidY() const { return m_centroidY; }

protected:
    // MoveByDelta with a delta moves centroid and box by it; BoundsOnly takes the box from the
    // points and leaves the centroid; anything else takes both from the points and answers
    // whether the centroid could be worked out.
    int RecalculateGeometryParameters(modOp operation, const QPoint* delta);
    // No points, centroid (0, 0) and an empty box.
    void DeleteGeometry();

private:
    QPen borderPen() const;
    int CalculateCentroid(float& x, float& y) const;
    // The centroid truncated as the grips and moves use it.
    QPoint centroidPoint() const;
    int moveBy(const QPoint& delta);
    // Every point's coordinate along the axis stretched from the box's edge to the new size.
    int stretchTo(Qt::Orientation axis, int size);

    int m_borderWidth = 0;
    quint32 m_borderColor = 0;
    int m_borderStyle = 0;
    float m_centroidX = 0;
    float m_centroidY = 0;
    std::vector<QPoint> m_points;
};

} // namespace LayoutMatrixSpace
