#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <initializer_list>
#include <optional>

// Record types of the enhanced metafiles the tests build.
enum EmfRecord : qint32 {
    EmfPolygon = 3, EmfPolyline = 4, EmfPolyPolygon = 8, EmfSetWindowExt = 9, EmfSetWindowOrg = 10,
    EmfSetViewportExt = 11, EmfSetViewportOrg = 12, EmfSetMapMode = 17, EmfSetBkMode = 18, EmfSetPolyFillMode = 19,
    EmfSetTextColor = 24, EmfSetBkColor = 25, EmfMoveTo = 27, EmfIntersectClipRect = 30, EmfSaveDc = 33,
    EmfRestoreDc = 34, EmfSetWorldTransform = 35, EmfSelectObject = 37, EmfCreatePen = 38, EmfCreateBrush = 39,
    EmfEllipse = 42, EmfRectangle = 43, EmfRoundRect = 44, EmfChord = 46, EmfPie = 47, EmfLineTo = 54,
    EmfBeginPath = 59, EmfEndPath = 60, EmfCloseFigure = 61, EmfFillPath = 62, EmfExtSelectClipRgn = 75,
    EmfBitBlt = 76, EmfStretchDiBits = 81, EmfExtCreateFont = 82, EmfExtTextOutW = 84, EmfPolygon16 = 86,
    EmfPolyPolygon16 = 91, EmfExtCreatePen = 95
};

// Record functions of the Windows metafiles the tests build.
enum WmfRecord : quint16 {
    WmfSetBkMode = 0x0102, WmfSelectObject = 0x012D, WmfSetWindowOrg = 0x020B, WmfSetWindowExt = 0x020C,
    WmfCreatePen = 0x02FA, WmfCreateFont = 0x02FB, WmfCreateBrush = 0x02FC, WmfPolyline = 0x0325,
    WmfPolygon = 0x0324, WmfRectangle = 0x041B, WmfEllipse = 0x0418, WmfTextOut = 0x0521, WmfPolyPolygon = 0x0538,
    WmfDibStretchBlt = 0x0B41
};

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

// The parameters of a StretchDIBits record copying the whole bitmap to the target.
inline QByteArray stretchDiBits(const DibParts& dib, const QRect& target)
{
    constexpr qint32 SourceCopy = 0xCC0020, Header = 80;
    return metafileWords({0, 0, 0, 0, target.x(), target.y(), 0, 0, 2, 2, Header, qint32(dib.info.size()),
                          Header + qint32(dib.info.size()), qint32(dib.bits.size()), 0, SourceCopy, target.width(),
                          target.height()})
        + dib.info + dib.bits;
}

// The parameters of an ExtTextOutW record of the text at the reference point, with the
// options and their rectangle.
inline QByteArray extTextOutW(QPoint at, const QString& text, qint32 options = 0, const QRect& box = {})
{
    constexpr qint32 StringOffset = 76;
    QByteArray utf16;
    for (const QChar c : text)
        utf16 += metafileShorts({qint16(c.unicode())});
    return metafileWords({0, 0, 0, 0, 1, 0, 0, at.x(), at.y(), qint32(text.size()), StringOffset, options, box.left(),
                          box.top(), box.right() + 1, box.bottom() + 1, 0})
        + utf16;
}

// 96 x 48 device pixels at 96 dpi (25.4 x 12.7 mm) with a red brush and no outline selected.
inline EmfBuilder redBrushEmf()
{
    constexpr qint32 Red = 0x0000FF, NullPen = EmfBuilder::StockObject | 8;
    return EmfBuilder(corners(0, 0, 95, 47), corners(0, 0, 2540, 1270))
        .add(EmfCreateBrush, {1, 0, Red, 0})
        .add(EmfSelectObject, {1})
        .add(EmfSelectObject, {NullPen});
}

// The builder's records followed by a path of the triangle (0, 0), (96, 0), (0, 48), filled.
inline EmfBuilder withFilledTrianglePath(EmfBuilder emf)
{
    return emf.add(EmfBeginPath, {})
        .add(EmfMoveTo, {0, 0})
        .add(EmfLineTo, {96, 0})
        .add(EmfLineTo, {0, 48})
        .add(EmfCloseFigure, {})
        .add(EmfEndPath, {})
        .add(EmfFillPath, {0, 0, 96, 48});
}

// A placeable metafile of box 0, 0, 1440, 720 at 1440 units per inch (one inch by half an
// inch) with a red brush and a null pen in objects 0 and 1.
inline WmfBuilder redBrushWmf()
{
    constexpr qint32 Red = 0x0000FF;
    return WmfBuilder(corners(0, 0, 1440, 720), 1440)
        .add(WmfCreateBrush, metafileShorts({0}) + metafileWords({Red}) + metafileShorts({0}))
        .add(WmfSelectObject, {0})
        .add(WmfCreatePen, metafileShorts({5, 0, 0}) + metafileWords({0}))
        .add(WmfSelectObject, {1});
}

// The two pictures above with their left half filled red.
inline QByteArray leftHalfRedEmf()
{
    return redBrushEmf().add(EmfRectangle, {0, 0, 48, 48}).bytes();
}

inline QByteArray leftHalfRedWmf()
{
    return redBrushWmf().add(WmfRectangle, {720, 720, 0, 0}).bytes();
}

// 96 x 48 device units at 96 dpi: 25.4 mm x 12.7 mm.
inline QByteArray sampleEnhancedMetafile()
{
    return enhancedMetafile(corners(0, 0, 96, 48), corners(0, 0, 2540, 1270), {1920, 1080}, {508, 286});
}
