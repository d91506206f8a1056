#pragma once

#include <QIcon>
#include <QString>

class QMenu;
class QPoint;

namespace UniversalDbUI {

// The pop-up menus of the manager that hand back the command chosen, not send it.

// An item carrying its command.
void AddMenuCommand(QMenu& menu, const QString& text, int command, bool enabled, const QIcon& icon = {});
// The command of the item chosen in the menu shown at the point; 0 when it was dismissed.
int RunMenuAt(QMenu& menu, const QPoint& screenPoint);
// One of the program's interface pictures by its id; empty when the program lacks it.
QIcon InterfaceBitmap(int id);

} // namespace UniversalDbUI
