#include "controls/grid/CTableCtrl.h"

#include "controls/grid/TableNotify.h"
#include "controls/grid/base_cell_table.h"

#include <QAction>
#include <QMenu>

namespace CustomUICtrls {

namespace {

QAction* findCommand(const QMenu& menu, quint16 command)
{
    for (QAction* action : menu.actions())
        if (!action->isSeparator() && action->data().toUInt() == command)
            return action;
    return nullptr;
}

void enableCommand(const QMenu& menu, quint16 command, bool enable)
{
    if (QAction* action = findCommand(menu, command))
        action->setEnabled(enable);
}

} // namespace

// ---- clipboard

bool CTableCtrl::OnCopyCellTextToClipboard(const CellPos& cell)
{
    base_cell_table* source = GetCell(cell);
    return source && source->OnCopyCellToClipBoard() != 0;
}

bool CTableCtrl::OnPasteClipboardData(const CellPos& cell)
{
    base_cell_table* target = m_editable ? GetCell(cell) : nullptr;
    if (!target)
        return false;
    // The parent may refuse the pasted value: what the cell showed before is put back then.
    const base_cell_table kept(*target);
    if (target->OnPasteCellFromClipboard() == 0)
        return false;
    if (SendCellEditedMessage(target, unsigned(cell.row), unsigned(cell.col), target->GetItemData()) < 0) {
        *target = kept;
        RedrawCell(cell);
        return false;
    }
    return true;
}

// ---- context menu and deletion

bool CTableCtrl::OnCreateContextMnu(QMenu& menu)
{
    // The click that closes the menu without a choice must not select a cell.
    menu.setAttribute(Qt::WA_NoMouseReplay);
    ContextMenuAppendMenu(0, cmdEditCopy, QStringLiteral("Copy"));
    ContextMenuAppendMenu(0, cmdEditPaste, QStringLiteral("Paste"));
    ContextMenuAppendMenu(itemSeparator, 0, {});
    ContextMenuAppendMenu(0, cmdFileNew, QStringLiteral("New"));
    ContextMenuAppendMenu(0, cmdEditClear, QStringLiteral("Delete"));
    return false;
}

bool CTableCtrl::ContextMenuAppendMenu(unsigned flags, unsigned id, const QString& text, const QIcon& off,
                                       const QIcon& on)
{
    if (flags & itemSeparator) {
        m_contextMenu->addSeparator();
        return false;
    }
    QAction* action = m_contextMenu->addAction(text);
    action->setData(id);
    action->setEnabled(!(flags & itemGrayed));
    if (flags & itemChecked) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    if (off.isNull() || on.isNull() || !(flags & itemByPosition))
        return false;
    // The item just appended gets the pictures of its unchecked and checked states.
    QIcon states;
    states.addPixmap(off.pixmap(16, 16), QIcon::Normal, QIcon::Off);
    states.addPixmap(on.pixmap(16, 16), QIcon::Normal, QIcon::On);
    action->setCheckable(true);
    action->setIcon(states);
    return true;
}

bool CTableCtrl::SetContextMnuHandler(ContextMenuHandler handler)
{
    if (!m_contextMenu)
        return false;
    m_contextMenuHandler = std::move(handler);
    return true;
}

bool CTableCtrl::OnBeforeShowContextMnu(QMenu& menu, QPoint&)
{
    const bool onHeader = m_hasColHeaders && m_hoverCell.row == 0;
    const bool dataRows = GetNonFixedRowCount() > 0;
    enableCommand(menu, cmdEditFind, dataRows);
    enableCommand(menu, cmdEditCopy, dataRows && !onHeader);
    const bool changeable = dataRows && !onHeader && m_editable;
    enableCommand(menu, cmdEditClear, changeable);
    enableCommand(menu, cmdEditPaste, changeable);
    return true;
}

bool CTableCtrl::OnDoContextMenu(unsigned, const QPoint& point)
{
    QMenu* menu = GetShownContextMenu();
    if (menu->actions().isEmpty() || !m_contextMenuHandler)
        return false;
    // The hooks see the keyboard's point as it is; the menu then shows at the active cell.
    const bool byKeyboard = point == KeyboardMenuPoint;
    QPoint screen = byKeyboard ? point : viewport()->mapToGlobal(point);
    if (!OnBeforeShowContextMnu(*menu, screen))
        return false;
    const QAction* chosen = menu->exec(screen == KeyboardMenuPoint ? KeyboardMenuPosition() : screen);
    if (!chosen)
        return true;
    const CellPos& cell = byKeyboard ? m_activeCell : m_hoverCell;
    return m_contextMenuHandler(menu, quint16(chosen->data().toUInt()), unsigned(cell.col), unsigned(cell.row));
}

bool CTableCtrl::OnDoFixedColumHeadersRightClick(const QPoint&) { return false; }

bool CTableCtrl::OnDeleteRow(unsigned row, base_cell_table* cell)
{
    NMTABLECELL record = MakeCellRecord(TableNotify::DeleteRow, int(row), -1, {-1, -1}, nullptr, 0);
    if (cell) {
        record.value = cell->GetItemData();
        record.parentCell = cell->GetParentCell();
    }
    return NotifyParent(record) == 1;
}

bool CTableCtrl::OnDeleteCell(unsigned, unsigned, base_cell_table*) { return true; }

} // namespace CustomUICtrls
