#pragma once

#include "MenuCommandChooser.h"
#include "controls/grid/CTableCtrl.h"

#include <QApplication>
#include <QContextMenuEvent>

// Runs a command of a grid's context menu as a user does: the menu key, then the command's
// entry. False when the menu did not offer it.
inline bool RunGridContextCommand(CustomUICtrls::CTableCtrl& grid, int command)
{
    MenuCommandChooser chooser(command);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), grid.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&grid, &request);
    return chooser.chosen;
}
