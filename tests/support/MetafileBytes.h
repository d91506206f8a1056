#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QtEndian>

#include <initializer_list>

// The rectangle of a metafile header: left, top, right and bottom as the file holds them.
inline QRect corners(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Little-endian 32-bit words.
inline QByteArray metafileWords(std::initializer_list<qint32> words)
{
    QByteArray bytes;
    for (const qint32 word : words) {
        char le[4];
        qToLittleEndian(word, le);
        bytes.append(le, 4);
    }
    return bytes;
}

// The smallest enhanced metafile: a 108-byte header record and the end record.
// Rectangles are made with corners().
inline QByteArray enhancedMetafile(const QRect& bounds, const QRect& frame, QSize device = {1920, 1080},
                                   QSize millimetres = {508, 286})
{
    const qint32 total = 108 + 20;
    return metafileWords({1, 108, bounds.left(), bounds.top(), bounds.right(), bounds.bottom(), frame.left(),
                          frame.top(), frame.right(), frame.bottom(), 0x464D4520, 0x10000, total, 2,
                          /* handles and reserved, description, palette */ 1, 0, 0, 0, device.width(), device.height(),
                          millimetres.width(), millimetres.height(), 0, 0, 0, millimetres.width() * 1000,
                          millimetres.height() * 1000})
        + metafileWords({14, 20, 0, 16, 20});
}

// The 22-byte placeable header: key, handle, box, units per inch, reserved, checksum.
inline QByteArray placeableHeader(const QRect& box, quint16 unitsPerInch)
{
    QByteArray header(22, '\0');
    auto* out = reinterpret_cast<uchar*>(header.data());
    qToLittleEndian<quint32>(0x9AC6CDD7u, out);
    const qint16 corners[] = {qint16(box.left()), qint16(box.top()), qint16(box.right()), qint16(box.bottom())};
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<qint16>(corners[i], out + 6 + 2 * i);
    qToLittleEndian<quint16>(unitsPerInch, out + 14);
    return header;
}

// A placeable Windows metafile: the header, a Windows metafile header and the end record.
inline QByteArray placeableMetafile(const QRect& box, quint16 unitsPerInch)
{
    const QByteArray windowsHeader = QByteArray::fromHex("0100 0900 0003 0c000000 0000 03000000 0000");
    return placeableHeader(box, unitsPerInch) + windowsHeader + QByteArray::fromHex("03000000 0000");
}

// 96 x 48 device units at 96 dpi: 25.4 mm x 12.7 mm.
inline QByteArray sampleEnhancedMetafile()
{
    return enhancedMetafile(corners(0, 0, 96, 48), corners(0, 0, 2540, 1270), {1920, 1080}, {508, 286});
}
