#include "platform/MetafileHeader.h"

#include "platform/LittleEndian.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Bounds come from the file: their scaled sizes are worked out wide and held to an int.
template <class T>
int clampedToInt(T value)
{
    return int(std::clamp<T>(value, T(std::numeric_limits<int>::min()), T(std::numeric_limits<int>::max())));
}

} // namespace

template <class T>
MetafileHeader::Corners MetafileHeader::cornersAt(QByteArrayView bytes, int offset)
{
    constexpr int step = int(sizeof(T));
    return Corners{readLittleEndian<T>(bytes, offset), readLittleEndian<T>(bytes, offset + step),
                   readLittleEndian<T>(bytes, offset + 2 * step), readLittleEndian<T>(bytes, offset + 3 * step)};
}

MetafileHeader::MetafileHeader(QByteArrayView bytes)
{
    if (bytes.size() >= EnhancedHeaderSize && readLittleEndian<quint32>(bytes, 0) == 1
        && readLittleEndian<quint32>(bytes, 40) == EnhancedSignature) {
        m_kind = Kind::Enhanced;
        m_bounds = cornersAt<qint32>(bytes, 8);
        m_frame = cornersAt<qint32>(bytes, 24);
        m_deviceWidth = readLittleEndian<qint32>(bytes, 72);
        m_millimetresWidth = readLittleEndian<qint32>(bytes, 80);
    } else if (bytes.size() >= PlaceableHeaderSize && readLittleEndian<quint32>(bytes, 0) == PlaceableKey) {
        m_kind = Kind::Placeable;
        m_bounds = cornersAt<qint16>(bytes, 6);
        m_unitsPerInch = readLittleEndian<quint16>(bytes, 14);
    }
}

QSize MetafileHeader::sizeInTenthsOfMm() const
{
    if (m_kind == Kind::Enhanced && m_deviceWidth > 0 && m_millimetresWidth > 0) {
        // Both directions use the horizontal resolution of the reference device.
        const double dpi = m_deviceWidth * 25.4 / m_millimetresWidth;
        return QSize(clampedToInt(double(std::trunc(float(qint64(m_bounds.width()) * 254) / dpi))),
                     clampedToInt(double(std::trunc(float(qint64(m_bounds.height()) * 254) / dpi))));
    }
    if (m_kind == Kind::Placeable && m_unitsPerInch > 0)
        return QSize(clampedToInt(qint64(m_bounds.width()) * 254 / m_unitsPerInch),
                     clampedToInt(qint64(m_bounds.height()) * 254 / m_unitsPerInch));
    return QSize();
}

QSize MetafileHeader::himetricExtent() const
{
    if (m_kind == Kind::Enhanced)
        return QSize(clampedToInt(m_frame.width()), clampedToInt(m_frame.height()));
    if (m_kind == Kind::Placeable && m_unitsPerInch > 0)
        return QSize(clampedToInt(qint64(m_bounds.width()) * 2540 / m_unitsPerInch),
                     clampedToInt(qint64(m_bounds.height()) * 2540 / m_unitsPerInch));
    return QSize();
}

bool MetafileHeader::HasWindowsHeaderAt(QByteArrayView bytes, qsizetype offset)
{
    if (offset < 0 || bytes.size() - offset < WindowsHeaderSize)
        return false;
    const quint16 type = readLittleEndian<quint16>(bytes, offset);
    return (type == 1 || type == 2) && readLittleEndian<quint16>(bytes, offset + 2) == WindowsHeaderWords;
}

bool MetafileHeader::IsWholePlaceableMetafile(QByteArrayView bytes)
{
    if (MetafileHeader(bytes).kind() != Kind::Placeable || !HasWindowsHeaderAt(bytes, PlaceableHeaderSize))
        return false;
    const quint64 words = readLittleEndian<quint32>(bytes, PlaceableHeaderSize + 6);
    return 2 * words >= quint64(WindowsHeaderSize) && 2 * words <= quint64(bytes.size() - PlaceableHeaderSize);
}
