#include "platform/WmfPlayer.h"

#include "platform/CLogFont.h"
#include "platform/ColorRef.h"
#include "platform/DibReader.h"
#include "platform/LittleEndian.h"
#include "platform/MetafileDeviceContext.h"
#include "platform/MetafileHeader.h"
#include "platform/MetafileRecord.h"
#include "platform/Windows1252.h"

#include <QPainter>

namespace {

constexpr qint64 Parameters = 6;
constexpr qsizetype HeaderSize = MetafileHeader::WindowsHeaderSize;
constexpr quint32 NoStockObjects = 0x10000;

enum Record : quint16 {
    Eof = 0x0000, SaveDc = 0x001E, SetBkMode = 0x0102, SetMapMode = 0x0103, SetPolyFillMode = 0x0106,
    RestoreDc = 0x0127, SelectObject = 0x012D, SetTextAlign = 0x012E, DibCreatePatternBrush = 0x0142,
    DeleteObject = 0x01F0, CreatePatternBrush = 0x01F9, CreatePalette = 0x00F7, SetBkColor = 0x0201,
    SetTextColor = 0x0209, SetWindowOrg = 0x020B, SetWindowExt = 0x020C, CreatePenIndirect = 0x02FA,
    CreateFontIndirect = 0x02FB, CreateBrushIndirect = 0x02FC, LineTo = 0x0213, MoveTo = 0x0214, Polygon = 0x0324,
    Polyline = 0x0325, ExcludeClipRect = 0x0415, IntersectClipRect = 0x0416, Ellipse = 0x0418, Rectangle = 0x041B,
    TextOut = 0x0521, PolyPolygon = 0x0538, RoundRect = 0x061C, PatBlt = 0x061D, CreateRegion = 0x06FF, Arc = 0x0817,
    Pie = 0x081A, Chord = 0x0830, DibBitBlt = 0x0940, ExtTextOut = 0x0A32, DibStretchBlt = 0x0B41, StretchDib = 0x0F43
};

// Records keep rectangles as bottom, right, top and left.
QRectF reversedRect(MetafileRecord& record, qint64 offset)
{
    return QRectF(QPointF(record.i16(offset + 6), record.i16(offset + 4)),
                  QPointF(record.i16(offset + 2), record.i16(offset)));
}

// And points as y, x.
QPointF reversedPoint(MetafileRecord& record, qint64 offset)
{
    return QPointF(record.i16(offset + 2), record.i16(offset));
}

// Plays the records from first on with visit until the end record (true) or a record that
// is damaged or that visit refuses (false).
template <class Visit>
bool forEachRecord(QByteArrayView bytes, qsizetype first, Visit visit)
{
    for (qsizetype offset = first; bytes.size() - offset >= Parameters;) {
        const quint64 size = 2 * quint64(readLittleEndian<quint32>(bytes, offset));
        const quint16 type = readLittleEndian<quint16>(bytes, offset + 4);
        if (size < Parameters || size > quint64(bytes.size() - offset))
            return false;
        if (type == Eof)
            return true;
        MetafileRecord record(type, bytes.sliced(offset, qsizetype(size)));
        if (!visit(record) || record.damaged())
            return false;
        offset += qsizetype(size);
    }
    return false;
}

CLogFont logFontAt(MetafileRecord& record)
{
    constexpr qint64 Face = Parameters + 18;
    CLogFont font;
    font.lfHeight = record.i16(Parameters);
    font.lfWidth = record.i16(Parameters + 2);
    font.lfEscapement = record.i16(Parameters + 4);
    font.lfOrientation = record.i16(Parameters + 6);
    font.lfWeight = record.i16(Parameters + 8);
    font.lfItalic = record.value<quint8>(Parameters + 10);
    font.lfUnderline = record.value<quint8>(Parameters + 11);
    font.lfStrikeOut = record.value<quint8>(Parameters + 12);
    // The face name may end early with the record; a record that ends before it is damaged
    // and gives an empty rest.
    const QByteArrayView rest = record.rest(Face);
    const QByteArrayView face = rest.first(std::min<qsizetype>(rest.size(), CLogFont::FaceSize));
    font.setFaceName(fromWindows1252(face.first(face.indexOf('\0') < 0 ? face.size() : face.indexOf('\0'))));
    return font;
}

} // namespace

bool WmfPlayer::play(QPainter& painter, const QRectF& target) const
{
    const std::optional<Layout> found = layout();
    if (!found || target.isEmpty())
        return false;
    const QRectF& box = found->box;
    const QTransform boxToPainter = QTransform::fromTranslate(-box.x(), -box.y())
        * QTransform::fromScale(target.width() / box.width(), target.height() / box.height())
        * QTransform::fromTranslate(target.x(), target.y());
    // The metric and English mapping modes are not used: the window always maps onto the box.
    MetafileDeviceContext dc(painter, boxToPainter, QSizeF(1, 1));
    dc.setMapMode(MetafileDeviceContext::Anisotropic);
    dc.setViewportOrg(box.topLeft());
    dc.setViewportExt(box.size());
    dc.setWindowOrg(box.topLeft());
    dc.setWindowExt(box.size());
    return forEachRecord(m_bytes, found->firstRecord,
                         [&](MetafileRecord& record) { return playRecord(dc, record, found->objectCount); });
}

