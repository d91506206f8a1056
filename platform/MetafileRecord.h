#pragma once

#include <QByteArrayView>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QtEndian>

#include <cstring>

// One record of a metafile, which comes from outside: every read is checked against the
// record's bytes, and a read past them gives 0 and marks the record damaged, so a player
// never reads beyond the file and can tell that it must stop.
class MetafileRecord
{
public:
    MetafileRecord(quint32 type, QByteArrayView bytes) : m_type(type), m_bytes(bytes) {}

    quint32 type() const { return m_type; }
    qsizetype size() const { return m_bytes.size(); }
    bool damaged() const { return m_damaged; }
    void markDamaged() { m_damaged = true; }

    // Whether count items of itemSize bytes from offset on lie inside the record; marks it
    // damaged when not. Counts come from the file, so the sum is taken in 64 bits.
    bool fits(qint64 offset, qint64 count, qint64 itemSize)
    {
        const bool inside = offset >= 0 && count >= 0 && itemSize >= 0 && offset <= m_bytes.size()
            && (itemSize == 0 || count <= (m_bytes.size() - offset) / itemSize);
        m_damaged = m_damaged || !inside;
        return inside;
    }

    template <class T>
    T value(qint64 offset)
    {
        if (!fits(offset, 1, sizeof(T)))
            return T(0);
        return qFromLittleEndian<T>(m_bytes.data() + offset);
    }

    quint32 u32(qint64 offset) { return value<quint32>(offset); }
    qint32 i32(qint64 offset) { return value<qint32>(offset); }
    quint16 u16(qint64 offset) { return value<quint16>(offset); }
    qint16 i16(qint64 offset) { return value<qint16>(offset); }
    float f32(qint64 offset)
    {
        const quint32 bits = u32(offset);
        float number = 0;
        std::memcpy(&number, &bits, sizeof number);
        return number;
    }

    QPointF point32(qint64 offset) { return QPointF(i32(offset), i32(offset + 4)); }
    QPointF point16(qint64 offset) { return QPointF(i16(offset), i16(offset + 2)); }
    // Left, top, right and bottom as 32-bit numbers.
    QRectF rect32(qint64 offset) { return QRectF(point32(offset), point32(offset + 8)); }
    // count points of two 32-bit or two 16-bit numbers.
    QPolygonF points(qint64 offset, qint64 count, bool wide)
    {
        QPolygonF polygon;
        if (!fits(offset, count, wide ? 8 : 4))
            return polygon;
        polygon.reserve(count);
        for (qint64 i = 0; i < count; ++i)
            polygon.append(wide ? point32(offset + 8 * i) : point16(offset + 4 * i));
        return polygon;
    }
    // polygonCount point counts of countSize bytes from countsOffset on, then the points of
    // the polygons one after the other.
    QList<QPolygonF> polygons(qint64 countsOffset, quint32 polygonCount, int countSize, bool wide)
    {
        QList<QPolygonF> list;
        if (!fits(countsOffset, polygonCount, countSize))
            return list;
        qint64 next = countsOffset + qint64(polygonCount) * countSize;
        for (quint32 i = 0; i < polygonCount && !m_damaged; ++i) {
            const qint64 at = countsOffset + qint64(i) * countSize;
            const quint32 count = countSize == 4 ? u32(at) : u16(at);
            list.append(points(next, count, wide));
            next += count * qint64(wide ? 8 : 4);
        }
        return list;
    }

    // length bytes from offset on; empty (and the record damaged) when they are not all there.
    QByteArrayView slice(qint64 offset, qint64 length)
    {
        return fits(offset, length, 1) ? m_bytes.sliced(offset, length) : QByteArrayView();
    }
    QByteArrayView rest(qint64 offset) { return fits(offset, 0, 0) ? m_bytes.sliced(offset) : QByteArrayView(); }

private:
    quint32 m_type;
    QByteArrayView m_bytes;
    bool m_damaged = false;
};
