#pragma once

#include "app/ExModuleExports.h"

class TVisualFramework;
class QWidget;

// The validation tab as the host shows it: the validation view over the tabbed views, whose
// last tab, the validation data form, is the active one.
namespace ValidationFrame {

// The validation view's first height: three quarters of the work area of the main window's
// screen, 487 without one.
int ViewPaneHeight(const QWidget* mainWindow);

// Builds the tab in the parent, its views on the context's document, each initially updated;
// null for a null context.
TVisualFramework* Build(QWidget* parent, const ModuleCreateContext* context);

} // namespace ValidationFrame
