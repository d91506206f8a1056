#include "platform/DibReader.h"

#include "platform/LittleEndian.h"

#include <QDebug>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

constexpr quint32 UncompressedRgb = 0;

struct DibHeader
{
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitCount = 0;
    quint32 compression = UncompressedRgb;
    qsizetype headerSize = 0;
    qsizetype colourCount = 0; // entries in the colour table
    int colourEntrySize = 4;

    qsizetype colourTableSize() const { return colourCount * colourEntrySize; }
    qint64 stride() const { return (qint64(width) * bitCount + 31) / 32 * 4; }
};

std::optional<DibHeader> parseHeader(QByteArrayView info)
{
    if (info.size() < qsizetype(sizeof(quint32)))
        return std::nullopt;
    DibHeader header;
    const quint32 size = readLittleEndian<quint32>(info, 0);
    qint64 height = 0;
    quint32 coloursUsed = 0;
    if (size == DibReader::CoreHeaderSize && info.size() >= DibReader::CoreHeaderSize) {
        header.width = readLittleEndian<quint16>(info, 4);
        height = readLittleEndian<quint16>(info, 6);
        header.bitCount = readLittleEndian<quint16>(info, 10);
        header.colourEntrySize = 3;
    } else if (size >= DibReader::InfoHeaderSize && size <= quint32(info.size())) {
        header.width = readLittleEndian<qint32>(info, 4);
        height = readLittleEndian<qint32>(info, 8);
        header.bitCount = readLittleEndian<quint16>(info, 14);
        header.compression = readLittleEndian<quint32>(info, 16);
        coloursUsed = readLittleEndian<quint32>(info, 32);
    } else {
        return std::nullopt;
    }
    header.headerSize = qsizetype(size);
    header.topDown = height < 0;
    header.height = int(std::abs(height));
    if (header.width <= 0 || header.height <= 0)
        return std::nullopt;
    const qint64 fullTable = header.bitCount <= 8 ? qint64(1) << header.bitCount : 0;
    header.colourCount = qsizetype(coloursUsed == 0 ? fullTable : std::min<qint64>(coloursUsed, 256));
    return header;
}

std::vector<QRgb> colourTable(QByteArrayView table, const DibHeader& header)
{
    std::vector<QRgb> colours;
    for (qsizetype i = 0; i < header.colourCount; ++i) {
        const auto* entry = reinterpret_cast<const uchar*>(table.data()) + i * header.colourEntrySize;
        colours.push_back(qRgb(entry[2], entry[1], entry[0]));
    }
    return colours;
}

QRgb pixelAt(const uchar* row, int x, int bitCount, const std::vector<QRgb>& colours)
{
    const auto indexed = [&](unsigned index) { return index < colours.size() ? colours[index] : qRgb(0, 0, 0); };
    switch (bitCount) {
    case 1:
        return indexed((row[x / 8] >> (7 - x % 8)) & 1);
    case 4:
        return indexed((row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF);
    case 8:
        return indexed(row[x]);
    case 16: {
        const quint16 value = qFromLittleEndian<quint16>(row + 2 * x);
        const auto five = [](int bits) { return (bits & 0x1F) * 255 / 31; };
        return qRgb(five(value >> 10), five(value >> 5), five(value));
    }
    case 24:
        return qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    default:
        return qRgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
    }
}

QImage decode(const DibHeader& header, QByteArrayView table, QByteArrayView bits)
{
    static constexpr int ReadDepths[] = {1, 4, 8, 16, 24, 32};
    if (header.compression != UncompressedRgb
        || std::find(std::begin(ReadDepths), std::end(ReadDepths), header.bitCount) == std::end(ReadDepths)) {
        qDebug().noquote() << QStringLiteral("\nMetafile bitmap not drawn: compression %1, %2 bits per pixel")
                                  .arg(header.compression)
                                  .arg(header.bitCount);
        return QImage();
    }
    const qint64 stride = header.stride();
    if (table.size() < header.colourTableSize() || stride * header.height > bits.size())
        return QImage();
    const std::vector<QRgb> colours = colourTable(table, header);
    QImage image(header.width, header.height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    for (int row = 0; row < header.height; ++row) {
        const auto* source = reinterpret_cast<const uchar*>(bits.data()) + row * stride;
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(header.topDown ? row : header.height - 1 - row));
        for (int x = 0; x < header.width; ++x)
            target[x] = pixelAt(source, x, header.bitCount, colours);
    }
    return image;
}

} // namespace

QImage DibReader::read(QByteArrayView info, QByteArrayView bits)
{
    const std::optional<DibHeader> header = parseHeader(info);
    if (!header)
        return QImage();
    return decode(*header, info.sliced(header->headerSize), bits);
}

QImage DibReader::readPacked(QByteArrayView packed)
{
    const std::optional<DibHeader> header = parseHeader(packed);
    if (!header || packed.size() - header->headerSize < header->colourTableSize())
        return QImage();
    const QByteArrayView afterHeader = packed.sliced(header->headerSize);
    return decode(*header, afterHeader, afterHeader.sliced(header->colourTableSize()));
}
