#pragma once

#include "controls/grid/dropdown_cell_data.h"

#include <functional>

class QMenu;

namespace CustomUICtrls {

// A button that drops a menu down over the cell. A command is an item's data (an integer); the
// cell's function object gets each chosen command, and one it leaves (answering 0) goes to the
// window holding the table.
class mnubutton_cell_data : public dropdown_cell_data
{
public:
    // (menu, command, row, column) → non-zero when handled.
    using OnCommand = std::function<int(QMenu* menu, quint16 command, unsigned row, unsigned col)>;

    // The menu-button colours, the drop-down mark, no menu.
    mnubutton_cell_data();
    // The text becomes that of the menu's first item. The menu is not owned; the style argument
    // is not used.
    mnubutton_cell_data(QMenu* menu, OnCommand onCommand, quint32 unused, quint32 format);
    mnubutton_cell_data(const mnubutton_cell_data& other);
    mnubutton_cell_data& operator=(const mnubutton_cell_data& other);

    long OnClick(unsigned flags, const QRect& rect, const CellPos& cell, const QPoint& point,
                 CTableCtrl* table) override;
    base_cell_table* clone() const override;

    QMenu* GetMenu() const { return m_hMenu; }

protected:
    QMenu* m_hMenu = nullptr;
    OnCommand m_onCommand;
};

} // namespace CustomUICtrls
