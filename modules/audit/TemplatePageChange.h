#pragma once

#include <QKeyEvent>

namespace Audit {

// What a page of the template definition tells its dialog after editing the working copy.
enum class TemplatePageChange
{
    // The scores changed: the answers the criterion page shows are out of date.
    Scores = 0,
    // Criteria or scores were added or removed: the dialog's Load and Save may change state.
    Lists = 1,
};

// Enter on a page ends no dialog, since the page is one of several: true when it was Enter.
inline bool SwallowPageEnter(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    event->accept();
    return true;
}

} // namespace Audit
