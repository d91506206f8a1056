#include "controls/CPaneSplitter.h"

namespace {

constexpr int firstPaneId = 0xE900;
constexpr int panesPerRow = 16;

} // namespace

int CPaneSplitter::PaneId(int row, int column)
{
    return firstPaneId + row * panesPerRow + column;
}

bool CPaneSplitter::AddWindow(int row, int column, QWidget* window, int width, int height)
{
    const bool vertical = orientation() == Qt::Vertical;
    const int pane = vertical ? row : column;
    const int across = vertical ? column : row;
    if (!window || across != 0 || pane < 0 || pane > count())
        return false;

    window->setObjectName(QString::number(PaneId(row, column)));
    window->resize(width, height);
    insertWidget(pane, window);
    m_idealSizes.insert(pane, vertical ? height : width);
    setSizes(m_idealSizes);
    return true;
}
