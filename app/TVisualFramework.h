#pragma once

#include <QWidget>

// A view framework: a set of views held in splitters (and tabs) that is shown as one main
// view. Its objects are its windows in creation order, splitters walked through.
class TVisualFramework : public QWidget
{
    Q_OBJECT
public:
    explicit TVisualFramework(QWidget* parent = nullptr);

    // Makes the widget the framework's content; the framework owns it.
    void SetRoot(QWidget* root);

    // The object windows of any framework widget, also of one a plug-in module built.
    static QWidgetList ObjectWindows(const QWidget* framework);
    static bool IsSplitter(const QWidget* window);
};
