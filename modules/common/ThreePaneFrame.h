#pragma once

class TVisualFramework;
class QWidget;

// The frame of a module's tab: a pane on the left beside a pane over another, in splitters
// ("Splitter1" the outer one).
namespace ThreePaneFrame {

// The frame in the parent, owning the three panes. The left pane starts leftWidth wide and the
// top pane topHeight high, and both keep their size as the tab grows.
TVisualFramework* Build(QWidget* parent, QWidget* left, QWidget* top, QWidget* bottom, int leftWidth, int topHeight);

} // namespace ThreePaneFrame
