#include "controls/grid/CInPlaceItemList.h"

#include "controls/grid/CTableCtrl.h"
#include "controls/grid/InPlaceEditorSupport.h"

#include <QKeyEvent>

namespace CTableCtrlsInplace {

using namespace CustomUICtrls;

CInPlaceItemList::CInPlaceItemList(CTableCtrl* table, base_cell_table* cell, int row, int col, quint32 lastSelData)
    : m_table(table), m_pCell(cell), m_lastSelData(lastSelData), m_row(row), m_col(col)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::NoDragDrop);
}

void CInPlaceItemList::FocusToTable()
{
    if (m_table)
        m_table->setFocus();
    EndEdit();
}

void CInPlaceItemList::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter ||
        (IsArrowOrPageKey(key) && (event->modifiers() & Qt::ControlModifier))) {
        FocusToTable();
        return;
    }
    // Tab and Escape end on their release.
    if (key == Qt::Key_Tab || key == Qt::Key_Escape)
        return;
    QTreeWidget::keyPressEvent(event);
}

void CInPlaceItemList::keyReleaseEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key != Qt::Key_Tab && key != Qt::Key_Escape) {
        QTreeWidget::keyReleaseEvent(event);
        return;
    }
    if (key == Qt::Key_Escape)
        m_endKey = unsigned(Qt::Key_Escape);
    FocusToTable();
}

void CInPlaceItemList::focusOutEvent(QFocusEvent* event)
{
    QTreeWidget::focusOutEvent(event);
    if (!m_ended && event->reason() != Qt::PopupFocusReason)
        FocusToTable();
}

} // namespace CTableCtrlsInplace
