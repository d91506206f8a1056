#pragma once

#include "app/ExModuleExports.h"
#include "modules/pldiagram/PLDiagramModuleBase.h"

#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

class CMovrekDoc;
class QDialog;
class CPlDiagramForm;
class CPLDiagramLayout;
class CPLGfxTabbedView;
class CPLLogView;
class CTreeCtrlPL;
class CMovrekAppServices;

// State that lives from the module's loading to its unloading: the host's text lookup, the
// entries through which the tab's views reach one another, and the choices the module's
// dialogs remember between openings. Everything runs on the program's main thread.

// The host's text lookup; null until the host stores one.
extern UIGetCtrlTextFn g_pfnUIGetCtrlText;
// The windows of the tab's three views; null while a view has no window.
extern QPointer<QWidget> g_pFormObj;
extern QPointer<QWidget> g_pLayoutObj;
extern QPointer<QWidget> g_pTabbedObj;
// The text of the last search in the safety-function tree.
extern QString g_strFindText;
// The channel-count choice of the element wizard: 0 one channel, 1 two channels.
extern int g_nChannelsOption;

namespace PLDiagram {

// The module's own pictures by resource id; null when the module has none of that id.
QPixmap Bitmap(int id);
QIcon Icon(int id);

// The tab's views, each null while it has no window.
CPlDiagramForm* FormView();
CPLDiagramLayout* LayoutView();
CPLGfxTabbedView* TabbedView();
// The error log tab of the tabbed view.
CPLLogView* LogView();
// The safety-function tree of the form.
CTreeCtrlPL* Tree();

// The program's services; null outside the program.
CMovrekAppServices* Services();
// A dialog run modally through the services, so that tests script it: its own result (1 OK,
// 2 Cancel, or a wizard answer); Cancel outside the program.
int RunModal(QDialog& dialog);
// A message box through the services; Cancel outside the program.
int MessageBox(const QString& text, unsigned style);
// Every change of the project goes through this guard: the user may edit and the project is
// not certified. False without a document.
bool EditAllowed(const CMovrekDoc* document);

} // namespace PLDiagram
