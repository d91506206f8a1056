#include "controls/grid/tree_cell_data.h"

#include "controls/grid/CInPlaceTree.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/InPlaceEditorSupport.h"
#include "platform/ColorRef.h"

#include <QPainter>

namespace CustomUICtrls {

tree_cell_data::tree_cell_data() = default;

tree_cell_data::tree_cell_data(const QString& text, quint32 style, FillTree fill, quint32)
    : m_style(style), m_fillTree(std::move(fill))
{
    m_text = text;
}

tree_cell_data::tree_cell_data(const tree_cell_data& other)
    : cell_data(other), m_style(other.m_style), m_fillTree(other.m_fillTree)
{
}

tree_cell_data& tree_cell_data::operator=(const tree_cell_data& other)
{
    if (this == &other)
        return *this;
    cell_data::operator=(other);
    m_style = other.m_style;
    m_fillTree = other.m_fillTree;
    return *this;
}

void tree_cell_data::Draw(QPainter* painter, long, long, const QRect& rect, int selected, const CImageList* images,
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

int tree_cell_data::GetIconWidth() const { return IsEditing() ? 0 : cell_data::GetIconWidth(); }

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

int tree_cell_data::OnPasteCellFromClipboard() { return 0; }

base_cell_table* tree_cell_data::clone() const { return new tree_cell_data(*this); }

void tree_cell_data::ReFitEditingWindow(const QRect& rect, const CTableCtrl*)
{
    if (IsEditing())
        GrowEditorOverCell(m_pEditWnd, rect);
}

} // namespace CustomUICtrls
