#pragma once

#include "modules/common/ModuleTexts.h"

#include <QIcon>
#include <QPixmap>

class CMovrekAppServices;
class CMovrekDoc;
class QDialog;
class QKeyEvent;

// The entries every plug-in module's windows share: its pictures, the program's services
// through which dialogs and message boxes run (tests script them there), the editing guard and
// the bodies of the exports every module has.
namespace ModuleSupport {

QPixmap Bitmap(int id);
QIcon Icon(int id);

// The program's services; null outside the program.
CMovrekAppServices* Services();
// A dialog run modally through the services: its own result (1 OK, 2 Cancel, or its own
// code); Cancel outside the program.
int RunModal(QDialog& dialog);
// A message box through the services; Cancel outside the program.
int MessageBox(const QString& text, unsigned style);
// Every change of the project goes through this guard: the user may edit and the project is
// not certified. False without a document.
bool EditAllowed(const CMovrekDoc* document);
// For editors that only their close box closes: swallows Enter, Return and Escape (true) so
// that no default button or rejection sees them.
bool SwallowClosingKey(QKeyEvent* event);

// SetUIGetCtrlText: keeps a lookup (1); a null lookup is refused (0) and the old one stays.
int StoreLookup(UIGetCtrlTextFn lookup);
// GetTabName: the translated caption, kept whole until the next call.
const char16_t* TabName(const QString& section, const QString& key, const QString& defaultText);

} // namespace ModuleSupport
