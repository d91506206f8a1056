#include "platform/EmfPlayer.h"

#include "platform/CLogFont.h"
#include "platform/ColorRef.h"
#include "platform/DibReader.h"
#include "platform/MetafileDeviceContext.h"
#include "platform/MetafileHeader.h"
#include "platform/MetafileRecord.h"
#include "platform/Windows1252.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr quint32 StockObjectBit = 0x80000000;
constexpr qint64 LogFontFaceOffset = 28;
constexpr int LogFontFaceLength = 32;

enum Record : quint32 {
    Header = 1, PolyBezier, Polygon, Polyline, PolyBezierTo, PolylineTo, PolyPolyline, PolyPolygon, SetWindowExt,
    SetWindowOrg, SetViewportExt, SetViewportOrg, Eof = 14, SetMapMode = 17, SetBkMode, SetPolyFillMode,
    SetTextAlign = 22, SetTextColor = 24, SetBkColor, MoveTo = 27, ExcludeClipRect = 29, IntersectClipRect, SaveDc = 33,
    RestoreDc, SetWorldTransform, ModifyWorldTransform, SelectObject, CreatePen, CreateBrushIndirect, DeleteObject,
    Ellipse = 42, Rectangle, RoundRect, Arc, Chord, Pie, CreatePalette = 49, LineTo = 54, ArcTo, SetArcDirection = 57,
    BeginPath = 59, EndPath, CloseFigure, FillPath, StrokeAndFillPath, StrokePath, SelectClipPath = 67, AbortPath,
    ExtSelectClipRgn = 75, BitBlt, StretchBlt, SetDiBitsToDevice = 80, StretchDiBits, ExtCreateFontIndirectW,
    ExtTextOutA, ExtTextOutW, PolyBezier16, Polygon16, Polyline16, PolyBezierTo16, PolylineTo16, PolyPolyline16,
    PolyPolygon16, CreateMonoBrush = 93, CreateDibPatternBrushPt, ExtCreatePen
};

template <class T>
T headerField(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<T>(bytes.data() + offset);
}

// The picture frame in device units of the reference device; the bounds when the frame is
// unusable, and empty when both are.
QRectF pictureInDeviceUnits(QByteArrayView header, const QSizeF& pixelsPerMm)
{
    const auto rect = [&](qsizetype offset) {
        return QRectF(QPointF(headerField<qint32>(header, offset), headerField<qint32>(header, offset + 4)),
                      QPointF(headerField<qint32>(header, offset + 8), headerField<qint32>(header, offset + 12)));
    };
    const QRectF frame = rect(24);
    if (frame.width() > 0 && frame.height() > 0) {
        return QRectF(frame.left() * pixelsPerMm.width() / 100, frame.top() * pixelsPerMm.height() / 100,
                      frame.width() * pixelsPerMm.width() / 100, frame.height() * pixelsPerMm.height() / 100);
    }
    const QRectF bounds = rect(8);
    return bounds.width() >= 0 && bounds.height() >= 0 ? bounds.adjusted(0, 0, 1, 1) : QRectF();
}

QSizeF pixelsPerMm(QByteArrayView header)
{
    const qreal device[] = {qreal(headerField<qint32>(header, 72)), qreal(headerField<qint32>(header, 76))};
    const qreal millimetres[] = {qreal(headerField<qint32>(header, 80)), qreal(headerField<qint32>(header, 84))};
    constexpr qreal screen = 96 / 25.4;
    return QSizeF(device[0] > 0 && millimetres[0] > 0 ? device[0] / millimetres[0] : screen,
                  device[1] > 0 && millimetres[1] > 0 ? device[1] / millimetres[1] : screen);
}

QColor colourAt(MetafileRecord& record, qint64 offset)
{
    return toQColor(record.u32(offset));
}

// A transform of six floats; none when one of them is not a finite number.
std::optional<QTransform> transformAt(MetafileRecord& record, qint64 offset)
{
    qreal m[6];
    for (int i = 0; i < 6; ++i) {
        m[i] = record.f32(offset + 4 * i);
        if (!std::isfinite(m[i]))
            return std::nullopt;
    }
    return QTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
}

