#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <optional>

class QImage;
class QPainter;

// Drawing routines that the layout objects share. They draw in layout units (0.1 mm, y up)
// through the painter's transform, bring text and pictures out upright, and give the painter
// back as they found it.
namespace LayoutMatrixSpace {

// The box between these edges, in either order: a box's right and bottom are exclusive.
inline QRect BoxEdges(int left, int top, int right, int bottom)
{
    return QRect(std::min(left, right), std::min(top, bottom), std::abs(right - left), std::abs(bottom - top));
}

inline int BoxRight(const QRect& box)
{
    return box.x() + box.width();
}

// The upper edge on screen.
inline int BoxBottom(const QRect& box)
{
    return box.y() + box.height();
}

// The light curtain's symbol: two posts joined by four beams along the box's longer side. A
// post takes that side divided by the divisor, at least 3 units; nothing is drawn when the
// other side is 2 units or less.
void DrawBeamBarrierSymbol(QPainter* painter, const QRect& box, int divisor, int beamPenWidth, bool grey);

class DevicePixelCache;
class UprightTextLayout;

// Text upright in the box, placed by the Qt alignment and text flags and cut at the box; the
// font's size is in layout units (LayoutFont). A single line (Qt::TextSingleLine) that is drawn
// again and again keeps its layout in the given one.
void DrawUprightText(QPainter* painter, const QRect& box, const QString& text, const QFont& font, quint32 color,
                     int flags, UprightTextLayout* layout = nullptr);

// A picture stretched upright into the box, smoothly; where it is transparent (an element
// picture's see-through copy) what lies beneath stays. Given a cache, its pixels are put back
// from there while the picture, the box and the painter's scale stay.
void DrawTransparentBitmap(QPainter* painter, const QRect& box, const QImage& picture,
                           DevicePixelCache* pixels = nullptr);

// The box filled with the background and the text centred in it, cut at the box; with frame3D
// the box gets the label's light and dark edges. Nothing without a font. The text keeps its
// layout in the given one, as DrawUprightText.
void DrawLabelText(QPainter* painter, const QRect& box, const QString& text, const QFont* font, quint32 textColor,
                   quint32 background, int frame3D, UprightTextLayout* layout = nullptr);

// As a label box, framed in one colour.
void DrawTextBox(QPainter* painter, const QRect& box, const QString& text, const QFont& font, quint32 textColor,
                 quint32 background, quint32 frameColor, UprightTextLayout* layout = nullptr);

// A box's raised frame: the edges at its left and at its y (its lower edge on screen) in the
// first colour, those at its right and upper edge in the second, one unit wide.
void Draw3dRect(QPainter* painter, const QRect& box, quint32 leftAndTop, quint32 rightAndBottom);

// A box filled and outlined one unit wide inside its edges; with no fill only the outline.
void DrawOutlinedBox(QPainter* painter, const QRect& box, quint32 outlineColor, std::optional<quint32> fillColor);

// A picture of that size made as large as fits in the target, keeping its proportions and
// centred along the other side; relative to (0, 0). A picture or target without area fills the
// whole target.
QRect FitRectKeepingAspect(const QRect& target, int imageWidth, int imageHeight);

// The font sized to its character height in layout units (LayoutFontHeight).
QFont LayoutFont(const QFont& font);

// A font size in points as layout units (254/72 units a point).
int PointsInLayoutUnits(qreal points);

} // namespace LayoutMatrixSpace
