#include "controls/grid/CMFCToolTipCtrlTable.h"

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/TableDrawing.h"
#include "platform/ColorRef.h"

namespace CustomUICtrls {

void CMFCToolTipCtrlTable::OnFillBackground(QPainter& painter, const QRect& rect, QColor& textColour,
                                            QColor& borderColour) const
{
    const tableDisplayConfig& colors = CTableCtrl::m_colors;
    FillGradientRect(&painter, rect, colors.tooltipBkColor, 0.1f, GRADIENT_FILL_RECT_H);
    textColour = toQColor(colors.tooltipTxtColor);
    borderColour = toQColor(colors.tooltipBorderColor);
}

} // namespace CustomUICtrls
