#include "modules/common/PaneFrame.h"

#include "app/TVisualFramework.h"

#include <QScreen>
#include <QSplitter>

namespace PaneFrame {

namespace {

// The first pane keeps its size, the rest of the room goes to the second.
QSplitter* splitter(Qt::Orientation orientation, QWidget* first, QWidget* second, int firstSize, int secondSize = 1)
{
    auto* split = new QSplitter(orientation);
    split->addWidget(first);
    split->addWidget(second);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    // A pane given no size would start collapsed: the other starts at one pixel at least and grows.
    split->setSizes({firstSize, secondSize});
    return split;
}

TVisualFramework* frame(QWidget* parent, QSplitter* root)
{
    root->setObjectName(QStringLiteral("Splitter1"));
    auto* framework = new TVisualFramework(parent);
    framework->SetRoot(root);
    return framework;
}

// The work area's height taken when no screen shows the main window.
constexpr int NoScreenHeight = 650;
constexpr double UpperPaneShare = 0.75;

} // namespace

WorkAreaFn g_workArea = ScreenWorkArea;

TVisualFramework* BuildThreePanes(QWidget* parent, QWidget* left, QWidget* top, QWidget* bottom, int leftWidth,
                                  int topHeight)
{
    QSplitter* right = splitter(Qt::Vertical, top, bottom, topHeight);
    return frame(parent, splitter(Qt::Horizontal, left, right, leftWidth));
}

TVisualFramework* BuildTwoPanes(QWidget* parent, QWidget* top, QWidget* bottom, int topHeight, int bottomHeight)
{
    return frame(parent, splitter(Qt::Vertical, top, bottom, topHeight, bottomHeight));
}

std::optional<QRect> ScreenWorkArea(const QWidget* mainWindow)
{
    const QScreen* screen = mainWindow ? mainWindow->window()->screen() : nullptr;
    if (!screen)
        return std::nullopt;
    return screen->availableGeometry();
}

int UpperPaneHeight(const QWidget* mainWindow)
{
    const std::optional<QRect> area = g_workArea(mainWindow);
    return int(UpperPaneShare * (area ? area->height() : NoScreenHeight));
}

} // namespace PaneFrame
