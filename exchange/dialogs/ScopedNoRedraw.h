#pragma once

#include <QWidget>

// Switches a widget's drawing off while it lives and back to what it was, so that a long
// run of changes is drawn once.
class ScopedNoRedraw
{
public:
    explicit ScopedNoRedraw(QWidget* widget)
        : m_widget(widget)
        , m_was(widget->updatesEnabled())
    {
        widget->setUpdatesEnabled(false);
    }
    ~ScopedNoRedraw() { m_widget->setUpdatesEnabled(m_was); }
    ScopedNoRedraw(const ScopedNoRedraw&) = delete;
    ScopedNoRedraw& operator=(const ScopedNoRedraw&) = delete;

private:
    QWidget* m_widget;
    bool m_was;
};
