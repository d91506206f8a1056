#include "controls/grid/dropdown_cell_data.h"

#include "controls/grid/InPlaceEditorSupport.h"
#include "platform/ColorRef.h"

#include <QPainter>

namespace CustomUICtrls {

dropdown_cell_data::dropdown_cell_data(const dropdown_cell_data& other) : cell_data(other), m_style(other.m_style) {}

dropdown_cell_data& dropdown_cell_data::operator=(const dropdown_cell_data& other)
{
    if (this == &other)
        return *this;
    cell_data::operator=(other);
    m_style = other.m_style;
    return *this;
}

void dropdown_cell_data::Draw(QPainter* painter, long, long, const QRect& rect, int selected,
                              const CImageList* images, const CTableCtrl* table)
{
    if (!painter)
        return;
    painter->save();
    painter->setClipRect(rect);
    painter->fillRect(rect, toQColor(m_bkColor));
    OnDrawRightIcon(*painter, rect);
    OnDrawLeftImg(*painter, rect, images);
    OnDrawText(*painter, rect);
    if (selected)
        DrawSelection(*painter, rect);
    painter->restore();
    ReFitEditingWindow(rect, table);
}

int dropdown_cell_data::GetIconWidth() const { return IsEditing() ? 0 : cell_data::GetIconWidth(); }

int dropdown_cell_data::OnPasteCellFromClipboard() { return 0; }

void dropdown_cell_data::ReFitEditingWindow(const QRect& rect, const CTableCtrl*)
{
    if (IsEditing())
        GrowEditorOverCell(m_pEditWnd, rect);
}

} // namespace CustomUICtrls
