#pragma once

#include <QRect>

#include <optional>

class TVisualFramework;
class QWidget;

// The frames of the modules' tabs: panes in splitters, "Splitter1" the outer one, whose first
// panes keep their first size as the tab grows. A top pane starts at its height only where the
// tab, when first shown, leaves the bottom pane what it needs; in a shorter tab it takes three
// quarters of the room.
namespace PaneFrame {

// A pane on the left beside a pane over another. The left pane starts leftWidth wide and the
// top pane topHeight high.
TVisualFramework* BuildThreePanes(QWidget* parent, QWidget* left, QWidget* top, QWidget* bottom, int leftWidth,
                                  int topHeight);
// A pane over another, the top one topHeight high, the bottom one bottomHeight before the
// tab's room is known.
TVisualFramework* BuildTwoPanes(QWidget* parent, QWidget* top, QWidget* bottom, int topHeight, int bottomHeight = 1);

// The work area of the screen showing the main window; none without a screen. Tests replace it.
using WorkAreaFn = std::optional<QRect> (*)(const QWidget* mainWindow);
extern WorkAreaFn g_workArea;
std::optional<QRect> ScreenWorkArea(const QWidget* mainWindow);
// Three quarters of the work area's height, as the layout panes over tabbed views start;
// 487 without a screen (that of a work area 650 high).
int UpperPaneHeight(const QWidget* mainWindow);

} // namespace PaneFrame
