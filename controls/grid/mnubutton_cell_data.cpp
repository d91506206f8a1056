#include "controls/grid/mnubutton_cell_data.h"

#include "controls/grid/CInPlaceMenuButton.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/InPlaceEditorSupport.h"
#include "controls/grid/TableDrawing.h"

#include <QAction>
#include <QMenu>

namespace CustomUICtrls {

namespace {

// As much of an item's text as the cell takes over.
constexpr int longestFirstItemText = 260;

} // namespace

mnubutton_cell_data::mnubutton_cell_data()
{
    m_txtFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    SetBkColor(CTableCtrl::m_colors.menuButtonBkColor);
    SetIcon(DropArrowIcon(), int(m_defaultImgWidth));
}

mnubutton_cell_data::mnubutton_cell_data(QMenu* menu, OnCommand onCommand, quint32, quint32 format)
    : mnubutton_cell_data()
{
    m_txtFormat = format;
    m_hMenu = menu;
    m_onCommand = std::move(onCommand);
    if (menu && !menu->actions().isEmpty())
        m_text = menu->actions().first()->text().left(longestFirstItemText);
}

mnubutton_cell_data::mnubutton_cell_data(const mnubutton_cell_data& other)
    : dropdown_cell_data(other), m_hMenu(other.m_hMenu), m_onCommand(other.m_onCommand)
{
}

mnubutton_cell_data& mnubutton_cell_data::operator=(const mnubutton_cell_data& other)
{
    if (this == &other)
        return *this;
    dropdown_cell_data::operator=(other);
    m_hMenu = other.m_hMenu;
    m_onCommand = other.m_onCommand;
    return *this;
}

long mnubutton_cell_data::OnClick(unsigned flags, const QRect& rect, const CellPos& cell, const QPoint&,
                                  CTableCtrl* table)
{
    // The button is still down: the editor opens on its release.
    if (!IsTxtEditable() || IsEditing() || (flags & MK_LBUTTON) || !table)
        return 0;
    return OpenInPlaceEditor(*this, m_pEditWnd, [&]() -> QWidget* {
        QRect place = rect;
        return new CTableCtrlsInplace::CInPlaceMenuButton(m_hMenu, m_onCommand, m_text, table, this, place,
                                                          InPlaceEditorId, cell.row, cell.col, m_lastSelData);
    });
}

base_cell_table* mnubutton_cell_data::clone() const { return new mnubutton_cell_data(*this); }

} // namespace CustomUICtrls
