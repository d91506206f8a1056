#include "modules/common/PaneFrame.h"

#include "app/TVisualFramework.h"

#include <QScreen>
#include <QSplitter>

namespace PaneFrame {

namespace {

// The first pane keeps its size, the rest of the room goes to the second.
QSplitter* splitter(Qt::Orientation orientation, QWidget* first, QWidget* second, int firstSize)
{
    auto* split = new QSplitter(orientation);
    split->addWidget(first);
    split->addWidget(second);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    // A pane given no size would start collapsed: the other starts at one pixel and grows.
    split->setSizes({firstSize, 1});
    return split;
}

TVisualFramework* frame(QWidget* parent, QSplitter* root)
{
    root->setObjectName(QStringLiteral("Splitter1"));
    auto* framework = new TVisualFramework(parent);
    framework->SetRoot(root);
    return framework;
}

} // namespace

WorkAreaFn g_workArea = ScreenWorkArea;

TVisualFramework* BuildThreePanes(QWidget* parent, QWidget* left, QWidget* top, QWidget* bottom, int leftWidth,
                                  int topHeight)
{
    QSplitter* right = splitter(Qt::Vertical, top, bottom, topHeight);
    return frame(parent, splitter(Qt::Horizontal, left, right, leftWidth));
}

TVisualFramework* BuildTwoPanes(QWidget* parent, QWidget* top, QWidget* bottom, int topHeight)
{
    return frame(parent, splitter(Qt::Vertical, top, bottom, topHeight));
}

std::optional<QRect> ScreenWorkArea(const QWidget* mainWindow)
{
    const QScreen* screen = mainWindow ? mainWindow->window()->screen() : nullptr;
    if (!screen)
        return std::nullopt;
    return screen->availableGeometry();
}

} // namespace PaneFrame
