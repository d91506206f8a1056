#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"

#include <QByteArray>
#include <QRect>
#include <QString>

class QPainter;

// A Windows metafile picture of an existing file, kept as its bytes and written back
// unchanged: the bits of an enhanced metafile, or a placeable Windows metafile (which is
// not converted here). Width and height are in 0.1 mm.
class CMetaFile : public CObject
{
    QENTAR_DECLARE_SERIAL(CMetaFile)
public:
    void Clear();
    bool IsEmpty() const { return m_bits.isEmpty(); }
    // Reads the size from the header; 0 without a metafile or with a header it does not know.
    int ComputeSize();
    // Takes an enhanced metafile of at least 108 bytes, or a placeable Windows metafile whose
    // Windows metafile is whole; a placeable one keeps its own bytes (not converted), its size
    // taken from the box and units per inch of its header.
    int SetBits(const QByteArray& bits);
    // Drawings exported as metafiles hold a few tens of megabytes at most: a file past this
    // size is refused unread rather than held whole in memory.
    static constexpr qint64 MaxFileBytes = qint64(256) << 20;
    // Empty, and 0, for a file that cannot be read, is larger than MaxFileBytes or holds no
    // metafile SetBits takes.
    int Load(const QString& path);
    // Writes the bytes held; 0 when empty or the file cannot be written.
    int Save(const QString& path) const;

    // A 32-bit version 1, a 32-bit byte count and the metafile's bytes.
    void Serialize(CArchive& ar) override;
    // Reads the older form: a placeable header, a 32-bit byte count and enhanced-metafile
    // bits; a count of 0 leaves the metafile as it was. Storing writes nothing.
    void SerializeBits(CArchive& ar);

    // Draws the metafile clipped to target, placed by alignment: 1 to 9 a three-by-three grid
    // (1-3 at the top edge, 4-6 centred, 7-9 at the bottom; 1, 4, 7 at the left, 2, 5, 8
    // centred, 3, 6, 9 at the right) at its own width and height in the painter's units,
    // taken as 0.1 mm; 11 as large as fits keeping the aspect ratio, centred; any other code
    // over the whole target. 0 when empty or when the metafile is damaged.
    int DrawAligned(QPainter* painter, const QRect& target, int alignment) const;

    const QByteArray& GetBits() const { return m_bits; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

private:
    QByteArray m_bits;
    int m_width = 0;
    int m_height = 0;

    QRect alignedRect(const QRect& target, int alignment) const;
};
