#include "controls/grid/combodir_cell_data.h"

#include "controls/grid/CInPlaceList.h"
#include "controls/grid/CTableCtrl.h"

namespace CustomUICtrls {

combodir_cell_data::combodir_cell_data() = default;

combodir_cell_data::combodir_cell_data(const QString& path, quint32 style, quint32 attributes)
{
    m_style = style;
    SetPathToList(path, attributes);
}

void combodir_cell_data::SetPathToList(const QString& path, quint32 attributes)
{
    if (path.isNull())
        return;
    m_path = path;
    m_dirAttr = attributes;
}

long combodir_cell_data::OnClick(unsigned flags, const QRect& rect, const CellPos& cell, const QPoint&,
                                 CTableCtrl* table)
{
    if (!CanOpenEditor(flags, table))
        return 0;
    QRect editorRect = rect;
    return OpenEditor([&] {
        return new CTableCtrlsInplace::CInPlaceList(table, this, editorRect, m_style, m_dirAttr, InPlaceEditorId,
                                                    cell.row, cell.col, m_path, m_text);
    });
}

} // namespace CustomUICtrls