CLogFont logFontAt(MetafileRecord& record, qint64 offset)
{
    CLogFont font;
    font.lfHeight = record.i32(offset);
    font.lfWidth = record.i32(offset + 4);
    font.lfEscapement = record.i32(offset + 8);
    font.lfOrientation = record.i32(offset + 12);
    font.lfWeight = record.i32(offset + 16);
    font.lfItalic = record.value<quint8>(offset + 20);
    font.lfUnderline = record.value<quint8>(offset + 21);
    font.lfStrikeOut = record.value<quint8>(offset + 22);
    QString face;
    for (int i = 0; i < LogFontFaceLength; ++i) {
        const char16_t c = record.u16(offset + LogFontFaceOffset + 2 * i);
        if (c == 0)
            break;
        face.append(QChar(c));
    }
    font.setFaceName(face);
    return font;
}

} // namespace

bool EmfPlayer::play(QPainter& painter, const QRectF& target) const
{
    if (MetafileHeader(m_bytes).kind() != MetafileHeader::Kind::Enhanced)
        return false;
    const QSizeF density = pixelsPerMm(m_bytes);
    const QRectF picture = pictureInDeviceUnits(m_bytes, density);
    if (picture.isEmpty() || target.isEmpty())
        return false;
    const QTransform deviceToPainter = QTransform::fromTranslate(-picture.x(), -picture.y())
        * QTransform::fromScale(target.width() / picture.width(), target.height() / picture.height())
        * QTransform::fromTranslate(target.x(), target.y());
    MetafileDeviceContext dc(painter, deviceToPainter, density);
    for (qsizetype offset = 0; m_bytes.size() - offset >= 8;) {
        const quint32 type = headerField<quint32>(m_bytes, offset);
        const quint32 size = headerField<quint32>(m_bytes, offset + 4);
        if (size < 8 || size > quint64(m_bytes.size() - offset))
            return false;
        if (type == Eof)
            return true;
        MetafileRecord record(type, m_bytes.sliced(offset, size));
        if (!playRecord(dc, record) || record.damaged())
            return false;
        offset += size;
    }
    return false;
}

bool EmfPlayer::playRecord(MetafileDeviceContext& dc, MetafileRecord& record)
{
    switch (record.type()) {
    case SelectObject:
    case CreatePen:
    case CreateBrushIndirect:
    case DeleteObject:
    case CreatePalette:
    case ExtCreateFontIndirectW:
    case CreateMonoBrush:
    case CreateDibPatternBrushPt:
    case ExtCreatePen:
        return playObjectRecord(dc, record);
    case BitBlt:
    case StretchBlt:
    case SetDiBitsToDevice:
    case StretchDiBits:
        playBitmapRecord(dc, record);
        return true;
    case ExtTextOutA:
    case ExtTextOutW:
        playTextRecord(dc, record);
        return true;
    default:
        playShapeRecord(dc, record);
        return playStateRecord(dc, record);
    }
}

bool EmfPlayer::playObjectRecord(MetafileDeviceContext& dc, MetafileRecord& record)
{
    const quint32 index = record.u32(8);
    MetafileObjectTable& objects = dc.objects();
    switch (record.type()) {
    case SelectObject:
        dc.selectObject(index, StockObjectBit);
        return true;
    case DeleteObject:
        objects.remove(index);
        return true;
    case CreatePen:
        return objects.put(index, MetafileObject::penObject(record.u32(12), record.i32(16), colourAt(record, 24)));
    case CreateBrushIndirect:
        return objects.put(index, MetafileObject::brushObject(record.u32(12), colourAt(record, 16), record.u32(20)));
    case ExtCreatePen: {
        // A cosmetic pen is one pixel wide whatever its width says; a null brush draws nothing.
        constexpr quint32 GeometricPen = 0x10000, NullPenStyle = 5, NullBrushStyle = 1;
        const quint32 style = record.u32(28);
        const bool invisible = record.u32(36) == NullBrushStyle;
        return objects.put(index, MetafileObject::penObject(invisible ? NullPenStyle : style,
                                                      style & GeometricPen ? record.u32(32) : 0, colourAt(record, 40)));
    }
    case CreateMonoBrush:
    case CreateDibPatternBrushPt:
        return objects.put(index, MetafileObject::patternBrushObject(DibReader::read(
                                      record.slice(record.u32(16), record.u32(20)), record.slice(record.u32(24), record.u32(28)))));
    case ExtCreateFontIndirectW:
        return objects.put(index, MetafileObject::fontObject(logFontAt(record, 12)));
    default:
        return objects.put(index, MetafileObject());
    }
}

