#include "app/TVisualFramework.h"

#include <QSplitter>
#include <QVBoxLayout>

TVisualFramework::TVisualFramework(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void TVisualFramework::SetRoot(QWidget* root)
{
    layout()->addWidget(root);
}

bool TVisualFramework::IsSplitter(const QWidget* window)
{
    return qobject_cast<const QSplitter*>(window) != nullptr;
}

namespace {
// A splitter's panes in its own order; other windows' children in creation order.
QWidgetList childWindows(const QWidget* parent)
{
    const auto* splitter = qobject_cast<const QSplitter*>(parent);
    if (!splitter)
        return parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QWidgetList panes;
    for (int i = 0; i < splitter->count(); ++i)
        panes.append(splitter->widget(i));
    return panes;
}

void collect(const QWidget* parent, QWidgetList& windows)
{
    for (QWidget* child : childWindows(parent)) {
        windows.append(child);
        if (TVisualFramework::IsSplitter(child))
            collect(child, windows);
    }
}
} // namespace

QWidgetList TVisualFramework::ObjectWindows(const QWidget* framework)
{
    QWidgetList windows;
    if (framework)
        collect(framework, windows);
    return windows;
}
