#pragma once

#include "app/ExModuleExports.h"

class TVisualFramework;
class QWidget;

// The PL tree tab as the host shows it: the tree form on the left, the node view over the log
// on the right.
namespace PLTreeFrame {

// First width of the tree form and first height of the node view.
inline constexpr int TreeFormWidth = 275;
inline constexpr int NodeViewHeight = 650;
// Hint of the first update: a rebuilding one, so a project already open shows its tree.
inline constexpr int RebuildHint = 1;

// Builds the tab in the parent, its views on the context's document, each initially updated,
// and makes them the module's panes; null for a null context.
TVisualFramework* Build(QWidget* parent, const ModuleCreateContext* context);

} // namespace PLTreeFrame