void EmfPlayer::playShapeRecord(MetafileDeviceContext& dc, MetafileRecord& record)
{
    using ArcKind = MetafileDeviceContext::ArcKind;
    const quint32 type = record.type();
    const bool wide = type < PolyBezier16;
    switch (type) {
    case PolyBezier:
    case PolyBezier16:
    case PolyBezierTo:
    case PolyBezierTo16:
        dc.polyBezier(record.points(28, record.u32(24), wide), type == PolyBezierTo || type == PolyBezierTo16);
        break;
    case Polyline:
    case Polyline16:
    case PolylineTo:
    case PolylineTo16:
        dc.polyline(record.points(28, record.u32(24), wide), type == PolylineTo || type == PolylineTo16);
        break;
    case Polygon:
    case Polygon16:
        dc.polyPolygon({record.points(28, record.u32(24), wide)}, true);
        break;
    case PolyPolyline:
    case PolyPolyline16:
    case PolyPolygon:
    case PolyPolygon16:
        dc.polyPolygon(record.polygons(32, record.u32(24), 4, wide), type == PolyPolygon || type == PolyPolygon16);
        break;
    case MoveTo:
        dc.moveTo(record.point32(8));
        break;
    case LineTo:
        dc.lineTo(record.point32(8));
        break;
    case Rectangle:
        dc.rectangle(record.rect32(8));
        break;
    case RoundRect:
        dc.roundRect(record.rect32(8), QSizeF(record.i32(24), record.i32(28)));
        break;
    case Ellipse:
        dc.ellipse(record.rect32(8));
        break;
    case Arc:
    case ArcTo:
    case Chord:
    case Pie: {
        const ArcKind kind = type == Arc ? ArcKind::Arc : type == ArcTo ? ArcKind::ArcTo : type == Chord ? ArcKind::Chord : ArcKind::Pie;
        dc.arc(kind, record.rect32(8), record.point32(24), record.point32(32));
        break;
    }
    case BeginPath:
        dc.beginPath();
        break;
    case EndPath:
        dc.endPath();
        break;
    case CloseFigure:
        dc.closeFigure();
        break;
    case FillPath:
        dc.fillPath();
        break;
    case StrokePath:
        dc.strokePath();
        break;
    case StrokeAndFillPath:
        dc.strokeAndFillPath();
        break;
    case AbortPath:
        dc.abortPath();
        break;
    case SelectClipPath:
        dc.selectClipPath(int(record.u32(8)));
        break;
    default:
        break;
    }
}

