#include "controls/CDeferWindowPosBatch.h"

#include <set>

CDeferWindowPosBatch::CDeferWindowPosBatch(int windows, QWidget* insertAfter)
    : m_open(windows >= 0), m_insertAfter(insertAfter)
{
    if (m_open)
        m_moves.reserve(size_t(windows));
}

bool CDeferWindowPosBatch::Move(QWidget* window, int x, int y, int width, int height, unsigned flags)
{
    if (!m_open)
        return false;
    if (!window) {
        // As a refused deferred move, it ends the whole batch unapplied.
        m_open = false;
        m_moves.clear();
        return true;
    }
    m_moves.push_back({window, QRect(x, y, width, height), flags});
    return true;
}

bool CDeferWindowPosBatch::End()
{
    if (!m_open)
        return false;
    m_open = false;
    std::vector<Placement> moves;
    moves.swap(m_moves);
    // The parents repaint once, after the last move.
    std::set<QWidget*> held;
    for (const Placement& placement : moves) {
        QWidget* parent = placement.window ? placement.window->parentWidget() : nullptr;
        if (parent && parent->updatesEnabled() && held.insert(parent).second)
            parent->setUpdatesEnabled(false);
    }
    bool allThere = true;
    for (const Placement& placement : moves) {
        if (placement.window)
            Apply(placement, m_insertAfter);
        else
            allThere = false;
    }
    for (QWidget* parent : held)
        parent->setUpdatesEnabled(true);
    return allThere;
}

void CDeferWindowPosBatch::Apply(const Placement& placement, QWidget* insertAfter)
{
    QWidget& window = *placement.window;
    QRect rect = window.geometry();
    if (!(placement.flags & NoMove))
        rect.moveTopLeft(placement.rect.topLeft());
    if (!(placement.flags & NoSize))
        rect.setSize(placement.rect.size());
    window.setGeometry(rect);
    if (!(placement.flags & NoZOrder)) {
        if (!insertAfter)
            window.raise();
        else if (insertAfter != &window && insertAfter->parentWidget() == window.parentWidget())
            window.stackUnder(insertAfter);
    }
    if (placement.flags & ShowWindow)
        window.show();
    else if (placement.flags & HideWindow)
        window.hide();
}
