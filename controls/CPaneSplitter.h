#pragma once

#include <QSplitter>

// A splitter whose panes are placed by row and column, each given its starting size; the
// property panes stack their lists with it.
class CPaneSplitter : public QSplitter
{
    Q_OBJECT
public:
    using QSplitter::QSplitter;

    // The id a pane's window gets (its object name), as the panes of a split frame number them.
    static int PaneId(int row, int column);

    // Places `window` in the pane at (row, column), which must lie on the splitter's one axis and
    // be at most one past its last pane, and makes that pane width x height. False, with nothing
    // changed, when there is no window or no such pane.
    bool AddWindow(int row, int column, QWidget* window, int width, int height);

private:
    // The size each pane was given, along the splitter's axis.
    QList<int> m_idealSizes;
};