bool EmfPlayer::playStateRecord(MetafileDeviceContext& dc, MetafileRecord& record)
{
    switch (record.type()) {
    case SetWindowExt:
        dc.setWindowExt(QSizeF(record.i32(8), record.i32(12)));
        break;
    case SetWindowOrg:
        dc.setWindowOrg(record.point32(8));
        break;
    case SetViewportExt:
        dc.setViewportExt(QSizeF(record.i32(8), record.i32(12)));
        break;
    case SetViewportOrg:
        dc.setViewportOrg(record.point32(8));
        break;
    case SetMapMode:
        dc.setMapMode(int(record.u32(8)));
        break;
    case SetBkMode:
        dc.setBackgroundMode(int(record.u32(8)));
        break;
    case SetPolyFillMode:
        dc.setPolyFillMode(int(record.u32(8)));
        break;
    case SetTextAlign:
        dc.setTextAlign(record.u32(8));
        break;
    case SetTextColor:
        dc.setTextColour(colourAt(record, 8));
        break;
    case SetBkColor:
        dc.setBackgroundColour(colourAt(record, 8));
        break;
    case SetArcDirection:
        dc.setArcDirection(int(record.u32(8)));
        break;
    case SaveDc:
        return dc.save();
    case RestoreDc:
        dc.restore(record.i32(8));
        break;
    case SetWorldTransform:
    case ModifyWorldTransform: {
        const std::optional<QTransform> transform = transformAt(record, 8);
        if (!transform)
            return false;
        if (record.type() == SetWorldTransform)
            dc.setWorldTransform(*transform);
        else
            dc.modifyWorldTransform(*transform, record.u32(32));
        break;
    }
    case IntersectClipRect:
        dc.intersectClipRect(record.rect32(8));
        break;
    case ExcludeClipRect:
        dc.excludeClipRect(record.rect32(8));
        break;
    case ExtSelectClipRgn: {
        // The region's header takes 32 bytes; its rectangles follow.
        constexpr qint64 Rectangles = 16 + 32;
        const quint32 count = record.u32(8) == 0 ? 0 : record.u32(16 + 8);
        if (!record.fits(Rectangles, count, 16))
            return false;
        QList<QRectF> rectangles;
        for (quint32 i = 0; i < count; ++i)
            rectangles.append(record.rect32(Rectangles + 16 * qint64(i)));
        dc.selectClipRegion(rectangles, int(record.u32(12)));
        break;
    }
    default:
        break;
    }
    return true;
}

void EmfPlayer::playBitmapRecord(MetafileDeviceContext& dc, MetafileRecord& record)
{
    const quint32 type = record.type();
    const QPointF target = record.point32(24);
    const bool dibRecord = type == SetDiBitsToDevice || type == StretchDiBits;
    // Where each form keeps the source, the raster operation and the bitmap.
    const qint64 source = dibRecord ? 32 : 44;
    const qint64 bitmap = dibRecord ? 48 : 84;
    const QPointF sourceOrigin = record.point32(source);
    QSizeF sourceSize = dibRecord ? QSizeF(record.i32(40), record.i32(44)) : QSizeF(record.i32(32), record.i32(36));
    QSizeF targetSize = sourceSize;
    quint32 operation = record.u32(40);
    if (type == StretchBlt)
        sourceSize = QSizeF(record.i32(100), record.i32(104));
    if (type == StretchDiBits) {
        operation = record.u32(68);
        targetSize = QSizeF(record.i32(72), record.i32(76));
    } else if (type == SetDiBitsToDevice) {
        constexpr quint32 SourceCopy = 0xCC0020;
        operation = SourceCopy;
    }
    const quint32 infoSize = record.u32(bitmap + 4);
    if (!dibRecord && infoSize == 0) {
        dc.patternBlt(QRectF(target, targetSize), operation);
        return;
    }
    const QImage picture = DibReader::read(record.slice(record.u32(bitmap), infoSize),
                                           record.slice(record.u32(bitmap + 8), record.u32(bitmap + 12)));
    dc.bitmap(QRectF(target, targetSize), picture, QRectF(sourceOrigin, sourceSize), operation);
}

void EmfPlayer::playTextRecord(MetafileDeviceContext& dc, MetafileRecord& record)
{
    const quint32 count = record.u32(44);
    const quint32 offset = record.u32(48);
    QString text;
    if (record.type() == ExtTextOutA) {
        text = fromWindows1252(record.slice(offset, count));
    } else if (record.fits(offset, count, 2)) {
        text.reserve(count);
        for (quint32 i = 0; i < count; ++i)
            text.append(QChar(record.u16(offset + 2 * qint64(i))));
    }
    dc.text(record.point32(36), text, record.u32(52), record.rect32(56));
}
