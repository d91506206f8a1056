#pragma once

#include <QByteArrayView>
#include <QSize>

// The header of a Windows metafile kept as its bytes: an enhanced metafile's header
// record, or the placeable header in front of a Windows metafile.
class MetafileHeader
{
public:
    enum class Kind { None, Enhanced, Placeable };

    static constexpr quint32 EnhancedSignature = 0x464D4520;
    static constexpr quint32 PlaceableKey = 0x9AC6CDD7;
    static constexpr int EnhancedHeaderSize = 88;
    static constexpr int PlaceableHeaderSize = 22;
    static constexpr int WindowsHeaderWords = 9;
    static constexpr int WindowsHeaderSize = 2 * WindowsHeaderWords;

    explicit MetafileHeader(QByteArrayView bytes);

    Kind kind() const { return m_kind; }
    // The picture's size in 0.1 mm: from the bounds and the reference device of an enhanced
    // metafile, from the box and units per inch of a placeable one; invalid when unknown.
    QSize sizeInTenthsOfMm() const;
    // The picture's extent in 0.01 mm; invalid when unknown.
    QSize himetricExtent() const;

    // A Windows metafile header (memory or disk type, nine words) at offset.
    static bool HasWindowsHeaderAt(QByteArrayView bytes, qsizetype offset);
    // The placeable header, then a Windows metafile whose size in words fits in the bytes.
    static bool IsWholePlaceableMetafile(QByteArrayView bytes);

private:
    struct Corners
    {
        int left = 0, top = 0, right = 0, bottom = 0;
        qint64 width() const { return qint64(right) - left; }
        qint64 height() const { return qint64(bottom) - top; }
    };

    // Left, top, right and bottom as four numbers of type T from offset on.
    template <class T>
    static Corners cornersAt(QByteArrayView bytes, int offset);

    Kind m_kind = Kind::None;
    Corners m_bounds; // or the placeable box
    Corners m_frame;  // enhanced only
    int m_deviceWidth = 0, m_millimetresWidth = 0; // enhanced only
    int m_unitsPerInch = 0;                         // placeable only
};
