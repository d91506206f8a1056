#pragma once

#include "app/ExModuleExports.h"
#include "modules/common/ModuleSupport.h"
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

// The windows of the tab's three views; null while a view has no window.
extern QPointer<QWidget> g_pFormObj;
extern QPointer<QWidget> g_pLayoutObj;
extern QPointer<QWidget> g_pTabbedObj;
// The text of the last search in the safety-function tree.
extern QString g_strFindText;
// The channel-count choice of the element wizard: 0 one channel, 1 two channels.
extern int g_nChannelsOption;

namespace PLDiagram {

using ModuleSupport::Bitmap;
using ModuleSupport::EditAllowed;
using ModuleSupport::Icon;
using ModuleSupport::MessageBox;
using ModuleSupport::RunModal;
using ModuleSupport::Services;

// The tab's views, each null while it has no window.
CPlDiagramForm* FormView();
CPLDiagramLayout* LayoutView();
CPLGfxTabbedView* TabbedView();
// The error log tab of the tabbed view.
CPLLogView* LogView();
// The safety-function tree of the form.
CTreeCtrlPL* Tree();


} // namespace PLDiagram