std::optional<WmfPlayer::Layout> WmfPlayer::layout() const
{
    Layout layout;
    if (MetafileHeader(m_bytes).kind() == MetafileHeader::Kind::Placeable) {
        layout.firstRecord = MetafileHeader::PlaceableHeaderSize;
        layout.box = QRectF(QPointF(readLittleEndian<qint16>(m_bytes, 6), readLittleEndian<qint16>(m_bytes, 8)),
                            QPointF(readLittleEndian<qint16>(m_bytes, 10), readLittleEndian<qint16>(m_bytes, 12)))
                         .normalized();
    }
    const qsizetype header = layout.firstRecord;
    if (!MetafileHeader::HasWindowsHeaderAt(m_bytes, header))
        return std::nullopt;
    layout.objectCount = readLittleEndian<quint16>(m_bytes, header + 10);
    layout.firstRecord += HeaderSize;
    if (layout.box.isEmpty())
        layout.box = firstWindow(layout.firstRecord);
    if (layout.box.isEmpty())
        return std::nullopt;
    return layout;
}

QRectF WmfPlayer::firstWindow(qsizetype firstRecord) const
{
    QPointF origin;
    QRectF window;
    forEachRecord(m_bytes, firstRecord, [&](MetafileRecord& record) {
        if (record.type() == SetWindowOrg)
            origin = reversedPoint(record, Parameters);
        if (record.type() != SetWindowExt)
            return true;
        const QPointF extent = reversedPoint(record, Parameters);
        window = QRectF(origin, QSizeF(extent.x(), extent.y())).normalized();
        return false;
    });
    return window;
}

bool WmfPlayer::playRecord(MetafileDeviceContext& dc, MetafileRecord& record, quint32 objectCount)
{
    switch (record.type()) {
    case SelectObject:
    case DeleteObject:
    case CreatePenIndirect:
    case CreateBrushIndirect:
    case CreateFontIndirect:
    case DibCreatePatternBrush:
    case CreatePatternBrush:
    case CreatePalette:
    case CreateRegion:
        return playObjectRecord(dc, record, objectCount);
    case DibBitBlt:
    case DibStretchBlt:
    case StretchDib:
    case PatBlt:
        playBitmapRecord(dc, record);
        return true;
    case TextOut:
    case ExtTextOut:
        playTextRecord(dc, record);
        return true;
    default:
        playShapeRecord(dc, record);
        return playStateRecord(dc, record);
    }
}

bool WmfPlayer::playObjectRecord(MetafileDeviceContext& dc, MetafileRecord& record, quint32 objectCount)
{
    MetafileObject object;
    switch (record.type()) {
    case SelectObject:
        dc.selectObject(record.u16(Parameters), NoStockObjects);
        return true;
    case DeleteObject:
        dc.objects().remove(record.u16(Parameters));
        return true;
    case CreatePenIndirect:
        object = MetafileObject::penObject(record.u16(Parameters), record.i16(Parameters + 2),
                                     toQColor(record.u32(Parameters + 6)));
        break;
    case CreateBrushIndirect:
        object = MetafileObject::brushObject(record.u16(Parameters), toQColor(record.u32(Parameters + 2)),
                                       record.u16(Parameters + 6));
        break;
    case CreateFontIndirect:
        object = MetafileObject::fontObject(logFontAt(record));
        break;
    case DibCreatePatternBrush:
        object = MetafileObject::patternBrushObject(DibReader::readPacked(record.rest(Parameters + 4)));
        break;
    default:
        break; // palettes and regions only take their number
    }
    return dc.objects().putInFreeSlot(object, objectCount);
}

void WmfPlayer::playShapeRecord(MetafileDeviceContext& dc, MetafileRecord& record)
{
    using ArcKind = MetafileDeviceContext::ArcKind;
    const quint16 type = record.type();
    switch (type) {
    case MoveTo:
        dc.moveTo(reversedPoint(record, Parameters));
        break;
    case LineTo:
        dc.lineTo(reversedPoint(record, Parameters));
        break;
    case Polyline:
        dc.polyline(record.points(Parameters + 2, record.i16(Parameters), false), false);
        break;
    case Polygon:
        dc.polyPolygon({record.points(Parameters + 2, record.i16(Parameters), false)}, true);
        break;
    case PolyPolygon:
        dc.polyPolygon(record.polygons(Parameters + 2, record.u16(Parameters), 2, false), true);
        break;
    case Rectangle:
        dc.rectangle(reversedRect(record, Parameters));
        break;
    case Ellipse:
        dc.ellipse(reversedRect(record, Parameters));
        break;
    case RoundRect:
        dc.roundRect(reversedRect(record, Parameters + 4), QSizeF(record.i16(Parameters + 2), record.i16(Parameters)));
        break;
    case Arc:
    case Pie:
    case Chord:
        dc.arc(type == Arc ? ArcKind::Arc : type == Pie ? ArcKind::Pie : ArcKind::Chord,
               reversedRect(record, Parameters + 8), reversedPoint(record, Parameters + 4),
               reversedPoint(record, Parameters));
        break;
    default:
        break;
    }
}

