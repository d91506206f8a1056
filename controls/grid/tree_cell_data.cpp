#include "controls/grid/tree_cell_data.h"

#include "controls/grid/CInPlaceTree.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/InPlaceEditorSupport.h"

namespace CustomUICtrls {

tree_cell_data::tree_cell_data() = default;

tree_cell_data::tree_cell_data(const QString& text, quint32 style, FillTree fill, quint32)
    : m_fillTree(std::move(fill))
{
    m_text = text;
    m_style = style;
}

tree_cell_data::tree_cell_data(const tree_cell_data& other)
    : dropdown_cell_data(other), m_fillTree(other.m_fillTree)
{
}

tree_cell_data& tree_cell_data::operator=(const tree_cell_data& other)
{
    if (this == &other)
        return *this;
    dropdown_cell_data::operator=(other);
    m_fillTree = other.m_fillTree;
    return *this;
}

long tree_cell_data::OnClick(unsigned, const QRect& rect, const CellPos& cell, const QPoint&, CTableCtrl* table)
{
    if (IsEditing() || !table)
        return 0;
    return OpenInPlaceEditor(*this, m_pEditWnd, [&]() -> QWidget* {
        QRect place = rect;
        return new CTableCtrlsInplace::CInPlaceTree(table, this, place, m_style, InPlaceEditorId, cell.row, cell.col,
                                                    m_fillTree, m_lastSelData);
    });
}

base_cell_table* tree_cell_data::clone() const { return new tree_cell_data(*this); }

} // namespace CustomUICtrls
