#include "modules/common/PaneFrame.h"

#include "app/TVisualFramework.h"

#include <QScreen>
#include <QSplitter>

#include <algorithm>

namespace PaneFrame {

namespace {

constexpr double UpperPaneShare = 0.75;

// The first pane keeps its size, the rest of the room goes to the second.
QSplitter* arrange(QSplitter* split, QWidget* first, QWidget* second, int firstSize, int secondSize = 1)
{
    split->addWidget(first);
    split->addWidget(second);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    // A pane given no size would start collapsed: the other starts at one pixel at least and grows.
    split->setSizes({firstSize, secondSize});
    return split;
}

// What the pane's toolbar, tabs and a little of its content take; a smaller minimum only lets
// the user squeeze it further.
int neededHeight(const QWidget* pane)
{
    return std::max(pane->minimumSizeHint().height(), pane->minimumHeight());
}

// An upper pane over a lower one, fitted to the tab's room at each size until the user drags
// the handle: the upper pane takes its height where the lower one still gets what it needs,
// otherwise the two share the room 3:1, so a window shorter than the screen shows the lower
// pane too, and a window enlarged later gives the upper pane its height back. Once dragged,
// the panes keep what the user chose, and the tab's growth goes to the lower one.
class UpperPaneSplitter : public QSplitter
{
public:
    UpperPaneSplitter(QWidget* upper, QWidget* lower, int upperHeight, int lowerHeight)
        : QSplitter(Qt::Vertical), m_upperHeight(upperHeight)
    {
        arrange(this, upper, lower, upperHeight, lowerHeight);
        // Only the handle moved by the user tells of a choice; the sizes set here do not.
        connect(this, &QSplitter::splitterMoved, this, [this] { m_dragged = true; });
    }

protected:
    // The size it is first shown at comes before its panes show: a pane that fits its contents
    // to its size when shown, as a layout view fits its page, sees the size it keeps.
    void resizeEvent(QResizeEvent* event) override
    {
        QSplitter::resizeEvent(event);
        if (!m_dragged)
            fit();
    }
    void showEvent(QShowEvent* event) override
    {
        QSplitter::showEvent(event);
        if (!m_dragged)
            fit();
    }

private:
    void fit()
    {
        const int room = height() - handleWidth();
        const int upper = room - neededHeight(widget(1)) >= m_upperHeight
                              ? m_upperHeight
                              : std::min(m_upperHeight, int(UpperPaneShare * room));
        setSizes({upper, room - upper});
    }

    int m_upperHeight;
    bool m_dragged = false;
};

TVisualFramework* frame(QWidget* parent, QSplitter* root)
{
    root->setObjectName(QStringLiteral("Splitter1"));
    auto* framework = new TVisualFramework(parent);
    framework->SetRoot(root);
    return framework;
}

// The work area's height taken when no screen shows the main window.
constexpr int NoScreenHeight = 650;

} // namespace

WorkAreaFn g_workArea = ScreenWorkArea;

TVisualFramework* BuildThreePanes(QWidget* parent, QWidget* left, QWidget* top, QWidget* bottom, int leftWidth,
                                  int topHeight)
{
    auto* right = new UpperPaneSplitter(top, bottom, topHeight, 1);
    return frame(parent, arrange(new QSplitter(Qt::Horizontal), left, right, leftWidth));
}

TVisualFramework* BuildTwoPanes(QWidget* parent, QWidget* top, QWidget* bottom, int topHeight, int bottomHeight)
{
    return frame(parent, new UpperPaneSplitter(top, bottom, topHeight, bottomHeight));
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
