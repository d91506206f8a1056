#pragma once

#include <QString>
#include <QStringList>

class QMenu;
class QWidget;

namespace UniversalDbUI {

// The header filter menus the manager's grids share, shown at the cursor.

// An item carrying its command, checked when it is the current choice.
void AddFilterChoice(QMenu& menu, const QString& text, int command, bool checked);
// The command of the chosen item; 0 when the menu was dismissed.
int RunFilterMenu(QMenu& menu);
// The element types a product or accessory applies to, inputs, logic and outputs in their
// submenus, the other kinds below them (checked too when checkOtherKinds): -1 for all, a type,
// 0 when dismissed.
int ChooseElementTypeFromMenu(QWidget* owner, int current, bool checkOtherKinds);
// True when the user chose: chosen is then one of the names, or empty for all. Without names
// nothing is shown, chosen is emptied and the answer is false; a dismissal leaves chosen current.
bool ChooseManufacturerFromMenu(QWidget* owner, const QStringList& names, const QString& current, QString& chosen);

} // namespace UniversalDbUI
