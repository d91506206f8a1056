#include "controls/grid/fixed_cell_data_vert.h"

#include "controls/grid/TableDrawing.h"

#include <QPainter>
#include <algorithm>

namespace CustomUICtrls {

QRect fixed_cell_data_vert::GetTxtRect(const QRect& rect) const
{
    int left = rect.x() + 2 * GetIconBorder();
    if (m_imgIndx >= 0)
        left += GetImgWidth();
    int right = RectRight(rect) - 2 * GetIconBorder();
    if (HasIcon())
        right -= GetIconWidth();
    return RectLTRB(left, rect.y() + GetInnerBorder(), std::max(right, left), RectBottom(rect) - GetInnerBorder());
}

long fixed_cell_data_vert::MeasureContentsHeight(const QFont* dcFont, const QRect&)
{
    if (!dcFont)
        return 0;
    // The text runs down the cell: its length alone sets the height.
    return WidestTextLine(EffectiveFont(*dcFont), m_text) + 3 * GetInnerBorder();
}

long fixed_cell_data_vert::MeasureCellWidth(const QFont* dcFont, const QRect& rect)
{
    return fixed_cell_data::MeasureContentsHeight(dcFont, rect);
}

base_cell_table* fixed_cell_data_vert::clone() const { return new fixed_cell_data_vert(*this); }

void fixed_cell_data_vert::OnDrawText(QPainter& painter, const QRect& rect)
{
    DrawRotatedText(painter, GetTxtRect(rect), -90, m_text, m_txtFormat);
}

} // namespace CustomUICtrls
