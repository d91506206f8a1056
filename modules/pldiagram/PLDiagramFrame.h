#pragma once

#include "app/ExModuleExports.h"
#include "modules/common/PaneFrame.h"

class TVisualFramework;
class QWidget;

// The PL diagram tab as the host shows it: the form on the left, the layout view over the tabbed
// view on the right, the error log the tabbed view's last tab.
namespace PLDiagramFrame {

// The work area the panes' first sizes follow, which tests replace: the modules' one.
using PaneFrame::g_workArea;
using PaneFrame::ScreenWorkArea;
using PaneFrame::WorkAreaFn;

// The size the panes' first sizes are taken from: the work area's, or 275 × 650 without one.
QSize WorkAreaSize(const QWidget* mainWindow);
// The form's first width and the layout's first height for a work area of that size.
int FormWidth(const QSize& workArea);
int LayoutHeight(const QSize& workArea);

// Builds the tab in the parent, its views on the context's document, each initially updated;
// null for a null context.
TVisualFramework* Build(QWidget* parent, const ModuleCreateContext* context);

} // namespace PLDiagramFrame
