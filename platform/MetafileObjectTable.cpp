#include "platform/MetafileObjectTable.h"

#include "platform/CLogFont.h"

#include <QImage>

#include <algorithm>
#include <iterator>

bool MetafileObjectTable::put(quint32 index, const MetafileObject& object)
{
    if (index >= MaxObjects)
        return false;
    if (index >= m_objects.size())
        m_objects.resize(size_t(index) + 1);
    m_objects[index] = object;
    return true;
}

bool MetafileObjectTable::putInFreeSlot(const MetafileObject& object, quint32 limit)
{
    limit = std::min(limit, MaxObjects);
    while (m_lowestFree < m_objects.size() && m_objects[m_lowestFree])
        ++m_lowestFree;
    return m_lowestFree < limit && put(m_lowestFree++, object);
}

const MetafileObject* MetafileObjectTable::find(quint32 index) const
{
    return index < m_objects.size() && m_objects[index] ? &*m_objects[index] : nullptr;
}

void MetafileObjectTable::remove(quint32 index)
{
    if (index >= m_objects.size())
        return;
    m_objects[index].reset();
    m_lowestFree = std::min(m_lowestFree, index);
}

namespace {

enum PenStyle : quint32 { Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, NullPen = 5, StyleMask = 0xF };
enum PenEnd : quint32 { SquareEnd = 0x100, FlatEnd = 0x200, EndMask = 0xF00 };
enum PenJoin : quint32 { BevelJoin = 0x1000, MiterJoin = 0x2000, JoinMask = 0xF000 };
enum BrushStyle : quint32 { SolidBrush = 0, NullBrush = 1, HatchedBrush = 2 };

Qt::BrushStyle hatchPattern(quint32 hatch)
{
    static constexpr Qt::BrushStyle patterns[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                                  Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    return hatch < std::size(patterns) ? patterns[hatch] : Qt::SolidPattern;
}

Qt::PenStyle dashes(quint32 style)
{
    switch (style & StyleMask) {
    case Dash:
        return Qt::DashLine;
    case Dot:
        return Qt::DotLine;
    case DashDot:
        return Qt::DashDotLine;
    case DashDotDot:
        return Qt::DashDotDotLine;
    case NullPen:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

} // namespace

MetafileObject MetafileObject::penObject(quint32 style, qreal width, const QColor& colour)
{
    MetafileObject object;
    object.kind = Kind::Pen;
    object.pen = QPen(QBrush(colour), width <= 1 ? 0 : width, dashes(style),
                      (style & EndMask) == SquareEnd ? Qt::SquareCap
                          : (style & EndMask) == FlatEnd ? Qt::FlatCap
                                                         : Qt::RoundCap,
                      (style & JoinMask) == BevelJoin ? Qt::BevelJoin
                          : (style & JoinMask) == MiterJoin ? Qt::MiterJoin
                                                            : Qt::RoundJoin);
    return object;
}

MetafileObject MetafileObject::brushObject(quint32 style, const QColor& colour, quint32 hatch)
{
    MetafileObject object;
    object.kind = Kind::Brush;
    if (style == HatchedBrush)
        object.brush = QBrush(colour, hatchPattern(hatch));
    else if (style != NullBrush)
        object.brush = QBrush(colour);
    return object;
}

MetafileObject MetafileObject::patternBrushObject(const QImage& pattern)
{
    MetafileObject object;
    object.kind = Kind::Brush;
    object.brush = pattern.isNull() ? QBrush(Qt::gray) : QBrush(pattern);
    return object;
}

MetafileObject MetafileObject::fontObject(const CLogFont& record)
{
    MetafileObject object;
    object.kind = Kind::Font;
    // At 72 dpi the point size comes out as the character height in logical units.
    object.font = record.toQFont(72.0);
    object.fontHeight = record.lfHeight == 0 ? 12 : object.font.pointSizeF();
    object.escapement = record.lfEscapement;
    return object;
}

MetafileObject MetafileObject::stockObject(quint32 number)
{
    static constexpr int greys[] = {255, 192, 128, 64, 0};
    if (number <= BlackBrush)
        return brushObject(SolidBrush, QColor(greys[number], greys[number], greys[number]), 0);
    switch (number) {
    case NoBrush:
        return brushObject(NullBrush, QColor(), 0);
    case DcBrush:
        return brushObject(SolidBrush, Qt::white, 0);
    case WhitePen:
        return penObject(0, 0, Qt::white);
    case BlackPen:
    case DcPen:
        return penObject(0, 0, Qt::black);
    case NoPen:
        return penObject(NullPen, 0, Qt::black);
    default:
        break;
    }
    if (number >= FirstStockFont && number <= LastStockFont) {
        CLogFont system;
        system.lfHeight = -12;
        system.setFaceName(QStringLiteral("Sans Serif"));
        return fontObject(system);
    }
    return MetafileObject();
}
