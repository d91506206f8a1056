#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QtEndian>

#include <algorithm>
#include <initializer_list>
#include <optional>

// The rectangle of a metafile header: left, top, right and bottom as the file holds them.
inline QRect corners(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

template <class Word>
QByteArray littleEndianWords(std::initializer_list<Word> words)
{
    QByteArray bytes;
    for (const Word word : words) {
        char le[sizeof(Word)];
        qToLittleEndian(word, le);
        bytes.append(le, sizeof(Word));
    }
    return bytes;
}

// Little-endian 32-bit words.
inline QByteArray metafileWords(std::initializer_list<qint32> words)
{
    return littleEndianWords(words);
}

// Little-endian 16-bit words.
inline QByteArray metafileShorts(std::initializer_list<qint16> words)
{
    return littleEndianWords(words);
}

// An enhanced metafile made record by record: bytes() puts the 108-byte header (with the
// byte and record counts) in front and the end record behind. Rectangles are made with
// corners().
class EmfBuilder
{
public:
    static constexpr qint32 StockObject = qint32(0x80000000);

    explicit EmfBuilder(const QRect& bounds, const QRect& frame, QSize device = {1920, 1080},
                        QSize millimetres = {508, 286})
        : m_bounds(bounds), m_frame(frame), m_device(device), m_millimetres(millimetres)
    {
    }

    // A record of the type with the parameters, padded to whole 32-bit words.
    EmfBuilder& add(qint32 type, const QByteArray& parameters)
    {
        QByteArray padded = parameters;
        padded.append(QByteArray((4 - padded.size() % 4) % 4, '\0'));
        return addRaw(metafileWords({type, qint32(8 + padded.size())}) + padded);
    }
    EmfBuilder& add(qint32 type, std::initializer_list<qint32> words) { return add(type, metafileWords(words)); }
    // A record as it stands, sizes and all.
    EmfBuilder& addRaw(const QByteArray& record)
    {
        m_records += record;
        ++m_count;
        return *this;
    }

    QByteArray bytes() const
    {
        const QByteArray end = metafileWords({14, 20, 0, 16, 20});
        const qint32 total = 108 + qint32(m_records.size() + end.size());
        return metafileWords({1, 108, m_bounds.left(), m_bounds.top(), m_bounds.right(), m_bounds.bottom(),
                              m_frame.left(), m_frame.top(), m_frame.right(), m_frame.bottom(), 0x464D4520, 0x10000,
                              total, m_count + 2,
                              /* handles and reserved, description, palette */ 1, 0, 0, 0, m_device.width(),
                              m_device.height(), m_millimetres.width(), m_millimetres.height(), 0, 0, 0,
                              m_millimetres.width() * 1000, m_millimetres.height() * 1000})
            + m_records + end;
    }

private:
    QRect m_bounds, m_frame;
    QSize m_device, m_millimetres;
    QByteArray m_records;
    qint32 m_count = 0;
};

// The smallest enhanced metafile: a 108-byte header record and the end record.
inline QByteArray enhancedMetafile(const QRect& bounds, const QRect& frame, QSize device = {1920, 1080},
                                   QSize millimetres = {508, 286})
{
    return EmfBuilder(bounds, frame, device, millimetres).bytes();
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

// A Windows metafile made record by record, with the placeable header when a box is given:
// bytes() adds the 18-byte header (with the object count, the size and the longest record)
// and the end record.
class WmfBuilder
{
public:
    explicit WmfBuilder(std::optional<QRect> placeableBox = std::nullopt, quint16 unitsPerInch = 1440,
                        quint16 objects = 8)
        : m_box(placeableBox), m_unitsPerInch(unitsPerInch), m_objects(objects)
    {
    }

    // A record of the function with the parameters, padded to whole 16-bit words.
    WmfBuilder& add(quint16 function, const QByteArray& parameters)
    {
        QByteArray padded = parameters;
        if (padded.size() % 2)
            padded.append('\0');
        return addRaw(metafileWords({qint32(3 + padded.size() / 2)}) + metafileShorts({qint16(function)}) + padded);
    }
    WmfBuilder& add(quint16 function, std::initializer_list<qint16> words) { return add(function, metafileShorts(words)); }
    WmfBuilder& addRaw(const QByteArray& record)
    {
        m_records += record;
        m_longest = std::max<qint32>(m_longest, qint32(record.size() / 2));
        return *this;
    }

    QByteArray bytes() const
    {
        const QByteArray end = QByteArray::fromHex("03000000 0000");
        const qint32 words = qint32(18 + m_records.size() + end.size()) / 2;
        const qint32 longest = std::max<qint32>(m_longest, 3);
        const QByteArray header = metafileShorts({1, 9, 0x300}) + metafileWords({words}) + metafileShorts({qint16(m_objects)})
            + metafileWords({longest}) + metafileShorts({0});
        return (m_box ? placeableHeader(*m_box, m_unitsPerInch) : QByteArray()) + header + m_records + end;
    }

private:
    std::optional<QRect> m_box;
    quint16 m_unitsPerInch;
    quint16 m_objects;
    QByteArray m_records;
    qint32 m_longest = 0;
};

// A placeable Windows metafile: the header, a Windows metafile header and the end record.
inline QByteArray placeableMetafile(const QRect& box, quint16 unitsPerInch)
{
    return WmfBuilder(box, unitsPerInch, 0).bytes();
}

// A device-independent bitmap of the picture: its header with the colour table, and its
// rows (bottom-up, or top-down with a negative height). Pictures of 1, 4 or 8 bits per pixel
// get a colour table of their distinct colours, which must fit.
struct DibParts
{
    QByteArray info;
    QByteArray bits;
    QByteArray packed() const { return info + bits; }
};

inline DibParts dibOf(const QImage& picture, int bitCount, bool topDown = false, qint32 compression = 0)
{
    QList<QRgb> colours;
    if (bitCount <= 8) {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (!colours.contains(picture.pixel(x, y)))
                    colours.append(picture.pixel(x, y));
    }
    const int width = picture.width(), height = picture.height();
    const int stride = (width * bitCount + 31) / 32 * 4;
    DibParts dib;
    dib.info = metafileWords({40, width, topDown ? -height : height}) + metafileShorts({1, qint16(bitCount)})
        + metafileWords({compression, stride * height, 0, 0, qint32(colours.size()), 0});
    for (const QRgb colour : colours)
        dib.info += metafileWords({qint32(colour & 0xFFFFFF)}); // blue, green, red, 0
    dib.bits = QByteArray(stride * height, '\0');
    for (int row = 0; row < height; ++row) {
        auto* line = reinterpret_cast<uchar*>(dib.bits.data()) + row * stride;
        const int y = topDown ? row : height - 1 - row;
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            const int index = int(colours.indexOf(pixel));
            if (bitCount <= 8) {
                const int bit = x * bitCount;
                line[bit / 8] |= uchar(index << (8 - bitCount - bit % 8));
            } else {
                uchar* out = line + x * (bitCount / 8);
                out[0] = uchar(qBlue(pixel));
                out[1] = uchar(qGreen(pixel));
                out[2] = uchar(qRed(pixel));
            }
        }
    }
    return dib;
}

// 96 x 48 device pixels at 96 dpi (25.4 x 12.7 mm) with a red brush and no outline selected.
inline EmfBuilder redBrushEmf()
{
    constexpr qint32 CreateBrush = 39, SelectObject = 37, Red = 0x0000FF, NullPen = EmfBuilder::StockObject | 8;
    return EmfBuilder(corners(0, 0, 95, 47), corners(0, 0, 2540, 1270))
        .add(CreateBrush, {1, 0, Red, 0})
        .add(SelectObject, {1})
        .add(SelectObject, {NullPen});
}

// A placeable metafile of box 0, 0, 1440, 720 at 1440 units per inch (one inch by half an
// inch) with a red brush and a null pen in objects 0 and 1.
inline WmfBuilder redBrushWmf()
{
    constexpr quint16 CreateBrush = 0x02FC, CreatePen = 0x02FA, SelectObject = 0x012D;
    constexpr qint32 Red = 0x0000FF;
    return WmfBuilder(corners(0, 0, 1440, 720), 1440)
        .add(CreateBrush, metafileShorts({0}) + metafileWords({Red}) + metafileShorts({0}))
        .add(SelectObject, {0})
        .add(CreatePen, metafileShorts({5, 0, 0}) + metafileWords({0}))
        .add(SelectObject, {1});
}

// The two pictures above with their left half filled red.
inline QByteArray leftHalfRedEmf()
{
    constexpr qint32 Rectangle = 43;
    return redBrushEmf().add(Rectangle, {0, 0, 48, 48}).bytes();
}

inline QByteArray leftHalfRedWmf()
{
    constexpr quint16 Rectangle = 0x041B;
    return redBrushWmf().add(Rectangle, {720, 720, 0, 0}).bytes();
}

// 96 x 48 device units at 96 dpi: 25.4 mm x 12.7 mm.
inline QByteArray sampleEnhancedMetafile()
{
    return enhancedMetafile(corners(0, 0, 96, 48), corners(0, 0, 2540, 1270), {1920, 1080}, {508, 286});
}
