#include "controls/grid/report_cell_data.h"

#include "controls/grid/CInPlaceReportListCtrl.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/InPlaceEditorSupport.h"
#include "platform/ColorRef.h"

#include <QPainter>

namespace CustomUICtrls {

report_cell_data::report_cell_data() = default;

report_cell_data::report_cell_data(const QString& text, quint32 style, FillList fill)
    : m_style(style), m_fillList(std::move(fill))
{
    m_text = text;
}

report_cell_data::report_cell_data(const report_cell_data& other)
    : cell_data(other), m_style(other.m_style), m_fillList(other.m_fillList)
{
}

report_cell_data& report_cell_data::operator=(const report_cell_data& other)
{
    if (this == &other)
        return *this;
    cell_data::operator=(other);
    m_style = other.m_style;
    m_fillList = other.m_fillList;
    return *this;
}

void report_cell_data::Draw(QPainter* painter, long, long, const QRect& rect, int selected, const CImageList* images,
                            const CTableCtrl* table)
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

int report_cell_data::GetIconWidth() const { return IsEditing() ? 0 : cell_data::GetIconWidth(); }

long report_cell_data::OnClick(unsigned flags, const QRect& rect, const CellPos& cell, const QPoint&, CTableCtrl* table)
{
    // The button is still down: the editor opens on its release.
    if (!IsTxtEditable() || IsEditing() || (flags & MK_LBUTTON) || !table)
        return 0;
    return OpenInPlaceEditor(*this, m_pEditWnd, [&]() -> QWidget* {
        QRect place = rect;
        return new CTableCtrlsInplace::CInPlaceReportListCtrl(table, this, place, m_style, InPlaceEditorId, cell.row,
                                                              cell.col, m_fillList, m_lastSelData);
    });
}

void report_cell_data::SetItemData(quint32 data)
{
    cell_data::SetItemData(data);
    m_lastSelData = data;
}

int report_cell_data::OnPasteCellFromClipboard() { return 0; }

base_cell_table* report_cell_data::clone() const { return new report_cell_data(*this); }

void report_cell_data::ReFitEditingWindow(const QRect& rect, const CTableCtrl*)
{
    if (IsEditing())
        GrowEditorOverCell(m_pEditWnd, rect);
}

} // namespace CustomUICtrls
