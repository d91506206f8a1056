#include "layout/CLayoutElement.h"

#include "layout/drawing/LayoutDrawing.h"
#include "platform/ColorRef.h"

#include <QFontMetrics>
#include <QPainter>

namespace LayoutMatrixSpace {

namespace {

constexpr int TableColumnWidth = 100;
constexpr qreal TableFontPoints = 8;
const quint32 TableTextColor = RGBValue(0, 0, 0);

// The text's size wrapped at the width, as it is measured before it is drawn.
QSize wrappedTextSize(const QFont& font, const QString& text, int width)
{
    constexpr int Unbounded = 1 << 20;
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, std::max(width, 1), Unbounded), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text)
        .size();
}

int tableAlignment(unsigned format)
{
    if (format & CLayoutElement::TableTextCentre)
        return Qt::AlignHCenter;
    return (format & CLayoutElement::TableTextRight) ? Qt::AlignRight : Qt::AlignLeft;
}

} // namespace

void CLayoutElement::Draw(QPainter* painter)
{
    if (painter)
        painter->fillRect(m_rect, Qt::black);
}

void CLayoutElement::DrawGrayscale(QPainter* painter)
{
    Draw(painter);
}

void CLayoutElement::DrawTableData(QPainter* painter, const QPoint& point, QRect&)
{
    if (!painter)
        return;
    QFont normal(QStringLiteral("Arial"));
    normal.setPixelSize(PointsInLayoutUnits(TableFontPoints));
    QFont bold(normal);
    bold.setWeight(QFont::Bold);
    painter->save();
    painter->setFont(normal);
    // Each table has its own column: one table's width does not depend on the tables drawn
    // before.
    int columnWidth = TableColumnWidth;
    QRect row(point.x(), point.y(), TableColumnWidth, -point.y());
    QString tag;
    GetTagId(tag);
    drawTableRow(painter, &bold, TableTextCentre, RGBValue(255, 252, 0), QStringLiteral("ID:"), tag, row, 0,
                 columnWidth);
    drawTableRow(painter, &bold, 0, RGBValue(234, 253, 255), QStringLiteral("DESC:"), GetDescription(), row, 1,
                 columnWidth);
    drawTableRow(painter, &bold, 0, RGBValue(255, 255, 255), QStringLiteral("MANUFACTURER:"), GetManufacturer(), row, 1,
                 columnWidth);
    drawTableRow(painter, &bold, 0, RGBValue(255, 255, 255), QStringLiteral("LOCATION:"), GetLocationName(), row, 1,
                 columnWidth);
    row.setWidth(TableColumnWidth);
    drawTableRow(painter, &bold, 0, RGBValue(255, 239, 239), QStringLiteral("REF:"), GetProductRef(), row, 0,
                 columnWidth);
    painter->restore();
}

void CLayoutElement::DrawTableEntry(QPainter* painter, const QFont* labelFont, unsigned format, quint32 background,
                                    const QString& label, const QString& value, QRect& row, int keepWidth)
{
    int columnWidth = std::max(row.width(), TableColumnWidth);
    drawTableRow(painter, labelFont, format, background, label, value, row, keepWidth, columnWidth);
}

// The row rectangle is kept as the table's GDI form has it: y its upper edge, the text below it
// (a negative height), rows running down the page.
void CLayoutElement::drawTableRow(QPainter* painter, const QFont* labelFont, unsigned format, quint32 background,
                                  const QString& label, const QString& value, QRect& row, int keepWidth,
                                  int& columnWidth)
{
    if (!painter || value.isEmpty())
        return;
    const QFont valueFont = painter->font();
    const QFont& labelFace = labelFont ? *labelFont : valueFont;
    const int x0 = row.x(), y0 = row.y();
    const QSize labelSize = wrappedTextSize(labelFace, label, row.width());
    // Measured texts hang from their rectangle's upper edge, 4 units more and 2 units down.
    const QRect labelRect = BoxEdges(x0, y0 - 2, x0 + labelSize.width(), y0 - labelSize.height() - 6);
    const int valueLeft = x0 + labelSize.width();
    const int valueWidth = std::max(labelSize.width(), x0 + columnWidth - valueLeft);
    const QSize valueSize = wrappedTextSize(valueFont, value, valueWidth);
    const int valueRight = valueLeft + valueSize.width();
    const int valueBottom = y0 - valueSize.height() - 6;
    const QRect valueRect = BoxEdges(valueLeft, y0 - 2, valueRight, valueBottom);

    DrawOutlinedBox(painter, BoxEdges(x0 - 2, y0, (keepWidth ? x0 + columnWidth : valueRight) + 2, valueBottom + 3),
                    TableTextColor, background);
    const int nextTop = valueBottom + 2;
    row = QRect(x0, nextTop, valueRight - x0, valueBottom - y0);
    columnWidth = std::max(columnWidth, valueRight - x0);
    DrawUprightText(painter, labelRect, label, labelFace, TableTextColor,
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    DrawUprightText(painter, valueRect, value, valueFont, TableTextColor,
                    tableAlignment(format) | Qt::AlignTop | Qt::TextWordWrap);
}

} // namespace LayoutMatrixSpace
