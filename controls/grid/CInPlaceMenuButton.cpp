#include "controls/grid/CInPlaceMenuButton.h"

#include "app/MenuTranslator.h"
#include "controls/grid/CTableCtrl.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

namespace CTableCtrlsInplace {

using namespace CustomUICtrls;

CInPlaceMenuButton::CInPlaceMenuButton(QMenu* menu, mnubutton_cell_data::OnCommand onCommand, const QString& caption,
                                       CTableCtrl* table, base_cell_table* cell, QRect& rect,
                                       unsigned /*id: the table names its editor*/, int row, int col,
                                       quint32 lastSelData)
    : m_menu(menu), m_onCommand(std::move(onCommand)), m_table(table), m_pCell(cell), m_result(lastSelData), m_row(row),
      m_col(col)
{
    setText(caption);
    setCheckable(false);
    table->AdoptInPlaceEditor(this, rect);
    rect = geometry();
    if (menu) {
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && !action->menu() && MenuTranslator::CommandId(action) == int(lastSelData)) {
                menu->setDefaultAction(action);
                break;
            }
    }
    show();
    setFocus();
    // The menu's own loop runs once the cell has taken the editor in.
    QMetaObject::invokeMethod(this, &CInPlaceMenuButton::OnShowMenu, Qt::QueuedConnection);
}

void CInPlaceMenuButton::OnShowMenu()
{
    if (!m_menu || m_menuShown || m_ended)
        return;
    m_menuShown = true;
    setDown(true);
    QMenu& menu = *m_menu;
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const QPoint corner = mapToGlobal(rightToLeft ? rect().topLeft() : QPoint(width(), 0));
    const QPointer<CInPlaceMenuButton> alive(this);
    QAction* chosen = menu.exec(corner);
    // The menu's loop may have seen the table, and this editor with it, go.
    if (!alive)
        return;
    m_menuShown = false;
    setDown(false);
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
    m_result = chosen ? quint32(quint16(MenuTranslator::CommandId(chosen))) : 0;
    if (chosen && m_table)
        m_table->setFocus();
    EndEdit();
}

void CInPlaceMenuButton::EndEdit()
{
    if (m_ended)
        return;
    m_ended = true;
    if (m_table && m_result != 0) {
        const auto command = quint16(m_result);
        // A command the cell's function object leaves goes to the window holding the table.
        const int handled = m_onCommand ? m_onCommand(m_menu, command, unsigned(m_row), unsigned(m_col)) : 0;
        if (handled == 0)
            m_table->NotifyParentMenuCommand(command, m_menu);
    }
    EndCellEdit();
    CTableCtrl::CloseInPlaceEditor(this);
}

void CInPlaceMenuButton::EndCellEdit()
{
    if (!m_table)
        return;
    if (base_cell_table* cell = m_table->GetCell(unsigned(m_row), unsigned(m_col)))
        cell->OnEndEdit();
}

void CInPlaceMenuButton::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape || m_ended) {
        QToolButton::keyReleaseEvent(event);
        return;
    }
    m_ended = true;
    setFocus();
    EndCellEdit();
    CTableCtrl::CloseInPlaceEditor(this);
}

} // namespace CTableCtrlsInplace
