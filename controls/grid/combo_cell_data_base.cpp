#include "controls/grid/combo_cell_data_base.h"

#include "services/IAppInterface.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/TableDrawing.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"

#include <QPainter>

namespace CustomUICtrls {

combo_cell_data_base::combo_cell_data_base() = default;

int combo_cell_data_base::OnDrawRightIcon(QPainter& painter, const QRect& rect)
{
    if (!IsTxtEditable() || !HasIcon())
        return 0;
    DrawDropArrow(painter, rect);
    return 1;
}

void combo_cell_data_base::DrawDropArrow(QPainter& painter, const QRect& rect)
{
    // Without an icon the icon column is empty, so no mark shows.
    if (!HasIcon())
        return;
    const int width = GetIconWidth();
    m_hIcon.paint(&painter, QRect(GetIconRect(rect).topLeft(), QSize(width, width)));
}

void combo_cell_data_base::OnDrawText(QPainter& painter, const QRect& rect)
{
    if (m_text.isEmpty())
        return;
    painter.setPen(toQColor(IsTxtEditable() ? m_txtColor : CTableCtrl::m_colors.disabledTxtColor));
    DrawTableText(painter, GetTxtRect(rect), m_text, m_txtFormat);
}

bool combo_cell_data_base::CanOpenEditor(unsigned flags, const CTableCtrl* table) const
{
    // Bit 0 of the flags: the button is still down; the editor opens on its release.
    return table && IsTxtEditable() && !IsEditing() && !(flags & 1);
}

void combo_cell_data_base::ReportOutOfMemory(const QString& message)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(message, MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}

} // namespace CustomUICtrls
