#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"

#include <QByteArray>
#include <QString>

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
    // Takes an enhanced metafile of at least 108 bytes, or a placeable Windows metafile.
    int SetBits(const QByteArray& bits);
    int Load(const QString& path);
    // Writes the bytes held; 0 when empty or the file cannot be written.
    int Save(const QString& path) const;

    // A 32-bit version 1, a 32-bit byte count and the metafile's bytes.
    void Serialize(CArchive& ar) override;
    // Reads the older form: a placeable header, a 32-bit byte count and enhanced-metafile
    // bits; a count of 0 leaves the metafile as it was. Storing writes nothing.
    void SerializeBits(CArchive& ar);

    const QByteArray& GetBits() const { return m_bits; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

private:
    QByteArray m_bits;
    int m_width = 0;
    int m_height = 0;
};
