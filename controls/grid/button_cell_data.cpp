#include "controls/grid/button_cell_data.h"

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/TableDrawing.h"
#include "platform/ColorRef.h"

#include <QPainter>

namespace CustomUICtrls {

button_cell_data::button_cell_data()
{
    m_txtFormat = DT_VCENTER | DT_WORDBREAK | DT_NOPREFIX;
    EnableTxtEditing(0);
}

button_cell_data::button_cell_data(ClickFunc onClick) : button_cell_data()
{
    m_onClick = std::move(onClick);
}

long button_cell_data::MeasureContentsHeight(const QFont* dcFont, const QRect& rect)
{
    if (m_text.isEmpty())
        return GetIconWidth() + GetInnerBorder();
    return cell_data::MeasureContentsHeight(dcFont, rect);
}

long button_cell_data::OnClick(unsigned flags, const QRect&, const CellPos& cell, const QPoint& point,
                               CTableCtrl* table)
{
    // Bit 0 of the flags: the button is still down; the cell acts on its release.
    if ((flags & 1) || !m_onClick)
        return 0;
    m_onClick(unsigned(cell.row), unsigned(cell.col), point, this, table);
    if (table)
        table->setFocus(Qt::OtherFocusReason);
    return 1;
}

void button_cell_data::Draw(QPainter* painter, long row, long col, const QRect& rect, int selected,
                            const CImageList*, const CTableCtrl* table)
{
    if (!painter)
        return;
    BeginDraw(*painter, rect);
    if (selected && rect.width() > 2 && rect.height() > 2 && table && table->IsActiveCell(int(row), int(col))) {
        painter->setPen(QPen(toQColor(m_txtColor), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect.adjusted(2, 2, -3, -3));
    }
    OnDrawRightIcon(*painter, rect);
    OnDrawText(*painter, rect);
    if (selected)
        DrawSelection(*painter, rect);
    painter->restore();
}

} // namespace CustomUICtrls
