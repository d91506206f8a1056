#include "platform/MetafileHeader.h"

#include "platform/LittleEndian.h"

#include <cmath>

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
        return QSize(int(std::trunc(float(m_bounds.width() * 254) / dpi)),
                     int(std::trunc(float(m_bounds.height() * 254) / dpi)));
    }
    if (m_kind == Kind::Placeable && m_unitsPerInch > 0)
        return QSize(m_bounds.width() * 254 / m_unitsPerInch, m_bounds.height() * 254 / m_unitsPerInch);
    return QSize();
}

QSize MetafileHeader::himetricExtent() const
{
    if (m_kind == Kind::Enhanced)
        return QSize(m_frame.width(), m_frame.height());
    if (m_kind == Kind::Placeable && m_unitsPerInch > 0)
        return QSize(m_bounds.width() * 2540 / m_unitsPerInch, m_bounds.height() * 2540 / m_unitsPerInch);
    return QSize();
}
