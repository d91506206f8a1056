#pragma once

#include <QBrush>
#include <QFont>
#include <QPen>

class CLogFont;

#include <optional>
#include <vector>

// A pen, brush or font a metafile made; Other stands for the objects that are only
// counted (palettes, regions), so that the numbering of the others stays right.
struct MetafileObject
{
    enum class Kind { Pen, Brush, Font, Other };
    // Windows' stock object numbers.
    enum Stock : quint32 {
        WhiteBrush, LightGreyBrush, GreyBrush, DarkGreyBrush, BlackBrush, NoBrush, WhitePen, BlackPen, NoPen,
        FirstStockFont = 10, SystemFont = 13, LastStockFont = 17, DcBrush = 18, DcPen = 19
    };

    Kind kind = Kind::Other;
    QPen pen;
    QBrush brush;
    QFont font;
    qreal fontHeight = 0; // character height in logical units
    qreal escapement = 0; // tenths of a degree, counter-clockwise

    // From the fields of the logical pen, brush and font records; widths and heights are in
    // logical units, 0 for a pen one pixel wide.
    static MetafileObject penObject(quint32 style, qreal width, const QColor& colour);
    static MetafileObject brushObject(quint32 style, const QColor& colour, quint32 hatch);
    static MetafileObject patternBrushObject(const QImage& pattern);
    static MetafileObject fontObject(const CLogFont& font);
    // Windows' stock objects by number; an Other object for numbers it does not know.
    static MetafileObject stockObject(quint32 number);
};

// The numbered objects of a metafile being played. Numbers are bounded by 16 bits, as both
// metafile forms count their objects in 16 bits, so no file can make the table grow further.
class MetafileObjectTable
{
public:
    static constexpr quint32 MaxObjects = 0x10000;

    // Puts the object at index; false for an index beyond the table's bound.
    bool put(quint32 index, const MetafileObject& object);
    // Puts the object at the lowest free index, as Windows metafiles number them; false when
    // all limit numbers are taken.
    bool putInFreeSlot(const MetafileObject& object, quint32 limit);
    const MetafileObject* find(quint32 index) const;
    void remove(quint32 index);

private:
    std::vector<std::optional<MetafileObject>> m_objects;
    quint32 m_lowestFree = 0;
};
