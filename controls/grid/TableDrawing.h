#pragma once

#include <QRect>
#include <QString>
#include <QtGlobal>

class QFont;
class QFontMetrics;
class QPainter;

namespace CustomUICtrls {

// Text layout flags as tables store them (the DrawText values).
enum TableTextFormat : quint32
{
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
    DT_EXPANDTABS = 0x40,
    DT_NOCLIP = 0x100,
    DT_EXTERNALLEADING = 0x200,
    DT_CALCRECT = 0x400,
    DT_NOPREFIX = 0x800,
    DT_EDITCONTROL = 0x2000,
};

enum TableGradientMode
{
    GRADIENT_FILL_RECT_H = 0,
    GRADIENT_FILL_RECT_V = 1,
};

// Cell rectangles are handled by their edges, right and bottom exclusive.
inline int RectRight(const QRect& rect) { return rect.x() + rect.width(); }
inline int RectBottom(const QRect& rect) { return rect.y() + rect.height(); }
// An edge crossing its opposite gives an empty rectangle.
inline QRect RectLTRB(int left, int top, int right, int bottom) { return QRect(left, top, right - left, bottom - top); }

// The Qt text flags of stored layout flags.
int QtTextFlags(quint32 format);
// Line breaks as Qt lays them out: CR LF and lone CR become LF.
QString TableLayoutText(const QString& text);
// The box the text takes when laid out from rect's top-left corner within rect's width.
QRect MeasureTableText(const QFontMetrics& metrics, const QRect& rect, const QString& text, quint32 format);
void DrawTableText(QPainter& painter, const QRect& rect, const QString& text, quint32 format);
// The widest line of the text in the font, lines cut at every CR and LF, in whole pixels that
// hold it; 0 for an empty text.
int WidestTextLine(const QFont& font, const QString& text);

// Each channel moved the fraction of the way towards 255, truncated.
quint32 LightenColor(quint32 color, float factor);
// Each channel moved the fraction of the way towards 0, truncated.
quint32 DarkenColor(quint32 color, float factor);
// A gradient from colour at the top-left to the lightened colour at the bottom-right.
bool FillGradientRect(QPainter* painter, const QRect& rect, quint32 color, float factor, int mode);
// The colour blended over the rectangle with a constant alpha of 255.
bool AlphaFillRect(QPainter* painter, int left, int top, int right, int bottom, quint32 color, quint8 alpha);
// The largest rectangle of the aspect width : height centred in in.
void FitRectKeepAspect(QRect& out, const QRect& in, int width, int height);
// Alignment bits of GetAlignedSquareRect.
enum SquareAlign : unsigned
{
    SquareHCenter = 1,
    SquareRight = 2,
    SquareVCenter = 4,
    SquareBottom = 8,
};
// A square of side size placed in in (side size / 2 when in is too small for it).
void GetAlignedSquareRect(QRect& out, const QRect& in, int margin, int size, unsigned align);
// The text turned by degrees about the rectangle's centre; -90 reads from bottom to top.
void DrawRotatedText(QPainter& painter, const QRect& rect, double degrees, const QString& text, quint32 format);

} // namespace CustomUICtrls
