#include "controls/grid/report_cell_data.h"

#include "controls/grid/CInPlaceReportListCtrl.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/InPlaceEditorSupport.h"

namespace CustomUICtrls {

report_cell_data::report_cell_data() = default;

report_cell_data::report_cell_data(const QString& text, quint32 style, FillList fill)
    : m_fillList(std::move(fill))
{
    m_text = text;
    m_style = style;
}

report_cell_data::report_cell_data(const report_cell_data& other)
    : dropdown_cell_data(other), m_fillList(other.m_fillList)
{
}

report_cell_data& report_cell_data::operator=(const report_cell_data& other)
{
    if (this == &other)
        return *this;
    dropdown_cell_data::operator=(other);
    m_fillList = other.m_fillList;
    return *this;
}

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

base_cell_table* report_cell_data::clone() const { return new report_cell_data(*this); }

} // namespace CustomUICtrls
