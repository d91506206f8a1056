#pragma once

#include "app/ExModuleExports.h"

class TVisualFramework;
class QWidget;

// The requirements matrix tab as the host shows it: the matrix view over the tabbed views.
namespace ReqMatrixFrame {

// The matrix view's first height: three quarters of the work area of the main window's screen,
// 487 without one.
int MatrixPaneHeight(const QWidget* mainWindow);

// Builds the tab in the parent, its views on the context's document, each initially updated;
// null for a null context.
TVisualFramework* Build(QWidget* parent, const ModuleCreateContext* context);

} // namespace ReqMatrixFrame
