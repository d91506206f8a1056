#pragma once

#include <QByteArrayView>
#include <QImage>

// Device-independent bitmaps as metafiles carry them: a 40-byte (or longer) information
// header or a 12-byte core header, a colour table, and rows of 1, 4, 8, 16, 24 or 32 bits
// per pixel without compression, bottom-up unless the height is negative. Compressed and
// bit-field forms are not read (a trace line tells). The bytes come from outside, so the
// rows must all be there: the picture never asks for more memory than the bytes justify.
class DibReader
{
public:
    // The two header forms by their size in bytes.
    static constexpr int CoreHeaderSize = 12;
    static constexpr int InfoHeaderSize = 40;

    // A bitmap whose header (with its colour table) and rows lie apart; null when not read.
    static QImage read(QByteArrayView info, QByteArrayView bits);
    // A packed bitmap: header, colour table and rows in one block.
    static QImage readPacked(QByteArrayView packed);
};
