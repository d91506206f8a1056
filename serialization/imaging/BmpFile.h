#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

// BMP files of our own making, header byte for byte: the 14-byte file header, the 40-byte
// information header with its colour table, then the pixel bits. The frames and channel
// pictures written here are read back by other programs, so no encoder decides the layout.
class BmpFile
{
public:
    static constexpr int FileHeaderSize = 14;
    static constexpr int InfoHeaderSize = 40;

    // An information header followed by `tableEntries` zeroed colour-table entries. A negative
    // height stores the rows top-down.
    static QByteArray InfoHeader(int width, int height, int planes, int bitCount, quint32 imageSize,
                                 quint32 colorsUsed, int tableEntries);
    // The header of a top-down 32-bit picture of that size, without a colour table.
    static QByteArray InfoHeader32(const QSize& size);

    // The header's fields that the file header repeats; 0 for a buffer too short to hold them.
    static quint32 ColorsUsed(const QByteArray& info);
    static quint32 ImageSize(const QByteArray& info);

    // Writes the file header, the information header with its colour table (40 + 4 x colours
    // used bytes of `info`) and the header's image size in bytes of `bits`. False when `info` or
    // `bits` is shorter than that or the file cannot be written; an existing file is replaced
    // only by a complete one.
    static bool Write(const QString& path, const QByteArray& info, QByteArrayView bits);
    // The picture as a top-down 32-bit BMP whose pixels start at offset 54; false for a null
    // picture.
    static bool WriteImage32(const QString& path, const QImage& picture);
};
