#pragma once

class QString;

// Copies the plain file at source over target through a file beside target, renamed over it
// only once whole: a source that cannot be read, or fails half way, leaves target as it was.
// False when nothing was replaced.
bool ReplaceFileWith(const QString& target, const QString& source);
