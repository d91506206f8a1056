#pragma once

#include <QString>
#include <QStringList>

// The lines one below the other for a message box: the first `shown` of them, then "..." when
// there are more, so that a box stays on screen however many names outside data brings.
QString ShortListing(const QStringList& lines, qsizetype shown = 10);