bool WmfPlayer::playStateRecord(MetafileDeviceContext& dc, MetafileRecord& record)
{
    switch (record.type()) {
    case SetWindowOrg:
        dc.setWindowOrg(reversedPoint(record, Parameters));
        break;
    case SetWindowExt: {
        const QPointF extent = reversedPoint(record, Parameters);
        dc.setWindowExt(QSizeF(extent.x(), extent.y()));
        break;
    }
    case SetMapMode:
        dc.setMapMode(record.u16(Parameters) == MetafileDeviceContext::Isotropic ? MetafileDeviceContext::Isotropic
                                                                                 : MetafileDeviceContext::Anisotropic);
        break;
    case SetBkMode:
        dc.setBackgroundMode(record.u16(Parameters));
        break;
    case SetPolyFillMode:
        dc.setPolyFillMode(record.u16(Parameters));
        break;
    case SetTextAlign:
        dc.setTextAlign(record.u16(Parameters));
        break;
    case SetTextColor:
        dc.setTextColour(toQColor(record.u32(Parameters)));
        break;
    case SetBkColor:
        dc.setBackgroundColour(toQColor(record.u32(Parameters)));
        break;
    case SaveDc:
        return dc.save();
    case RestoreDc:
        dc.restore(record.i16(Parameters));
        break;
    case IntersectClipRect:
        dc.intersectClipRect(reversedRect(record, Parameters));
        break;
    case ExcludeClipRect:
        dc.excludeClipRect(reversedRect(record, Parameters));
        break;
    default:
        break;
    }
    return true;
}

void WmfPlayer::playBitmapRecord(MetafileDeviceContext& dc, MetafileRecord& record)
{
    const quint16 type = record.type();
    const quint32 operation = record.u32(Parameters);
    if (type == PatBlt) {
        dc.patternBlt(QRectF(reversedPoint(record, Parameters + 8), QSizeF(record.i16(Parameters + 6), record.i16(Parameters + 4))), operation);
        return;
    }
    // Parameters after the raster operation (and the colour use of StretchDib), last first;
    // the block transfers without a bitmap carry one more word before the target.
    qint64 next = Parameters + (type == StretchDib ? 6 : 4);
    const auto take = [&] {
        const qint16 value = record.i16(next);
        next += 2;
        return value;
    };
    const bool stretched = type != DibBitBlt;
    QSizeF sourceSize;
    if (stretched) {
        const qint16 height = take();
        sourceSize = QSizeF(take(), height);
    }
    const qint16 sourceY = take();
    const QPointF sourceOrigin(take(), sourceY);
    const bool withBitmap = type == StretchDib || record.size() > 2 * ((type >> 8) + 3);
    if (!withBitmap)
        take();
    const qint16 height = take();
    const QSizeF targetSize(take(), height);
    const qint16 targetY = take();
    const QRectF target(QPointF(take(), targetY), targetSize);
    if (!stretched)
        sourceSize = targetSize;
    if (withBitmap)
        dc.bitmap(target, DibReader::readPacked(record.rest(next)), QRectF(sourceOrigin, sourceSize), operation);
    else
        dc.patternBlt(target, operation);
}

void WmfPlayer::playTextRecord(MetafileDeviceContext& dc, MetafileRecord& record)
{
    if (record.type() == TextOut) {
        const qint16 count = record.i16(Parameters);
        const qint64 position = Parameters + 2 + (qint64(count) + 1) / 2 * 2;
        dc.text(reversedPoint(record, position), fromWindows1252(record.slice(Parameters + 2, count)), 0, QRectF());
        return;
    }
    constexpr quint16 Opaque = 2, Clipped = 4;
    const quint16 options = record.u16(Parameters + 6);
    const bool boxed = options & (Opaque | Clipped);
    const QRectF box = boxed ? QRectF(QPointF(record.i16(Parameters + 8), record.i16(Parameters + 10)),
                                      QPointF(record.i16(Parameters + 12), record.i16(Parameters + 14)))
                             : QRectF();
    const QByteArrayView text = record.slice(Parameters + (boxed ? 16 : 8), record.i16(Parameters + 4));
    dc.text(reversedPoint(record, Parameters), fromWindows1252(text), options, box);
}
