#pragma once

#include "controls/grid/TableNotify.h"
#include "controls/grid/mnubutton_cell_data.h"

#include <QPointer>
#include <QToolButton>

class QMenu;

namespace CustomUICtrls {
class CTableCtrl;
}

namespace CTableCtrlsInplace {

// The editor of a menu-button cell: a pressed button over the cell whose menu drops down as soon
// as the editor is in place. A chosen command goes to the cell's function object, and to the
// window holding the table when that leaves it; dismissing the menu ends the edit with no command.
class CInPlaceMenuButton : public QToolButton, public IInPlaceEditor
{
    Q_OBJECT
public:
    // The menu is not owned. rect becomes the rectangle used.
    CInPlaceMenuButton(QMenu* menu, CustomUICtrls::mnubutton_cell_data::OnCommand onCommand, const QString& caption,
                       CustomUICtrls::CTableCtrl* table, CustomUICtrls::base_cell_table* cell, QRect& rect,
                       unsigned id, int row, int col, quint32 lastSelData);

    // Drops the menu down at the button's top-right corner, unless it is shown already.
    virtual void OnShowMenu();
    // Hands the chosen command on, ends the cell's edit and closes the editor.
    void EndEdit() override;
    quint32 GetResult() const { return m_result; }

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void EndCellEdit();

    QPointer<QMenu> m_menu;
    CustomUICtrls::mnubutton_cell_data::OnCommand m_onCommand;
    QPointer<CustomUICtrls::CTableCtrl> m_table;
    CustomUICtrls::base_cell_table* m_pCell;
    quint32 m_result;
    int m_row;
    int m_col;
    bool m_menuShown = false;
    bool m_ended = false;
};

} // namespace CTableCtrlsInplace
